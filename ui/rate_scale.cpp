/*
 * Picks a power of ten large enough to make the smaller proportion readable.
 */
#include "ui/rate_scale.h"

#include <cstddef>

#include "ui/conversions.h"

long double RateScale(long double first, long double second) {
  const long double m = first < second ? first : second;
  // For 0.0005 the inverse is written "2000", four digits, so the scale is 10000.
  const std::size_t digits = RealToStr(1 / m, 1, 0).size();
  long double k = 1;
  for (std::size_t i = 0; i < digits; ++i) k *= 10;
  return k < 100 ? 100 : k;
}

long double RateScale(long double events1, long double total1, long double events2, long double total2) {
  // A zero total makes the product 0 too, so the divisions below never meet one.
  if (events1 * total1 * events2 * total2 == 0) return 100;
  return RateScale(events1 / total1, events2 / total2);
}
