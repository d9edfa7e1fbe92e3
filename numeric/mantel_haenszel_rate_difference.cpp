/*
 * Add folds each stratum into three running sums, and Limits reads them, without changing them, to
 * form the weighted mean difference and its interval.
 */
#include "numeric/mantel_haenszel_rate_difference.h"

#include <cmath>

void MantelHaenszelRateDifference::Add(long double a, long double pt1, long double c, long double pt0) {
  // The negated comparisons also turn away NaN person-time.
  if (!(pt1 > 0) || !(pt0 > 0)) return;
  const long double t = pt1 + pt0, w = pt1 * pt0 / t;
  numerator_ += (a * pt0 - c * pt1) / t;
  weight_ += w;
  variance_ += w * w * (a / (pt1 * pt1) + c / (pt0 * pt0));
}

Estimate MantelHaenszelRateDifference::Limits(long double z) const {
  if (!(weight_ > 0)) return {};
  const long double id = numerator_ / weight_;
  const long double half = z * std::sqrt(variance_) / weight_;
  return Estimate::With(id, id - half, id + half);
}
