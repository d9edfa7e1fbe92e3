#pragma once
// The character set a terminal reads and writes, as the locale names it
// (nl_langinfo(CODESET) after setlocale: "UTF-8", "ISO-8859-1",
// "ANSI_X3.4-1968"...). The program keeps its text in UTF-8; this says which
// characters the terminal can show and what its bytes mean when it is not
// UTF-8. Conversions go through the C library's iconv.

#include <array>
#include <string>

class CharacterSet {
 public:
  // Where the name is unknown to iconv, the set is taken as ASCII.
  explicit CharacterSet(std::string name = "UTF-8");

  const std::string& Name() const { return name_; }
  bool IsUtf8() const { return utf8_; }
  // Only the 128 ASCII characters (the C locale's set).
  bool IsAscii() const { return ascii_; }
  // A set of one byte a character beyond ASCII, read through UpperHalf.
  bool IsOneByte() const { return !utf8_ && !ascii_; }

  // Whether the set has a form for `c`. Every code point but the surrogates
  // under UTF-8; ASCII and, for a one-byte set, what iconv converts.
  bool Has(char32_t c) const;

  // The characters of bytes 0x80 to 0xFF in a one-byte set, 0 where a byte
  // stands for none (and for every byte of UTF-8 or ASCII, which are not
  // read one byte at a time).
  const std::array<char32_t, 128>& UpperHalf() const { return upperHalf_; }

 private:
  std::string name_;
  bool utf8_ = false;
  bool ascii_ = false;
  std::array<char32_t, 128> upperHalf_{};
};
