/*
 * Divides a byte count by 1024 until it fits three digits, then adds the unit letter.
 */
#include "shell/free_memory_text.h"

#include <cstdio>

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
  char text[16];
  // From 99.95 up, one decimal would print "100.0", so the decimal is dropped: 102400 bytes give
  // "100K".
  if (unit == 0 || value >= 99.95L) std::snprintf(text, sizeof text, "%.0Lf%c", value, kUnits[unit]);
  else std::snprintf(text, sizeof text, "%.1Lf%c", value, kUnits[unit]);
  return PadLeft(text, 6);
}
