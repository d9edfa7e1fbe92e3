#pragma once
// The value side of a numeric entry field, with no view: its mask and edit
// state, its range, reading the typed text as a number, writing a number back
// as text, the range check and the range message. The integer and real entry
// fields of the analysis windows are views around one of these.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "ui/field_mask.h"

// Reads `text` as a 32-bit integer: spaces are ignored, an optional sign,
// then decimal digits or "$" and hexadecimal digits ("$FFFFFFFF" is -1).
// Returns 0 and sets `value`, or returns the 1-based position of the first
// character that spoils the conversion and sets `value` to 0.
int ConvertIntText(std::u32string_view text, std::int32_t& value);
// Reads `text` as a decimal real: spaces are ignored, an optional sign,
// digits with at most one point and at least one digit. Same result rule.
int ConvertRealText(std::u32string_view text, long double& value);

class NumericEntry {
 public:
  // `kind` is MaskKind::Integer or MaskKind::Real. Limits given the wrong
  // way round are swapped; Min = Max = 0 means that no range applies.
  NumericEntry(std::string_view mask, MaskKind kind, long double min, long double max);

  const FieldMask& Mask() const { return mask_; }
  MaskEdit& Edit() { return edit_; }
  const MaskEdit& Edit() const { return edit_; }
  long double Min() const { return min_; }
  long double Max() const { return max_; }
  // Error position of the last conversion, 0 after a good one.
  int ConvError() const { return conv_error_; }

  bool HasRange() const { return min_ != 0 || max_ != 0; }
  // The typed value. An empty text, "$" or "-" is first replaced by "0" in
  // the field itself; a text that does not convert reads as 0.
  long double Read();
  // Shows `hint` (a text no key can type, such as "     N") in place of a
  // value: the field reads it as 0, with no conversion error, and takes it
  // as 0 in the range check, until something else is typed or written.
  void WriteHint(std::u32string hint);
  // Shows `value`: 0 instead when both limits are non-zero and it lies outside
  // them; integers in plain decimal, reals with the field's decimals. All the
  // text ends up selected, so the first key typed replaces it.
  void Write(long double value);
  // True when a range applies and the text does not convert or its value
  // lies outside the range. A blank text (or "$" or "-" alone) is the 0 that
  // Read makes of it.
  bool IsInvalid() const;
  // The range as far as the mask lets it be typed: the limits, narrowed to
  // the mask's width (six digits take at most 999999, and a "-" only where
  // a "#" is) and to its decimals (99.999 is 99.99 in a field of two).
  std::pair<long double, long double> TypeableRange() const;
  // The typeable range in the text of the language in force (key 1750,
  // "Range: %min to %max"), the limits written plainly with the field's
  // decimals, after a character 3 that centres the line.
  std::string RangeText() const;

 private:
  int Convert(long double& value) const;
  bool ShowsHint() const { return !hint_.empty() && edit_.Data == hint_; }

  FieldMask mask_;
  MaskEdit edit_;
  long double min_;
  long double max_;
  int conv_error_ = 0;
  std::u32string hint_;
};
