#pragma once
// Confidence limits of a summary ratio: test-based limits from its
// chi-square, and log limits from the variance of its logarithm.

#include "numeric/estimate.h"

// Miettinen's test-based limits, ratio^(1 -+ z / sqrt(chi)), lower first
// whichever side of 1 the ratio lies (Miettinen, Am J Epidemiol 103 (1976)
// 226-235). Without limits when the ratio is <= 0 or chi <= 0, where they are
// not defined.
Estimate TestBasedLimits(long double ratio, long double chi, long double z);

// ratio exp(-+ z sqrt(variance)), variance that of ln ratio. Without limits
// when the ratio or the variance is <= 0 or not finite.
Estimate LogLimits(long double ratio, long double variance, long double z);
