#include "ui/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/utf8.h"
#include "ui/services.h"

namespace {

constexpr std::size_t kMaxChars = 255;
// Longest number RealToStr writes.
constexpr int kMaxNumberChars = 80;

std::function<void()>& BeepHandler() {
  static std::function<void()> handler;
  return handler;
}

std::string Cut(std::string s) {
  if (Utf8Length(s) > kMaxChars) s.resize(Utf8Offset(s, kMaxChars));
  return s;
}

std::string WithoutSpaces(std::string_view s, std::size_t chars) {
  std::string out = Utf8Prefix(s, chars);
  RemoveSpaces(out);
  return out;
}

// The value to format at `decimals`: an exact half at that precision (2.5 at
// 0 decimals, -1.25 at 1) moved one unit in the last place away from zero,
// so that the formatter, which rounds halves to even, rounds it away from
// zero as every rounding of the program does. Other values are untouched.
long double HalvesAwayFromZero(long double value, int decimals) {
  if (decimals > 18) return value;
  const long double scale = std::pow(10.0L, decimals);
  const long double scaled = value * scale;
  if (std::fabs(scaled - std::trunc(scaled)) != 0.5L || scaled / scale != value) return value;
  return std::nextafter(value, value < 0 ? -std::numeric_limits<long double>::infinity()
                                         : std::numeric_limits<long double>::infinity());
}

// `value` in `format` with `precision` decimals and a point, as printf's
// "%.*Lf" and "%.*LE" write it in the "C" locale but whatever the locale in
// force: std::to_chars never reads it.
std::string PointText(long double value, std::chars_format format, int precision) {
  char buf[2 * kMaxNumberChars];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, format, precision);
  if (ec != std::errc()) return "nan";  // past any width RealToStr asks for
  std::string text(buf, end);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

// The number `text` holds, read with a point whatever the locale (a
// leading "+" allowed, as strtold takes it); nothing when it is not one
// whole finite number.
std::optional<long double> PointNumber(std::string_view text) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-') || text.starts_with('+')) return std::nullopt;
  }
  long double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// "-0.000" and the like lose their sign: a rounded zero has none.
void DropNegativeZero(std::string& s) {
  if (s.empty() || s[0] != '-') return;
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i] >= '1' && s[i] <= '9') return;
  s.erase(0, 1);
}

}  // namespace

std::string IntToStr(std::int32_t value) {
  std::string s = std::to_string(value);
  if (s.size() > 10) s.resize(10);
  return s;
}

void SetDecimalMark(char mark) {
  CurrentServices().decimal_mark.store(mark == ',' ? ',' : '.', std::memory_order_relaxed);
}

char DecimalMark() { return CurrentServices().decimal_mark.load(std::memory_order_relaxed); }

std::string LimitsSeparator(bool spaced) {
  if (DecimalMark() == ',') return spaced ? " ; " : ";";
  return spaced ? ", " : ",";
}

