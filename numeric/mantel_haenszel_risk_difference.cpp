/*
 * Add folds each stratum into five running sums, which the two public estimates read without
 * changing. These differ only in the variance they hand to WithVariance, which forms the
 * difference and decides whether limits can be given.
 */
#include "numeric/mantel_haenszel_risk_difference.h"

#include <cmath>

void MantelHaenszelRiskDifference::Add(long double a, long double b, long double c, long double d) {
  const long double n1 = a + b, n0 = c + d, n = n1 + n0;
  if (n1 <= 0 || n0 <= 0) return;
  numerator_ += (a * n0 - c * n1) / n;
  weight_ += n1 * n0 / n;
  gr_ += (a * b * n0 * n0 * n0 + c * d * n1 * n1 * n1) / (n1 * n0 * n * n);
  sato_p_ += (n1 * n1 * c - n0 * n0 * a + n1 * n0 * (n0 - n1) / 2) / (n * n);
  sato_q_ += (a * (n0 - c) + c * (n1 - a)) / (2 * n);
}

Estimate MantelHaenszelRiskDifference::WithVariance(long double variance, long double z) const {
  if (weight_ <= 0) return {};
  const long double rd = numerator_ / weight_;
  if (!(variance >= 0) || !std::isfinite(variance)) return Estimate::Of(rd);
  const long double half = z * std::sqrt(variance);
  return Estimate::With(rd, rd - half, rd + half);
}

Estimate MantelHaenszelRiskDifference::GreenlandRobins(long double z) const {
  // With no weight this is 0/0, but WithVariance returns before it looks at the variance.
  return WithVariance(gr_ / (weight_ * weight_), z);
}

Estimate MantelHaenszelRiskDifference::Sato(long double z) const {
  // The variance itself depends on rd, so the weight is tested before this division.
  if (weight_ <= 0) return {};
  const long double rd = numerator_ / weight_;
  return WithVariance((rd * sato_p_ + sato_q_) / (weight_ * weight_), z);
}
