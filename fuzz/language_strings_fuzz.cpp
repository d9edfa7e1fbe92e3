// Any bytes read as a resource file: no crash, and every text read, written
// back in the file format (quoted, with escapes), reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "ui/language_strings.h"

namespace {

std::string Escaped(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StringList first;
  std::string error;
  bool ok = first.Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  Check(ok == error.empty());

  std::string written;
  for (int key : first.Keys()) {
    Check(key >= 0 && first.Has(key));
    written += std::to_string(key) + "\t" + Escaped(first.Get(key)) + "\n";
  }
  StringList second;
  Check(second.Parse(written, &error));
  Check(second.Keys() == first.Keys());
  for (int key : first.Keys()) Check(second.Get(key) == first.Get(key));
  return 0;
}
