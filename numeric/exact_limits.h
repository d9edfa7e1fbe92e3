#pragma once
// Exact confidence limits of a binomial proportion (Clopper and Pearson,
// Biometrika 26 (1934) 404-413) and their mid-p variant (Lancaster, JASA 56
// (1961) 223-234; Rothman and Boice, Epidemiologic Analysis with a
// Programmable Calculator, 1979), and exact limits of a Poisson count
// (Garwood, Biometrika 28 (1936) 437-442, through the chi-square
// distribution). Each limit is the root of a tail of the distribution, found
// with Brent's method on one tail of the incomplete beta or gamma function.

#include <cstdint>

#include "numeric/status.h"

// The lower limit pl of the proportion of x successes in n trials: the
// proportion at which P(X >= x) = alpha/2, or with mid_p
// P(X > x) + P(X = x)/2 = alpha/2. 0 when x = 0. The upper limit of x in n
// is 1 minus the lower limit of n - x in n; asking for it that way keeps the
// distance of an upper limit from 1 at full relative precision.
// kMainNotComputed (lower untouched) unless 0 <= x <= n, n >= 1 and
// 0 < alpha < 1.
NumericStatus BinomialLowerLimit(std::int32_t x, std::int32_t n, long double alpha, bool mid_p,
                                 long double& lower);

// Exact limits of the mean of a Poisson count x >= 0: lower solves
// P(Y >= x) = alpha/2 (0 when x = 0) and upper P(Y <= x) = alpha/2.
// kMainNotComputed (both untouched) unless x >= 0 and 0 < alpha < 1.
NumericStatus PoissonLimits(std::int32_t x, long double alpha, long double& lower, long double& upper);
