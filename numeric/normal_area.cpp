/*
 * Turns cut points into standard deviates and takes each area from whichever tail keeps it
 * precise.
 */
#include "numeric/normal_area.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long double kSqrtHalf = 0.707106781186547524400844362104849039L;

}  // namespace

// Phi(z) = erfc(-z / sqrt 2) / 2 (Abramowitz and Stegun 7.1.2 and 26.2.29).
long double NormalLowerTail(long double z) { return 0.5L * std::erfc(-z * kSqrtHalf); }

long double NormalUpperTail(long double z) { return 0.5L * std::erfc(z * kSqrtHalf); }

NormalAreas NormalAreasOf(long double sigma, long double mean, long double x1, long double x2) {
  const long double z1 = (x1 - mean) / sigma;
  const long double z2 = (x2 - mean) / sigma;
  NormalAreas areas;
  areas.below = NormalLowerTail(z1);
  areas.above = NormalUpperTail(z2);
  // Far out, 1 - below - above would lose a tiny area to rounding; same-side tails keep it: z1 =
  // 1, z2 = 2 gives 0.1587 - 0.0228 = 0.1359.
  if (z1 >= 0) {
    areas.middle = NormalUpperTail(z1) - areas.above;
  } else if (z2 <= 0) {
    areas.middle = NormalLowerTail(z2) - areas.below;
  } else {
    areas.middle = 1 - areas.below - areas.above;
  }
  areas.middle = std::clamp(areas.middle, 0.0L, 1.0L);
  return areas;
}
