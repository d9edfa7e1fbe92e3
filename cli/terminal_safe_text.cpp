#include "cli/terminal_safe_text.h"

namespace {

// The length of the well-formed UTF-8 sequence at `s`, 0 when it is not one
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t SequenceLength(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  std::size_t len = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  // Must come before the bytes after the lead are read; a sequence cut off by the end of the text
  // counts as malformed.
  if (len == 0 || len > s.size()) return 0;
  for (std::size_t i = 1; i < len; ++i)
    if ((b(i) & 0xC0) != 0x80) return 0;
  // C0 and C1 could only spell values below 0x80, which have a one-byte form.
  if (len == 2 && lead < 0xC2) return 0;
  if (len == 3 && ((lead == 0xE0 && b(1) < 0xA0) || (lead == 0xED && b(1) >= 0xA0))) return 0;
  if (len == 4 && ((lead == 0xF0 && b(1) < 0x90) || lead > 0xF4 || (lead == 0xF4 && b(1) >= 0x90))) return 0;
  return len;
}

}  // namespace

std::string TerminalSafeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    // A run of printable ASCII, line feeds and tabs (nearly every byte of a
    // report) is taken whole.
    std::size_t plain = 0;
    while (plain < text.size()) {
      const auto c = static_cast<unsigned char>(text[plain]);
      if (!((c >= 0x20 && c < 0x7F) || c == '\n' || c == '\t')) break;
      ++plain;
    }
    out.append(text.substr(0, plain));
    text.remove_prefix(plain);
    if (text.empty()) break;
    const std::size_t len = SequenceLength(text);
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      text.remove_prefix(1);
      continue;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    const bool c0 = len == 1 && (lead < 0x20 || lead == 0x7F) && lead != '\n' && lead != '\t';
    const bool c1 = len == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
    if (!c0 && !c1) out.append(text.substr(0, len));
    text.remove_prefix(len);
  }
  return out;
}
