#include "numeric/mantel_haenszel_risk.h"

#include "numeric/ratio_limits.h"

void MantelHaenszelRisk::Add(long double a, long double b, long double c, long double d) {
  const long double n1 = a + b, n0 = c + d, m1 = a + c, m0 = b + d, n = n1 + n0;
  if (n <= 0) return;
  numerator_ += a * n0 / n;
  denominator_ += c * n1 / n;
  observed_ += a;
  expected_ += n1 * m1 / n;
  // A stratum of one has a zero margin, so its term is 0 (not 0/0).
  if (n > 1) variance_ += n1 * n0 * m1 * m0 / (n * n * (n - 1));
  gr_ += (n1 * n0 * m1 - a * c * n) / (n * n);
}

Estimate MantelHaenszelRisk::Ratio() const {
  if (!(denominator_ > 0)) return {};
  return Estimate::Of(numerator_ / denominator_);
}

bool MantelHaenszelRisk::ChiSquare(long double& chi) const {
  if (!(variance_ > 0)) return false;
  const long double gap = observed_ - expected_;
  chi = gap * gap / variance_;
  return true;
}

Estimate MantelHaenszelRisk::TestBased(long double z) const {
  const Estimate ratio = Ratio();
  long double chi = 0;
  if (!ratio.computed || !ChiSquare(chi)) return ratio;
  return TestBasedLimits(ratio.value, chi, z);
}

Estimate MantelHaenszelRisk::GreenlandRobins(long double z) const {
  const Estimate ratio = Ratio();
  if (!ratio.computed || !(numerator_ > 0)) return ratio;
  return LogLimits(ratio.value, gr_ / (numerator_ * denominator_), z);
}
