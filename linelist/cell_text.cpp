/*
 * Gives the meaning of one cell's text: missing, yes or no, a number, or plain bytes in some
 * encoding. IsMissingCell, YesNoValue and ParseNumber trim the cell themselves, so they accept it
 * raw, and ValueBefore rests on ParseNumber for its order. No function keeps state between calls.
 */
#include "linelist/cell_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Only ASCII letters change, whatever the locale, so the bytes of accented letters stay intact.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

// The result points into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool IsMissingCell(std::string_view cell, const std::vector<std::string>& extra) {
  cell = Trimmed(cell);
  if (cell.empty() || cell == "." || cell == "NA") return true;
  // Compared exactly, case included, with the trimmed cell.
  for (const std::string& e : extra)
    if (cell == e) return true;
  return false;
}

int YesNoValue(std::string_view cell) {
  const std::string w = Lower(Trimmed(cell));
  // "Sí" lowers to "s\xc3\xad" only in its first letter; the accent is
  // lowered by hand.
  static const char* const kYes[] = {"1", "yes",       "true",      "y",  "oui",       "vrai",
                                     "o", "s\xc3\xad", "s\xc3\x8d", "si", "verdadero", "s"};
  static const char* const kNo[] = {"0", "no", "false", "n", "non", "faux", "falso"};
  for (const char* y : kYes)
    if (w == y) return 1;
  for (const char* n : kNo)
    if (w == n) return 0;
  return -1;
}

bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The first byte tells how many continuation bytes follow: C3 one, E2 two, F0 three. Bytes 80
    // to BF cannot begin a character.
    int follow = 0;
    if (c < 0x80)
      follow = 0;
    else if (c >= 0xC2 && c <= 0xDF)
      follow = 1;
    else if (c >= 0xE0 && c <= 0xEF)
      follow = 2;
    else if (c >= 0xF0 && c <= 0xF4)
      follow = 3;
    else
      return false;
    // A character cut off by the end of the text is refused before the loop reads past it.
    if (i + static_cast<std::size_t>(follow) >= text.size() && follow > 0) return false;
    for (int k = 1; k <= follow; ++k)
      if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) return false;
    i += static_cast<std::size_t>(follow) + 1;
  }
  return true;
}

std::string Latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      // Latin-1 codes equal the Unicode ones, so two bytes suffice: E9 (é) becomes C3 A9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

bool ParseNumber(std::string_view cell, double& value) {
  cell = Trimmed(cell);
  // std::from_chars takes a minus sign but no plus.
  if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
  if (cell.empty()) return false;
  const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // "12a" stops before the end, and "inf" parses but is not finite. `value` may have been written
  // even when the result is false.
  return ec == std::errc() && end == cell.data() + cell.size() && std::isfinite(value);
}

std::string NumberText(double value) {
  // The bound keeps the cast to long long in range.
  if (std::nearbyint(value) == value && std::fabs(value) < 1e15) {
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value)).ptr;
    return std::string(buf, end);
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  return buf;
}

bool ValueBefore(std::string_view a, std::string_view b) {
  double x = 0, y = 0;
  const bool xa = ParseNumber(a, x), yb = ParseNumber(b, y);
  // Equal numbers spelled differently go on to the byte comparison, so "1" comes before "1.0" and
  // the order stays definite.
  if (xa && yb && x != y) return x < y;
  if (xa != yb) return xa;  // numbers before words
  return a < b;
}
