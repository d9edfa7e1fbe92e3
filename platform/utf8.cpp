/*
 * Converts between UTF-8 bytes and code points; a bad byte yields one U+FFFD and decoding goes on
 * behind it.
 */
#include "platform/utf8.h"

std::u32string Utf8Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    // Continuation bytes the lead byte asks for: 0xC2 gives 1, and 4 marks a byte that cannot
    // lead.
    std::size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 4;
    bool ok = extra < 4 && i + extra < s.size();
    // Keeps the payload bits: for the bytes C2 B2, cp starts as 2 and becomes (2 << 6) | 0x32 =
    // 0xB2.
    char32_t cp = c & (0x7F >> extra);
    for (std::size_t k = 1; ok && k <= extra; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      ok = (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (ok) {
      out += cp;
      i += extra + 1;
    } else {
      out += U'\uFFFD';
      ++i;
    }
  }
  return out;
}

std::string Utf8Encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+2500 becomes E2 94 80.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string Utf8Encode(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) out += Utf8Encode(c);
  return out;
}
