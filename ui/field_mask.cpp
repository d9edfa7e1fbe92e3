/*
 * Decides what each keystroke does to a masked field. The constructor splits the mask into display
 * text and a list of input positions; ColumnOf, InputAt and DisplayText translate between the two.
 * Apply is the one entry for editing: it works on a copy of the state, sends characters through
 * InsertChar or InsertNumeric to PutChar, and copies the result back only on success. The helpers
 * may therefore leave their MaskEdit half changed when they return false.
 */
#include "ui/field_mask.h"

#include "platform/utf8.h"

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }
bool IsHex(char32_t c) { return IsDigit(c) || (c >= U'A' && c <= U'F') || (c >= U'a' && c <= U'f'); }
char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

// The character a text-mask position makes of `c`, or 0 when it refuses it.
char32_t Filter(char32_t m, char32_t c) {
  switch (m) {
    case U'#': return IsDigit(c) || c == U'-' ? c : 0;
    case U'9': return IsDigit(c) ? c : 0;
    case U'&': return IsHex(c) || c == U'$' ? c : 0;
    case U'a': return IsLetter(c) || IsDigit(c) ? c : 0;
    // The case is changed before the test and the changed character is returned, so "b" is stored
    // as "B".
    case U'u': c = Upper(c); return IsLetter(c) || IsDigit(c) ? c : 0;
    case U'l': c = Lower(c); return IsLetter(c) || IsDigit(c) ? c : 0;
    case U'X': return c >= 32 ? c : 0;
    case U'U': return Upper(c);
    case U'L': return Lower(c);
    // InputChar gives 0 past the last position, which lands here, so a character typed there is
    // refused.
    default: return 0;
  }
}

// Numeric fields accept characters only under "9", "#" and "&".
bool NumericAccepts(char32_t m, char32_t c) {
  return (m == U'9' || m == U'#' || m == U'&') && Filter(m, c) != 0;
}

int Size(const std::u32string& s) { return static_cast<int>(s.size()); }

}  // namespace

// Leaves the cursor at the end; a character typed next replaces everything, since DeleteSelection
// moves the cursor back to SelStart.
void MaskEdit::SelectAll() {
  SelStart = 0;
  SelEnd = Size(Data);
  CurPos = SelEnd;
}

bool FieldMask::IsInputChar(char32_t c) {
  return c == U'#' || c == U'9' || c == U'&' || c == U'a' || c == U'u' || c == U'l' || c == U'X' ||
         c == U'U' || c == U'L';
}

FieldMask::FieldMask(std::string_view mask, MaskKind kind) : mask_(Utf8Decode(mask)), kind_(kind) {
  if (kind == MaskKind::Real) {
    auto point = mask_.find(U'.');
    if (point != std::u32string::npos) {
      // For "##9.99" the point is at index 3 of 6, which gives 2 decimals; the stored mask is
      // "##999" with 5 input positions. A typed point takes up one of those 5.
      decimals_ = Size(mask_) - static_cast<int>(point) - 1;
      mask_.erase(point, 1);
    }
  }
  for (char32_t c : mask_)
    if (IsInputChar(c)) input_ += c;
  max_len_ = Size(input_);
}

char32_t FieldMask::InputChar(int k) const { return k >= 0 && k < max_len_ ? input_[static_cast<std::size_t>(k)] : 0; }

// In "99/99", index 2 is column 3, past the literal; index 4 is column 5, and index 6 is column 7,
// for data that runs on after the mask.
int FieldMask::ColumnOf(int k) const {
  int seen = 0;
  for (int col = 0; col < Size(mask_); ++col) {
    if (!IsInputChar(mask_[static_cast<std::size_t>(col)])) continue;
    if (seen++ == k) return col;
  }
  return Size(mask_) + (k > max_len_ ? k - max_len_ : 0);
}

// Counts the input positions before `col`: in "99/99" both column 2, the "/", and column 3 give
// index 2.
int FieldMask::InputAt(int col) const {
  int k = 0;
  for (int c = 0; c < col && c < Size(mask_); ++c)
    if (IsInputChar(mask_[static_cast<std::size_t>(c)])) ++k;
  return k;
}

// With the mask "99/99" and a space as pad, "123" shows as "12/3 ".
std::u32string FieldMask::DisplayText(const std::u32string& data, char32_t pad) const {
  std::u32string out;
  std::size_t k = 0;
  for (char32_t m : mask_) {
    if (!IsInputChar(m)) {
      out += m;
    } else {
      out += k < data.size() ? data[k] : pad;
      ++k;
    }
  }
  if (k < data.size()) out.append(data, k);
  return out;
}

int FieldMask::DigitsAfterPoint(const std::u32string& data) const {
  auto point = data.find(U'.');
  return point == std::u32string::npos ? 0 : Size(data) - static_cast<int>(point) - 1;
}

// Returns false when nothing is selected, which tells Backspace and Delete to remove a single
// character instead.
bool FieldMask::DeleteSelection(MaskEdit& s) const {
  if (!s.HasSelection()) return false;
  s.Data.erase(static_cast<std::size_t>(s.SelStart), static_cast<std::size_t>(s.SelEnd - s.SelStart));
  s.CurPos = s.SelStart;
  s.SelEnd = s.SelStart;
  return true;
}

