/*
 * Accumulates stratum terms into six running sums, from which the const queries derive the ratio,
 * chi-square and limits afresh, so strata may be added between queries.
 */
#include "numeric/mantel_haenszel_ratio.h"

#include "numeric/ratio_limits.h"

void MantelHaenszelRatio::AddTerms(const Terms& terms) {
  numerator_ += terms.numerator;
  denominator_ += terms.denominator;
  observed_ += terms.observed;
  expected_ += terms.expected;
  variance_ += terms.variance;
  log_variance_ += terms.log_variance;
}

Estimate MantelHaenszelRatio::Ratio() const {
  if (!(denominator_ > 0)) return {};
  return Estimate::Of(numerator_ / denominator_);
}

bool MantelHaenszelRatio::ChiSquare(long double& chi) const {
  // Written as a negated comparison so that a NaN is refused too; chi then keeps its old value.
  if (!(variance_ > 0)) return false;
  const long double gap = observed_ - expected_;
  chi = gap * gap / variance_;
  return true;
}

Estimate MantelHaenszelRatio::TestBased(long double z) const {
  const Estimate ratio = Ratio();
  long double chi = 0;
  if (!ratio.computed || !ChiSquare(chi)) return ratio;
  return TestBasedLimits(ratio.value, chi, z);
}

Estimate MantelHaenszelRatio::GreenlandRobins(long double z) const {
  const Estimate ratio = Ratio();
  // A ratio of 0 has no logarithm and would make the divisor below 0, so it is returned without
  // limits.
  if (!ratio.computed || !(numerator_ > 0)) return ratio;
  return LogLimits(ratio.value, log_variance_ / (numerator_ * denominator_), z);
}
