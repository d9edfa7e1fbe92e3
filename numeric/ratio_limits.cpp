/*
 * Both functions build limits symmetric on the log scale, dividing and multiplying the ratio by
 * exp(spread).
 */
#include "numeric/ratio_limits.h"

#include <cmath>

Estimate TestBasedLimits(long double ratio, long double chi, long double z) {
  if (!(ratio > 0) || !(chi > 0) || !std::isfinite(ratio) || !std::isfinite(chi)) return Estimate::Of(ratio);
  // fabs keeps the lower limit first for ratios below 1: ratio 0.5, chi 4, z 2 give spread ln 2
  // and limits 0.25 and 1.
  const long double spread = std::fabs(std::log(ratio)) * z / std::sqrt(chi);
  return Estimate::With(ratio, ratio * std::exp(-spread), ratio * std::exp(spread));
}

Estimate LogLimits(long double ratio, long double variance, long double z) {
  if (!(ratio > 0) || !(variance > 0) || !std::isfinite(ratio) || !std::isfinite(variance)) {
    return Estimate::Of(ratio);
  }
  const long double spread = z * std::sqrt(variance);
  return Estimate::With(ratio, ratio * std::exp(-spread), ratio * std::exp(spread));
}
