#pragma once
// UTF-8 helpers. Text is UTF-8 throughout the program; widths and cuts count
// code points (every character the program shows takes one column), so a
// multi-byte character such as "²" or "─" is never cut in half.

#include <string>
#include <string_view>

// Number of code points in `s` (a stray continuation byte counts as none).
inline std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Byte offset of code point number `chars` (0-based) in `s`, or s.size().
inline std::size_t Utf8Offset(std::string_view s, std::size_t chars) {
  std::size_t i = 0;
  for (; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (chars == 0) return i;
      --chars;
    }
  }
  return s.size();
}

// The first `chars` code points of `s`.
inline std::string Utf8Prefix(std::string_view s, std::size_t chars) {
  return std::string(s.substr(0, Utf8Offset(s, chars)));
}

// Decodes `s` to code points; a malformed byte becomes U+FFFD.
std::u32string Utf8Decode(std::string_view s);
// Encodes one code point.
std::string Utf8Encode(char32_t c);
std::string Utf8Encode(std::u32string_view s);
