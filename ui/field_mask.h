#pragma once
// The picture mask of an entry field and the editing rule it imposes on every
// keystroke, with no view behind it: a mask, the field's current state and one
// key give the new state, or a refusal that leaves the state as it was.
//
// Mask characters, each one input position (all others are literals shown as
// they are):
//   "#" digits and "-"           "9" digits
//   "&" hexadecimal digits, "$"  "a" letters and digits
//   "u" letters and digits, upper-cased first
//   "l" letters and digits, lower-cased first
//   "X" any character from 32 up "U" any character, upper-cased
//   "L" any character, lower-cased
// Letters are the ASCII ones; case changes touch A-Z and a-z only.
//
// The field's data holds only what the user typed, never the literals; input
// index k (0-based) of the data shows at the k-th input position of the mask.

#include <cstdint>
#include <string>
#include <string_view>

// How strictly characters are filtered.
enum class MaskKind : std::uint8_t {
  Text,     // the table above
  Integer,  // only "9", "#" and "&" positions accept anything; "$" toggles a leading "$"
  Real,     // as Integer, plus the decimal point rules; "," is typed as "."
};

// Editing keys of a masked field. Enter, Up and Down move the focus and are
// the view's business.
enum class MaskKey : std::uint8_t {
  Char,       // a printable character
  Backspace,  // delete before the cursor
  Home,
  End,
  Left,
  Right,
  Insert,     // toggles insert and overwrite
  Delete,     // delete at the cursor, or the selection
  ClearAll,   // Ctrl-Y: empty the field
};

// The editable state of a field. Indices count characters of `Data`;
// 0 <= CurPos <= Data.size(), SelStart <= SelEnd <= Data.size().
struct MaskEdit {
  std::u32string Data;
  int CurPos = 0;
  int SelStart = 0;
  int SelEnd = 0;
  bool Overwrite = false;

  bool HasSelection() const { return SelStart < SelEnd; }
  void SelectAll();
  bool operator==(const MaskEdit&) const = default;
};

class FieldMask {
 public:
  // `mask` is UTF-8. For MaskKind::Real a "." marks where the decimal point
  // goes: it is removed from the stored mask and Decimals() counts the mask
  // characters after it.
  FieldMask(std::string_view mask, MaskKind kind);

  const std::u32string& Mask() const { return mask_; }
  MaskKind Kind() const { return kind_; }
  // Number of input positions: the most characters the data may hold.
  int MaxLen() const { return max_len_; }
  int Decimals() const { return decimals_; }
  // Column (0-based, in the displayed text) of input index k; past the last
  // input position it is the column after the mask.
  int ColumnOf(int k) const;
  // Input index of the first input position at or after column `col`
  // (MaxLen() when none is).
  int InputAt(int col) const;
  // The text shown: literals as they are, the k-th input position showing
  // the k-th typed character or `pad`. Data longer than the mask is shown in
  // full after it.
  std::u32string DisplayText(const std::u32string& data, char32_t pad = U' ') const;

  // Applies one key (`ch` is the character for MaskKey::Char). Returns false
  // and leaves `state` untouched when the key is refused; otherwise the
  // selection is cleared and the new state returned in `state`.
  bool Apply(MaskEdit& state, MaskKey key, char32_t ch = 0) const;

  static bool IsInputChar(char32_t c);

 private:
  // The mask character of input index k, or 0 past the last one.
  char32_t InputChar(int k) const;
  bool InsertChar(MaskEdit& s, char32_t ch) const;
  bool InsertNumeric(MaskEdit& s, char32_t ch) const;
  bool PutChar(MaskEdit& s, char32_t ch) const;
  bool DeleteSelection(MaskEdit& s) const;
  int DigitsAfterPoint(const std::u32string& data) const;

  std::u32string mask_;
  std::u32string input_;  // the mask's input characters, in order
  MaskKind kind_;
  int max_len_ = 0;
  int decimals_ = 0;
};
