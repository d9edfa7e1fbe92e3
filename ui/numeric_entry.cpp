/*
 * Converts between typed text and numbers, and tests the number against a range. Read and
 * IsInvalid share Convert, which picks the integer or the real reader by the mask's kind, while
 * Write goes the other way and replaces the text. Read may change the text and records the
 * conversion error; IsInvalid changes neither. RangeText names the narrower limits of
 * TypeableRange, but the check itself uses min_ and max_.
 */
#include "ui/numeric_entry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/utf8.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"

namespace {

// "Range: %min to %max"
constexpr int kRangeKey = 1750;

// The search resumes behind the inserted text, so a `with` that contains `what` does not loop.
// `what` must not be empty, since an empty one is found everywhere.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

int HexValue(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
  return -1;
}

// The characters of `text` other than spaces, each with its 1-based position.
struct Scan {
  std::u32string_view text;
  std::size_t i = 0;
  void Skip() {
    while (i < text.size() && text[i] == U' ') ++i;
  }
  bool AtEnd() {
    Skip();
    return i == text.size();
  }
  // Gives 0 at the end, which matches no sign or "$", so callers may compare without testing for
  // the end. After any other result `i` stands on that character.
  char32_t Peek() {
    Skip();
    return i < text.size() ? text[i] : 0;
  }
  int Position() const { return static_cast<int>(i) + 1; }
};

std::u32string WithoutSpaces(const std::u32string& s) {
  std::u32string out;
  for (char32_t c : s)
    if (c != U' ') out += c;
  return out;
}

// A text that Read turns into "0" before converting it.
bool ReadsAsZero(const std::u32string& data) {
  std::u32string plain = WithoutSpaces(data);
  return plain.empty() || plain == U"$" || plain == U"-";
}

}  // namespace

int ConvertIntText(std::u32string_view text, std::int32_t& value) {
  value = 0;
  Scan s{text};
  bool negative = false;
  if (s.Peek() == U'-' || s.Peek() == U'+') negative = text[s.i++] == U'-';
  int base = 10;
  if (s.Peek() == U'$') {
    base = 16;
    ++s.i;
  }
  // A sign or "$" with no digit behind it fails just past the end: "-" gives 2.
  if (s.AtEnd()) return s.Position();
  long long v = 0;
  while (!s.AtEnd()) {
    int digit = HexValue(text[s.i]);
    // A hexadecimal letter is also refused here in base 10: "12A" gives position 3.
    if (digit < 0 || digit >= base) return s.Position();
    v = v * base + digit;
    // Testing after each digit keeps `v` far below the limit of long long, however long the text
    // is.
    if (v > 0xFFFFFFFFLL) return s.Position();
    ++s.i;
  }
  // Hexadecimal is read as a 32-bit pattern: $FFFFFFFF is 4294967295 - 4294967296 = -1. This comes
  // before the sign, so "-$FFFFFFFF" is 1.
  if (base == 16 && v > std::numeric_limits<std::int32_t>::max()) v -= 0x100000000LL;
  if (negative) v = -v;
  // Tested after the sign is applied, so -2147483648 passes while 2147483648 fails. No single
  // character is at fault, so the position is that of the last one.
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    return static_cast<int>(text.size());
  value = static_cast<std::int32_t>(v);
  return 0;
}

int ConvertRealText(std::u32string_view text, long double& value) {
  value = 0;
  Scan s{text};
  std::string plain;
  if (s.Peek() == U'-' || s.Peek() == U'+') plain += static_cast<char>(text[s.i++]);
  bool point = false;
  bool digits = false;
  while (!s.AtEnd()) {
    char32_t c = text[s.i];
    if (c == U'.' && !point) {
      point = true;
    } else if (c >= U'0' && c <= U'9') {
      digits = true;
    } else {
      // A second point ends up here as well: "1.2.3" gives position 4.
      return s.Position();
    }
    plain += static_cast<char>(c);
    ++s.i;
  }
  // Catches texts such as "-." that hold permitted characters but no digit.
  if (!digits) return s.Position();
  value = ReadReal(plain).value_or(0.0L);
  return 0;
}

NumericEntry::NumericEntry(std::string_view mask, MaskKind kind, long double min, long double max)
    : mask_(mask, kind), min_(min), max_(max) {
  if (min_ > max_) std::swap(min_, max_);
}

int NumericEntry::Convert(long double& value) const {
  if (mask_.Kind() == MaskKind::Real) return ConvertRealText(edit_.Data, value);
  std::int32_t v = 0;
  int error = ConvertIntText(edit_.Data, v);
  value = v;
  return error;
}

