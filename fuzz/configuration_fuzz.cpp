// Any bytes read as a settings file: no crash, and what is written from the
// settings read reads back to the same settings (the values that the file
// keeps with fewer decimals aside).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/configuration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Settings first;
  ParseConfiguration(std::string_view(reinterpret_cast<const char*>(data), size), first);
  Settings second;
  ParseConfiguration(FormatConfiguration(first), second);
  bool same = first.ScreenMode == second.ScreenMode && first.PaletteChoice == second.PaletteChoice &&
              first.ConfidenceText == second.ConfidenceText && first.AlphaIndex == second.AlphaIndex &&
              first.EnglishMark == second.EnglishMark && first.SpanishMark == second.SpanishMark &&
              first.FrenchMark == second.FrenchMark && first.ResourceFile == second.ResourceFile &&
              first.PrinterPort == second.PrinterPort && first.PrinterPortIndex == second.PrinterPortIndex &&
              first.PrinterInit == second.PrinterInit;
  if (!same) std::abort();
  return 0;
}
