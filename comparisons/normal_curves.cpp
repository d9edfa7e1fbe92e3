/*
 * Reads a number out of a text and plots a normal density as joined line segments.
 */
#include "comparisons/normal_curves.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "graphics/graphics.h"
#include "numeric/distributions.h"

bool SlotNumber(const std::string& text, long double& value) {
  std::string digits;
  // Spaces are dropped wherever they stand, so "1 234" reads as 1234.
  for (char ch : text)
    if (ch != ' ') digits += ch;
  if (digits.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long double v = std::strtold(digits.c_str(), &end);
  // The whole text must be one finite number: "12x", "inf" and "1e9999" are refused, and value
  // keeps what it held.
  if (end != digits.c_str() + digits.size() || errno == ERANGE || !std::isfinite(v)) return false;
  value = v;
  return true;
}

void DrawNormalCurve(Canvas& canvas, long double sigma, long double mean, long double from, long double step,
                     int segments, long double peak) {
  const long double width = 1300.0L / segments;
  long double previous = 900;
  for (int j = 1; j <= segments; ++j) {
    const long double y = 900 - 800 * NormalDensity(sigma, mean, from + j * step) / peak;
    ScaledLine(canvas, 100 + width * (j - 1), previous, 100 + width * j, y);
    previous = y;
  }
}
