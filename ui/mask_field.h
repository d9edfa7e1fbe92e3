#pragma once
// An entry field edited through a picture mask (ui/field_mask.h): the
// literal characters of the mask are shown in place, each keystroke is
// filtered by the mask character under the cursor (a refused key beeps),
// and the data holds only what the user typed. Enter and Down move to the next control, Up to the
// previous one; leaving the field (or closing its window) asks Valid, which
// reports a bad value through the cmFieldError broadcast to the owner
// (TDataDialog shows it) and keeps the focus in the field.
//
// This base has no range; the numeric fields (numeric_field.h) add one.

#include <string>
#include <string_view>

#include "platform/views/input_line.h"
#include "ui/field_mask.h"

// The message of the last field that refused its value (at most 80
// characters), carried by the cmFieldError broadcast.
std::string& FieldErrorText();

class TMaskField : public InputLine {
 public:
  TMaskField(const Rect& bounds, std::string_view mask, MaskKind kind = MaskKind::Text);

  const FieldMask& Mask() const { return mask_; }
  // The editing state: the typed text, cursor, selection and mode.
  MaskEdit Edit() const;
  void SetEdit(const MaskEdit& edit);

  // The data is blank.
  virtual bool IsEmpty() const;
  // The value fails the field's range check (never, for this base).
  virtual bool IsInvalid() { return false; }
  // The message shown when IsInvalid holds.
  virtual std::string RangeText() const { return {}; }
  // The name a refusal calls the field by, on a line above RangeText: its
  // label without the hot-key marks and the trailing spaces and colon, or a
  // cell's row and column.
  void SetName(std::string_view label);
  const std::string& Name() const { return name_; }

  // For any command but cmCancel and cmValid: when IsInvalid holds, selects
  // the field and its text, sets FieldErrorText to the centred name (when
  // the field has one) over RangeText, broadcasts cmFieldError to the
  // owner and returns false.
  bool Valid(std::uint16_t command) override;
  void HandleEvent(Event& ev) override;

 protected:
  // A real field holds its data with a point and shows the decimal mark
  // in force; a typed "," or "." both enter it.
  std::u32string DisplayText() const override;
  int DisplayColumn(int pos) const override { return mask_.ColumnOf(pos); }

 private:
  FieldMask mask_;
  std::string name_;
};
