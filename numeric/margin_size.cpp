/*
 * Rejects a design out of range, measures how far the true difference lies inside the margin, and
 * divides the squared sum of two normal deviates times the variance by the square of that
 * distance.
 */
#include "numeric/margin_size.h"

#include <cmath>

#include "numeric/normal_quantile.h"

NumericStatus MarginGroup1Size(const MarginDesign& design, long double alpha, long double power, long double& n1) {
  const long double p1 = design.p1, p2 = design.p2, d = design.margin, r = design.ratio;
  const auto inside = [](long double p) { return p > 0 && p < 1; };
  if (!inside(p1) || !inside(p2) || !inside(d) || !(r > 0) || !inside(alpha) || !inside(power))
    return kMainNotComputed;
  const bool equivalence = design.test == MarginTest::Equivalence;
  const long double distance = equivalence ? d - std::fabs(p1 - p2) : p1 - p2 + d;
  // A distance within rounding of 0 (70% - 60% against a 10% margin) is 0:
  // no size would show it.
  if (!(distance > 1e-12L * d)) return kMainNotComputed;
  const long double za = NormalQuantile(1 - alpha);
  // Equivalence has to pass at both margins, so the chance of missing it is split in two: a power
  // of 0.8 takes the quantile at 0.9.
  const long double zb = NormalQuantile(equivalence ? 1 - (1 - power) / 2 : power);
  const long double z = za + zb;
  n1 = z * z * (p1 * (1 - p1) + p2 * (1 - p2) / r) / (distance * distance);
  return kComputed;
}
