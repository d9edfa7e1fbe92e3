/*
 * Size and power share one variance term, expressed per subject of group 1, and solve the same
 * equation in opposite directions.
 */
#include "numeric/two_means_size.h"

#include <cmath>

namespace {

// The variance of the difference of the means, times n.
long double Spread(const TwoMeans& d) { return d.sd1 * d.sd1 + d.sd2 * d.sd2 / d.ratio; }

}  // namespace

GroupSizes TwoMeansSizes(const TwoMeans& d, long double za, long double zb) {
  // Difference 5, both deviations 10, ratio 1, za 1.96 and zb 0.84 give 62.72, so 63 per group.
  const long double n = std::ceil((za + zb) * (za + zb) * Spread(d) / (d.difference * d.difference));
  const long double second = std::ceil(n * d.ratio);
  return {n, second, n + second};
}

long double TwoMeansPowerDeviate(const TwoMeans& d, long double n, long double za) {
  return std::fabs(d.difference) / std::sqrt(Spread(d) / n) - za;
}
