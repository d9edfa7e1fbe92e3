/*
 * Sizes a comparison of two proportions, or finds the power deviate of a given size, from one
 * equation linking both deviates, two variance terms and the difference. Sizes add the continuity
 * correction last; the power routines remove it first, then solve for zb, which PowerPercent turns
 * into a percentage.
 */
#include "numeric/two_group_size.h"

#include <cmath>

#include "numeric/distributions.h"

namespace {

long double Pooled(const TwoGroups& d) { return (d.p1 + d.ratio * d.p2) / (d.ratio + 1); }

// Variance terms under the null (pooled) and the alternative hypothesis, per
// subject of group 1.
long double NullVariance(const TwoGroups& d) {
  const long double p = Pooled(d);
  return p * (1 - p) * (1 + 1 / d.ratio);
}
long double AlternativeVariance(const TwoGroups& d) {
  return d.p1 * (1 - d.p1) + d.p2 * (1 - d.p2) / d.ratio;
}

// The continuity correction in subjects of group 1, (r + 1) / (r |p1 - p2|).
long double Correction(const TwoGroups& d) { return (d.ratio + 1) / (d.ratio * std::fabs(d.p1 - d.p2)); }

}  // namespace

long double FleissSize(const TwoGroups& d, long double za, long double zb) {
  const long double root = za * std::sqrt(NullVariance(d)) + zb * std::sqrt(AlternativeVariance(d));
  const long double delta = d.p1 - d.p2;
  return root * root / (delta * delta);
}

long double FleissCorrectedSize(const TwoGroups& d, long double za, long double zb) {
  const long double n0 = FleissSize(d, za, zb);
  // With p1 - p2 = 0.1, ratio 1 and n0 = 100, the correction is 20, c is sqrt(1.4) = 1.183 and the
  // size 119.2.
  const long double c = std::sqrt(1 + 2 * Correction(d) / n0);
  return n0 / 4 * (1 + c) * (1 + c);
}

GroupSizes FleissCorrectedSizes(const TwoGroups& d, long double za, long double zb) {
  // An excess below 0.01 is dropped: 100.005 gives 100, but 100.02 gives 101.
  const long double n = std::round(FleissCorrectedSize(d, za, zb) + 0.49L);
  const long double second = std::round(n * d.ratio + 0.49L);
  return {n, second, n + second};
}

NumericStatus FleissPowerDeviate(const TwoGroups& d, long double n, long double za, long double& zb) {
  const long double corrected = std::round(n - Correction(d));
  if (corrected <= 0) return kMainNotComputed;
  // za sqrt(A) + zb sqrt(B) = |p1 - p2| sqrt(n'), solved for zb.
  zb = (std::fabs(d.p1 - d.p2) * std::sqrt(corrected) - za * std::sqrt(NullVariance(d))) /
       std::sqrt(AlternativeVariance(d));
  return kComputed;
}

NumericStatus FleissCorrectedPowerDeviate(const TwoGroups& d, long double n, long double za, long double& zb) {
  const long double half = Correction(d) / 2;
  // At or below half, root_n0 would not be positive and could not be the root of a size.
  if (!(n > half)) return kMainNotComputed;
  const long double root_n0 = (n - half) / std::sqrt(n);
  zb = (std::fabs(d.p1 - d.p2) * root_n0 - za * std::sqrt(NullVariance(d))) / std::sqrt(AlternativeVariance(d));
  return kComputed;
}

long double PowerPercent(long double zb) {
  long double p = 1;
  // On 1 df this is the two-sided normal tail, so half of it lies beyond zb: 1.96 gives about
  // 97.5, -1.96 about 2.5.
  ChiSquareProb(zb * zb, 1, p);
  return zb > 0 ? 100 - 50 * p : 50 * p;
}
