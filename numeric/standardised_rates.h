#pragma once
// Standardised rates and ratios: the standardised mortality (or morbidity)
// ratio of an observed over an expected count, and the directly
// standardised rate of a set of strata with the comparison of two of them.
//
// Sources:
//   exact limits of the observed count: Garwood, Biometrika 28 (1936)
//     437-442 (numeric/exact_limits.h PoissonLimits);
//   mid-p limits and mid-p test: Lancaster, JASA 56 (1961) 223-234; Rothman
//     and Boice, Epidemiologic Analysis with a Programmable Calculator (1979);
//   Byar's approximation to the exact limits and Byar's test: Breslow and
//     Day, Statistical Methods in Cancer Research, vol. II (IARC, 1987),
//     pp. 69-71;
//   gamma limits of a directly standardised rate: Fay and Feuer, Statistics
//     in Medicine 16 (1997) 791-801;
//   the ratio and difference of two directly standardised rates with limits
//     from the variance of each rate (ln ratio and difference taken normal):
//     Boyle and Parkin, in Cancer Registration: Principles and Methods (IARC
//     Scientific Publication 95, 1991), chapter 11; Rothman and Greenland,
//     Modern Epidemiology, 2nd ed. (1998), chapter 15.

#include <cstdint>
#include <vector>

#include "numeric/estimate.h"
#include "numeric/status.h"

// Mid-p limits of the mean of a Poisson count x >= 0 at level 1 - alpha:
// lower solves P(Y > x) + P(Y = x)/2 = alpha/2 (0 when x = 0), upper
// P(Y < x) + P(Y = x)/2 = alpha/2. kMainNotComputed (both untouched) unless
// x >= 0 and 0 < alpha < 1.
NumericStatus PoissonMidPLimits(std::int32_t x, long double alpha, long double& lower, long double& upper);

// Byar's limits of the mean of a Poisson count x >= 0 at the two-sided
// deviate z > 0: lower x (1 - 1/(9x) - z/(3 sqrt x))^3 (0 when x = 0, and
// never below 0), upper (x + 1) (1 - 1/(9(x + 1)) + z/(3 sqrt(x + 1)))^3.
Estimate ByarLimits(std::int32_t x, long double z);

struct SmrResult {
  long double smr = 0;       // observed / expected
  Estimate exact, mid_p, byar;  // the ratio with each method's limits
  // The exact test of observed against a Poisson mean of `expected`: the
  // tail on the observation's side, P(X >= O) when O >= E and P(X <= O)
  // otherwise, and twice it (at most 1); the mid-p test, the same tail less
  // half of P(X = O), doubled.
  long double one_sided = 1, two_sided = 1, mid_p_two_sided = 1;
  // Byar's deviate, with O' = O when O >= E and O + 1 otherwise:
  // z = sqrt(9 O') (1 - 1/(9 O') - (E/O')^(1/3)), and its two-sided p.
  long double byar_z = 0, byar_p = 1;
};

// The SMR of `observed` (0 to 2^31 - 1) over `expected` (> 0) at level
// 1 - alpha (0 < alpha < 1) with its two-sided deviate z. Returns kComputed,
// or kMainNotComputed (out untouched) for data out of range.
NumericStatus Smr(std::int32_t observed, long double expected, long double alpha, long double z, SmrResult& out);

// The lower `p_lower` quantile of the gamma distribution of `shape` > 0 and
// scale 1, given also p_upper = 1 - p_lower so that an upper quantile keeps
// its precision: solved in ln x on the tail that is the smaller.
long double GammaQuantile(long double shape, long double p_lower, long double p_upper);

// One stratum of a directly standardised rate.
struct StandardStratum {
  long double cases = 0;   // >= 0
  long double time = 0;    // person-time or population, >= 0
  long double weight = 0;  // the standard population, >= 0
};

struct DirectRate {
  long double crude = 0;     // sum of cases / sum of time
  long double rate = 0;      // sum of w_i x_i, w_i = s_i / (S n_i), S the sum of s_i
  long double variance = 0;  // sum of w_i^2 x_i
  long double max_weight = 0;  // the largest w_i
  Estimate gamma;            // the rate with Fay and Feuer's limits
};

// The directly standardised rate of `strata` at level 1 - alpha. Fay and
// Feuer's limits: the alpha/2 quantile of the gamma of shape y^2/v and
// scale v/y (0 when y = 0), and the 1 - alpha/2 quantile of the gamma of
// shape (y + wM)^2 / (v + wM^2) and scale (v + wM^2) / (y + wM), y the
// rate, v its variance, wM the largest weight. A stratum of no standard
// weight counts for nothing. kMainNotComputed (out untouched) when the
// standard weights add up to 0, a stratum of weight has no time, a value is
// negative or not finite, or alpha is not in (0, 1).
NumericStatus DirectStandardRate(const std::vector<StandardStratum>& strata, long double alpha, DirectRate& out);

struct RateComparison {
  Estimate ratio;       // rate 1 / rate 2, limits exp(ln ratio +- z sd)
  Estimate difference;  // rate 1 - rate 2, limits +- z sqrt(v1 + v2)
  long double z = 0;    // ln ratio / sd, sd^2 = v1/y1^2 + v2/y2^2
  long double p = 1;    // its two-sided p
};

// The comparison of two directly standardised rates at the two-sided
// deviate z. Bit 1 of the status: no ratio (a rate is 0), the ratio, its
// test and limits keep their defaults; the difference is always computed.
NumericStatus CompareDirectRates(const DirectRate& first, const DirectRate& second, long double z, RateComparison& out);