std::string WithDecimalMark(std::string text) {
  if (DecimalMark() == ',') std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string RealToStr(long double value, int width, int decimals) {
  std::string text = RealToPointStr(value, width, decimals);
  // The C library is kept to its "C" numbers (the terminal sets LC_NUMERIC
  // so), so the only point in the text is the decimal one.
  if (const char mark = DecimalMark(); mark != '.') std::replace(text.begin(), text.end(), '.', mark);
  return text;
}

std::string ScientificToStr(long double value, int decimals) {
  std::string text = PointText(value, std::chars_format::scientific, std::max(decimals, 0));
  if (const char mark = DecimalMark(); mark != '.') std::replace(text.begin(), text.end(), '.', mark);
  return text;
}

std::string RealToPointStr(long double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (width < 0) width = 0;
  std::string body;
  if (std::isnan(value)) {
    body = "nan";
  } else if (std::isinf(value)) {
    body = value < 0 ? "-inf" : "inf";
  } else {
    // Fixed notation needs the integer digits plus the decimals; past 80
    // characters the number goes to scientific notation with as many
    // decimals as asked for, fewer when those would pass 80 characters too
    // ("-d." and an exponent of up to "E+4932" leave 71).
    long double magnitude = std::fabs(value);
    int int_digits = magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    int fixed_len = int_digits + (decimals > 0 ? decimals + 1 : 0) + (value < 0 ? 1 : 0);
    if (fixed_len <= kMaxNumberChars) {
      body = PointText(HalvesAwayFromZero(value, decimals), std::chars_format::fixed, decimals);
    } else {
      const int mantissa_decimals = std::min(decimals > 0 ? decimals : 6, kMaxNumberChars - 9);
      body = PointText(value, std::chars_format::scientific, mantissa_decimals);
    }
    DropNegativeZero(body);
  }
  return PadLeft(body, Max(width, static_cast<int>(body.size())));
}

std::string ProbToStr(long double p, int width, int decimals) {
  const std::string text = RealToStr(p, 0, decimals);
  if (!(p > 0) || text.find_first_of("123456789") != std::string::npos) return PadLeft(text, Max(width, static_cast<int>(text.size())));
  std::string floor = decimals > 0 ? "<0" + std::string(1, DecimalMark()) + std::string(static_cast<std::size_t>(decimals - 1), '0') + "1" : "<1";
  return PadLeft(floor, Max(width, static_cast<int>(floor.size())));
}

std::string PValueToStr(long double p, int width, int decimals) {
  return ProbToStr(p == 0 ? std::numeric_limits<long double>::denorm_min() : p, width, decimals);
}

std::string PValueText(long double p, int decimals) {
  const std::string text = PValueToStr(p, 1, decimals);
  return text.starts_with('<') ? "p" + text : "p=" + text;
}

std::optional<std::int32_t> ReadInt(std::string_view s) {
  std::string t = WithoutSpaces(s, 10);
  if (t.empty()) return 0;
  bool negative = false;
  std::size_t i = 0;
  if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
  int base = 10;
  if (i < t.size() && t[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == t.size())
    return std::nullopt;
  long long value = 0;
  for (; i < t.size(); ++i) {
    char c = t[i];
    int digit = c >= '0' && c <= '9' ? c - '0'
                : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                    : -1;
    value = value * base + digit;
    if (digit < 0 || value > 0x100000000LL)
      return std::nullopt;
  }
  if (negative) value = -value;
  if (base == 16 && value > std::numeric_limits<std::int32_t>::max() && value <= 0xFFFFFFFFLL)
    value -= 0x100000000LL;  // "$FFFFFFFF" is -1, as a 32-bit pattern
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::int32_t StrToInt(std::string_view s) {
  const std::optional<std::int32_t> value = ReadInt(s);
  if (!value) Beep();
  return value.value_or(0);
}

std::optional<long double> ReadReal(std::string_view s) {
  std::string t = WithoutSpaces(s, 80);
  if (t.empty()) return 0.0L;
  // Plain decimal notation only: no hexadecimal floats, infinities or NaN.
  for (char c : t) {
    bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
    if (!allowed)
      return std::nullopt;
  }
  return PointNumber(t);
}

long double StrToReal(std::string_view s) {
  const std::optional<long double> value = ReadReal(s);
  if (!value) Beep();
  return value.value_or(0.0L);
}

std::string PadRight(std::string_view s, int width) {
  if (width <= 0) return {};
  // No text is longer than kMaxChars, padded or cut.
  width = std::min(width, static_cast<int>(kMaxChars));
  std::size_t len = Utf8Length(s);
  auto w = static_cast<std::size_t>(width);
  if (len >= w) return Utf8Prefix(s, w);
  return std::string(s) + std::string(w - len, ' ');
}

std::string PadLeft(std::string_view s, int width) {
  if (width <= 0) return {};
  // Wider than a text may be: the padding, not `s`, gives way.
  width = std::min(width, static_cast<int>(kMaxChars));
  std::size_t len = Utf8Length(s);
  auto w = static_cast<std::size_t>(width);
  if (len >= w) return Utf8Prefix(s, w);
  return std::string(w - len, ' ') + std::string(s);
}

std::string NumberColumn(std::string_view s, int width) {
  if (static_cast<int>(Utf8Length(s)) < width) return PadLeft(s, width);
  return Cut(s.starts_with(' ') ? std::string(s) : " " + std::string(s));
}

std::string PadLeftNoCut(std::string_view s, int width) {
  return PadLeft(s, Max(width, static_cast<int>(Utf8Length(s))));
}

std::string NumberColumnLeft(std::string_view s, int width) {
  if (static_cast<int>(Utf8Length(s)) <= width) return PadRight(s, width);
  return Cut(s.ends_with(' ') ? std::string(s) : std::string(s) + " ");
}

std::string PadLeftWith(std::string_view s, std::string_view fill, int width) {
  std::string out(s);
  // A fill of no whole character (stray continuation bytes) would never
  // add width.
  if (Utf8Length(fill) == 0) return Cut(out);
  width = std::min(width, static_cast<int>(kMaxChars));
  while (static_cast<int>(Utf8Length(out)) < width) out.insert(0, fill);
  return Cut(out);
}

std::string Replicate(std::string_view s, int count) {
  std::string out;
  if (Utf8Length(s) == 0) return out;  // else a huge count would never reach the cut
  for (int i = 0; i < count && Utf8Length(out) < kMaxChars; ++i) out += s;
  return Cut(out);
}

std::string TrimRight(std::string_view s) {
  const std::size_t end = s.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1));
}

std::string StripTilde(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != '~') out += c;
  return out;
}

void RemoveSpaces(std::string& s) { std::erase(s, ' '); }

void PutAt(std::string_view text, std::string& line, int col) {
  if (col < 1) col = 1;
  // Past the longest text nothing written would remain, so the line is
  // filled no further than that.
  const auto start = std::min(static_cast<std::size_t>(col - 1), kMaxChars);
  std::size_t len = Utf8Length(line);
  if (len < start) line.append(start - len, ' ');
  std::size_t from = Utf8Offset(line, start);
  std::size_t to = Utf8Offset(line, start + Utf8Length(text));
  line.replace(from, to - from, text);
  line = Cut(line);
}

void Beep() {
  if (BeepHandler()) BeepHandler()();
}

void SetBeepHandler(std::function<void()> handler) { BeepHandler() = std::move(handler); }
