#include "shell/free_memory_text.h"

#include "ui/conversions.h"

std::string FreeMemoryText(std::uint64_t bytes) {
  static constexpr char kUnits[] = {'B', 'K', 'M', 'G', 'T', 'P'};
  long double value = static_cast<long double>(bytes);
  std::size_t unit = 0;
  // Up a unit while the figure would round to four digits.
  while (unit + 1 < sizeof kUnits && value >= 999.5L) {
    value /= 1024.0L;
    ++unit;
  }
  // The figure takes the decimal mark of the interface language.
  const int decimals = unit == 0 || value >= 99.95L ? 0 : 1;
  return PadLeft(RealToStr(value, 0, decimals) + kUnits[unit], 6);
}