// Puts an accepted character at the cursor: over the character there in
// overwrite mode, otherwise inserted while there is room. A real field never
// holds more characters after its point than it has decimals.
bool FieldMask::PutChar(MaskEdit& s, char32_t ch) const {
  auto pos = static_cast<std::size_t>(s.CurPos);
  if (s.Overwrite && s.CurPos < Size(s.Data)) {
    // The point cannot be overwritten by a digit, which would turn "1.5" into "125".
    if (kind_ == MaskKind::Real && s.Data[pos] == U'.') return false;
    s.Data[pos] = ch;
  } else if (Size(s.Data) < max_len_) {
    s.Data.insert(pos, 1, ch);
  } else {
    return false;
  }
  // Checked after the change, so it also catches a point placed too early: with 2 decimals, a
  // point after the 1 of "12345" would leave 4 digits behind it. Apply then drops its copy.
  if (kind_ == MaskKind::Real && DigitsAfterPoint(s.Data) > decimals_) return false;
  ++s.CurPos;
  return true;
}

bool FieldMask::InsertNumeric(MaskEdit& s, char32_t ch) const {
  if (ch == U'$') {
    // Toggles a leading "$" wherever the cursor is, when the mask has an "&"
    // under it (the last position stands for a full field).
    int at = s.CurPos < max_len_ ? s.CurPos : max_len_ - 1;
    // This branch returns before DeleteSelection, so "$" keeps selected text and only the
    // highlight goes.
    if (!NumericAccepts(InputChar(at), ch)) return false;
    if (!s.Data.empty() && s.Data[0] == U'$') {
      s.Data.erase(0, 1);
      // The cursor shifts with the text, so it stays beside the same digit.
      if (s.CurPos > 0) --s.CurPos;
    } else if (Size(s.Data) < max_len_) {
      s.Data.insert(0, 1, U'$');
      ++s.CurPos;
    } else {
      return false;
    }
    return true;
  }
  // A comma is the decimal point of French and Spanish: in a real field it
  // is the point, whatever the language, rather than a key dropped so that
  // "1,5" would read 15.
  if (kind_ == MaskKind::Real && ch == U',') ch = U'.';
  // Typing over a selection replaces it, even when it holds the point.
  DeleteSelection(s);
  if (kind_ == MaskKind::Real && ch == U'.') {
    auto point = s.Data.find(U'.');
    if (point != std::u32string::npos) {
      // A second point is never stored: in "12.5" the key just moves the cursor to index 3, the
      // first decimal.
      s.CurPos = static_cast<int>(point) + 1;
      return true;
    }
    return PutChar(s, ch);
  }
  // Looked up after the deletion, because the cursor may have moved to another mask position.
  if (!NumericAccepts(InputChar(s.CurPos), ch)) return false;
  return PutChar(s, ch);
}

bool FieldMask::InsertChar(MaskEdit& s, char32_t ch) const {
  if (kind_ != MaskKind::Text) return InsertNumeric(s, ch);
  // Must come before the filter: with a full field selected the cursor is past the last position,
  // where every character is refused.
  DeleteSelection(s);
  char32_t c = Filter(InputChar(s.CurPos), ch);
  return c != 0 && PutChar(s, c);
}

bool FieldMask::Apply(MaskEdit& state, MaskKey key, char32_t ch) const {
  MaskEdit s = state;
  int len = Size(s.Data);
  bool real = kind_ == MaskKind::Real;
  switch (key) {
    case MaskKey::Char:
      if (!InsertChar(s, ch)) return false;
      break;
    case MaskKey::Backspace:
      if (!DeleteSelection(s)) {
        if (s.CurPos == 0) return false;
        // Removing the point alone would join both parts, "12.34" becoming 1234; it goes only with
        // a selection or ClearAll.
        if (real && s.Data[static_cast<std::size_t>(s.CurPos - 1)] == U'.') return false;
        s.Data.erase(static_cast<std::size_t>(--s.CurPos), 1);
      }
      break;
    case MaskKey::Delete:
      if (!DeleteSelection(s)) {
        if (s.CurPos >= len) return false;
        if (real && s.Data[static_cast<std::size_t>(s.CurPos)] == U'.') return false;
        s.Data.erase(static_cast<std::size_t>(s.CurPos), 1);
      }
      break;
    case MaskKey::Home: s.CurPos = 0; break;
    case MaskKey::End: s.CurPos = len; break;
    case MaskKey::Left:
      // At either end the arrows change nothing but still count as accepted, so the selection is
      // cleared.
      if (s.CurPos > 0) --s.CurPos;
      break;
    case MaskKey::Right:
      if (s.CurPos < len && s.CurPos < max_len_) ++s.CurPos;
      break;
    case MaskKey::Insert: s.Overwrite = !s.Overwrite; break;
    case MaskKey::ClearAll:
      s.Data.clear();
      s.CurPos = 0;
      break;
  }
  // Every accepted key ends the selection, cursor keys and Insert included.
  s.SelStart = s.SelEnd = 0;
  state = s;
  return true;
}
