/*
 * Turns the smaller rate into a power of ten by counting the characters of its rounded reciprocal.
 */
#include "cohort/rate_scale.h"

#include <cstddef>

#include "ui/conversions.h"

long double RateScale(long double exposed, long double unexposed) {
  const long double m = exposed < unexposed ? exposed : unexposed;
  const std::size_t digits = RealToStr(1 / m, 1, 0).size();
  long double k = 1;
  for (std::size_t i = 0; i < digits; ++i) k *= 10;
  return k < 100 ? 100 : k;
}
