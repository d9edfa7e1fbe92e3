// Number parsing and formatting on any bytes: nothing passes 255 characters
// or cuts a character in half, padding gives the width asked for, and a
// number written by RealToStr reads back as the value it shows.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_bytes.h"
#include "platform/utf8.h"
#include "ui/conversions.h"

namespace {

// No character of `s` is malformed or cut.
bool WholeCharacters(const std::string& s) {
  return Utf8Decode(s).find(U'\uFFFD') == std::u32string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes in(data, size);
  int width = in.Int32(-4, 300);
  int decimals = in.Int32(-2, 40);
  long double value = in.AnyReal();
  bool huge_count = in.Bool();
  std::string_view fill = in.Text(in.Byte() % 4);
  std::string_view text = in.Rest();
  bool valid_text = WholeCharacters(std::string(text)) && WholeCharacters(std::string(fill));

  (void)StrToInt(text);
  long double read = StrToReal(text);
  Check(std::isfinite(read));

  std::string shown = RealToStr(value, width, decimals);
  Check(Utf8Length(shown) >= static_cast<std::size_t>(width < 0 ? 0 : width) || width > 255);
  Check(Utf8Length(shown) <= 255);
  if (std::isfinite(value)) {
    // StrToReal reads 80 characters, so the padding goes first.
    long double back = StrToReal(std::string_view(shown).substr(shown.find_first_not_of(' ')));
    // Fixed notation: within half a unit of the last decimal shown;
    // scientific notation: within that of the last significant digit.
    int d = decimals < 0 ? 0 : decimals;
    long double unit = shown.find('E') != std::string::npos
                           ? std::fabs(value) * std::pow(10.0L, -(d > 0 ? d : 6))
                           : std::pow(10.0L, -d);
    Check(std::fabs(back - value) <= unit * 0.5000001L + std::fabs(value) * 1e-17L);
  }

  auto chars = static_cast<std::size_t>(width < 0 ? 0 : width > 255 ? 255 : width);
  std::string right = PadRight(text, width);
  std::string left = PadLeft(text, width);
  Check(Utf8Length(right) <= chars && Utf8Length(left) <= chars);
  if (Utf8Length(text) <= chars) {
    Check(Utf8Length(right) == chars && Utf8Length(left) == chars);
    if (valid_text) Check(right.starts_with(text) && left.ends_with(text));
  }
  std::string filled = PadLeftWith(text, fill, width);
  std::string repeated = Replicate(fill, huge_count ? INT32_MAX : width);
  std::string put(text);
  PutAt(fill, put, width);
  Check(Utf8Length(filled) <= 255 && Utf8Length(repeated) <= 255 && Utf8Length(put) <= 255);
  if (valid_text) {
    Check(WholeCharacters(right) && WholeCharacters(left) && WholeCharacters(filled) &&
          WholeCharacters(repeated) && WholeCharacters(put));
  }
  return 0;
}
