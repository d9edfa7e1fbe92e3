#include "numeric/mantel_haenszel_rate.h"

#include "numeric/ratio_limits.h"

void MantelHaenszelRate::Add(long double a, long double pt1, long double c, long double pt0) {
  // A stratum with no person-time on one side compares nothing (cases
  // counted in no person-time are not data).
  if (!(pt1 > 0) || !(pt0 > 0)) return;
  const long double t = pt1 + pt0;
  numerator_ += a * pt0 / t;
  denominator_ += c * pt1 / t;
  observed_ += a;
  expected_ += (a + c) * pt1 / t;
  variance_ += (a + c) * pt1 * pt0 / (t * t);
}

Estimate MantelHaenszelRate::Ratio() const {
  if (!(denominator_ > 0)) return {};
  return Estimate::Of(numerator_ / denominator_);
}

bool MantelHaenszelRate::ChiSquare(long double& chi) const {
  if (!(variance_ > 0)) return false;
  const long double gap = observed_ - expected_;
  chi = gap * gap / variance_;
  return true;
}

Estimate MantelHaenszelRate::TestBased(long double z) const {
  const Estimate ratio = Ratio();
  long double chi = 0;
  if (!ratio.computed || !ChiSquare(chi)) return ratio;
  return TestBasedLimits(ratio.value, chi, z);
}

Estimate MantelHaenszelRate::GreenlandRobins(long double z) const {
  const Estimate ratio = Ratio();
  if (!ratio.computed || !(numerator_ > 0)) return ratio;
  return LogLimits(ratio.value, variance_ / (numerator_ * denominator_), z);
}
