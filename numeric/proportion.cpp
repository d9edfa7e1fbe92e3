#include "numeric/proportion.h"

#include <algorithm>
#include <cmath>

namespace {

long double RootOfNonNegative(long double v) { return std::sqrt(std::max(v, 0.0L)); }

}  // namespace

NumericStatus ProportionCI(std::int32_t x, std::int32_t n, long double deff, long double z,
                           long double& lower, long double& upper) {
  int status = kComputed;
  if (n <= 0) status += kProportionNoSize;
  if (deff <= 0) status += kProportionNoDesign;
  if (n < x) status += kProportionAboveSize;
  if (status != kComputed) return static_cast<NumericStatus>(status);

  const long double p = static_cast<long double>(x) / n;
  const long double size = n / deff;
  const long double z2 = z * z;
  const long double denominator = 2 * (size + z2);
  // The continuity correction moves the proportion half an effective count
  // towards the middle; where that passes 0 (or 1), as with a large design
  // effect, the limit is 0 (or 1), and the formula below would put it on the
  // wrong side of X/N.
  if (x == 0 || p * size <= 0.5L) {
    lower = 0;
  } else {
    const long double root = RootOfNonNegative(z2 - (2 + 1 / size) + 4 * p * (size * (1 - p) + 1));
    lower = std::max((2 * size * p + z2 - 1 - z * root) / denominator, 0.0L);
  }
  if (x == n || (1 - p) * size <= 0.5L) {
    upper = 1;
  } else {
    const long double root = RootOfNonNegative(z2 + (2 - 1 / size) + 4 * p * (size * (1 - p) - 1));
    upper = std::min((2 * size * p + z2 + 1 + z * root) / denominator, 1.0L);
  }
  return kComputed;
}
