/*
 * Works out from a codeset name which characters a terminal can show. The constructor sorts the
 * set into UTF-8, ASCII or one-byte, and for the last converts each upper byte through iconv into
 * a table. Has then answers from the flags and that table, without calling iconv again.
 */
#include "platform/terminal/character_set.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>

namespace {

// Drops punctuation and case, so "utf-8" and "UTF8" both give "UTF8".
std::string Canonical(std::string name) {
  std::string out;
  for (char c : name)
    if (std::isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Converts `in` from one set to another with iconv; false when a character
// has no form in the target (no transliteration) or a set is unknown.
bool Convert(const char* to, const char* from, std::string_view in, std::string& out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  char buffer[16];
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  char* dst = buffer;
  std::size_t dstLeft = sizeof buffer;
  const bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1) && srcLeft == 0;
  iconv_close(cd);
  if (ok) out.assign(buffer, static_cast<std::size_t>(dst - buffer));
  return ok;
}

// Lowest byte first, to match the UTF-32LE passed to iconv: U'A' gives the bytes 41 00 00 00 in
// hex.
std::string Utf32(char32_t c) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>((c >> (8 * i)) & 0xFF);
  return s;
}

}  // namespace

CharacterSet::CharacterSet(std::string name) : name_(std::move(name)) {
  const std::string canonical = Canonical(name_);
  utf8_ = canonical == "UTF8";
  if (utf8_) return;
  std::string probe;
  ascii_ = canonical == "ANSIX341968" || canonical == "ASCII" || canonical == "USASCII" ||
           !Convert(name_.c_str(), "UTF-32LE", Utf32(U'A'), probe);
  if (ascii_) return;
  for (int b = 0x80; b <= 0xFF; ++b) {
    std::string utf32;
    const char byte = static_cast<char>(b);
    // A byte that is no character by itself, such as the lead byte of a multibyte set, fails here
    // and its slot stays 0.
    if (Convert("UTF-32LE", name_.c_str(), std::string_view(&byte, 1), utf32) && utf32.size() == 4) {
      char32_t c = 0;
      for (int i = 3; i >= 0; --i) c = (c << 8) | static_cast<unsigned char>(utf32[static_cast<std::size_t>(i)]);
      upperHalf_[static_cast<std::size_t>(b - 0x80)] = c;
    }
  }
}

bool CharacterSet::Has(char32_t c) const {
  if (c < 0x80) return true;
  if (utf8_) return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
  if (ascii_) return false;
  // The zeros of unmapped bytes cannot match, as c is at least 0x80 by now.
  return std::find(upperHalf_.begin(), upperHalf_.end(), c) != upperHalf_.end();
}