long double NumericEntry::Read() {
  // Must come before the conversion, which would report the hint's characters as an error.
  if (ShowsHint()) {
    conv_error_ = 0;
    return 0;
  }
  if (ReadsAsZero(edit_.Data)) {
    edit_.Data = U"0";
    // The old cursor and selection could lie beyond the new text of one character.
    edit_.CurPos = edit_.SelStart = edit_.SelEnd = 0;
  }
  long double value = 0;
  conv_error_ = Convert(value);
  return value;
}

void NumericEntry::WriteHint(std::u32string hint) {
  hint_ = std::move(hint);
  edit_.Data = hint_;
  edit_.SelectAll();
}

void NumericEntry::Write(long double value) {
  // With limits 1 and 10, a 20 is written as 0, which IsInvalid then refuses; with 0 and 10 it is
  // written as 20.
  if (min_ != 0 && max_ != 0 && (value < min_ || value > max_)) value = 0;
  std::string text;
  if (mask_.Kind() != MaskKind::Real) {
    // Integer fields hold 32-bit values; anything else shows as 0.
    bool fits = std::isfinite(value) && value >= -2147483648.0L && value <= 2147483647.0L;
    // The cast drops any fraction, so 2.9 shows as 2.
    text = std::to_string(fits ? static_cast<long long>(value) : 0LL);
  } else {
    int len = mask_.MaxLen();
    int decimals = mask_.Decimals();
    // The places before the point: a length of 5 with 2 decimals leaves 5 - 2 - 1 = 2.
    int width = decimals > 0 ? len - decimals - 1 : len;
    // A value wider than the mask keeps all its digits: the field shows it
    // whole and reads it back unchanged.
    text = RealToPointStr(value, width, decimals);
  }
  edit_.Data = Utf8Decode(text);
  edit_.SelectAll();
}

bool NumericEntry::IsInvalid() const {
  // Without a range even a text that does not convert is accepted, and Read makes 0 of it.
  if (!HasRange()) return false;
  long double value = 0;
  // Blank texts and the hint skip the conversion and leave `value` at 0, so a blank field is
  // refused when the range is 1 to 10.
  if (!ReadsAsZero(edit_.Data) && !ShowsHint() && Convert(value) != 0) return true;
  return value < min_ || value > max_;
}

std::pair<long double, long double> NumericEntry::TypeableRange() const {
  // MaxLen characters: all digits at most; a "-" and one digit fewer at
  // least, where a "#" position lets the sign be typed.
  const int len = mask_.MaxLen();
  // Six characters give 999999 at most; with a "#" in the mask the lowest is -99999, as the sign
  // takes one place.
  const long double widest = std::pow(10.0L, static_cast<long double>(len)) - 1;
  const bool signed_mask = mask_.Mask().find(U'#') != std::u32string::npos;
  const long double lowest = signed_mask && len > 1 ? -(std::pow(10.0L, static_cast<long double>(len - 1)) - 1) : 0;
  long double low = std::clamp(min_, lowest, widest), high = std::clamp(max_, lowest, widest);
  // A real field takes no more decimals than its mask has: a limit of 99.999
  // in a field of two decimals is 99.99 as typed (the margin keeps 0.29 from
  // reading as 0.28 through binary rounding).
  const long double scale = std::pow(10.0L, static_cast<long double>(mask_.Decimals()));
  // Both limits are rounded inward, so the message names no number outside the range: with two
  // decimals a lower limit of 0.001 becomes 0.01.
  const long double in_low = std::ceil(low * scale - 1e-6L) / scale;
  const long double in_high = std::floor(high * scale + 1e-6L) / scale;
  // Rounding can make the limits cross: 0.001 to 0.009 with two decimals gives 0.01 and 0.00. The
  // unrounded limits are then kept.
  if (in_low <= in_high) {
    low = in_low;
    high = in_high;
  }
  return {low, high};
}

std::string NumericEntry::RangeText() const {
  auto text = [this](long double v) -> std::string {
    if (mask_.Kind() != MaskKind::Real) return std::to_string(static_cast<long long>(v));
    return RealToStr(v, 0, mask_.Decimals());
  };
  const auto [low, high] = TypeableRange();
  std::string line = GetStr(kRangeKey);
  ReplaceAll(line, "%min", text(low));
  ReplaceAll(line, "%max", text(high));
  return "\x03" + line;
}
