#pragma once
// The Mantel-Haenszel summary of a common odds ratio over two-by-two strata:
// the sums of the estimator and of its chi-square, the Robins-Breslow-
// Greenland variance of its logarithm, and the Breslow-Day test of equal
// odds ratios with Tarone's correction.
//
// Cells of a stratum: A exposed cases, B exposed controls, C unexposed cases,
// D unexposed controls; N = A + B + C + D. A stratum with N = 0 adds
// nothing; every other stratum counts, whether or not its own odds ratio can
// be computed (sparse strata are what the summary is for).

#include <span>

#include "numeric/estimate.h"
#include "numeric/ratio_limits.h"  // TestBasedLimits
#include "numeric/status.h"

struct OddsStratum {
  long double a = 0, b = 0, c = 0, d = 0;
};

struct MantelHaenszelOddsSums {
  long double R = 0;  // sum of AD/N, the estimator's numerator
  long double S = 0;  // sum of BC/N, its denominator
  long double O = 0;  // sum of A
  long double E = 0;  // sum of (A+B)(A+C)/N, A's expectation under no association
  long double V = 0;  // sum of (A+B)(C+D)(A+C)(B+D)/(N^2 (N-1)), its variance
  // The Robins-Breslow-Greenland sums, with P = (A+D)/N and Q = (B+C)/N:
  // sum P AD/N, sum (P BC/N + Q AD/N), sum Q BC/N.
  long double PR = 0, PSQR = 0, QS = 0;
};

MantelHaenszelOddsSums SumOddsStrata(std::span<const OddsStratum> strata);

// (O - E)^2 / V, without continuity correction; kMainNotComputed when V = 0.
NumericStatus MantelHaenszelChi(const MantelHaenszelOddsSums& sums, long double& chi);

// R/S with the Robins-Breslow-Greenland limits exp(ln OR -+ z sqrt(Var)),
// Var = PR/(2R^2) + PSQR/(2RS) + QS/(2S^2) (Robins, Breslow and Greenland,
// Biometrics 42 (1986) 311-323). Not computed when S = 0; no limits when
// R = 0.
Estimate RobinsBreslowGreenland(const MantelHaenszelOddsSums& sums, long double z);

// Breslow-Day statistic with Tarone's correction (Breslow and Day,
// Statistical Methods in Cancer Research I (1980), 4.30; Tarone, Biometrika
// 72 (1985) 91-95): for each stratum the top-left cell fitted under the
// common ratio `odds_ratio` with the stratum's margins, and the
// hypergeometric variance of the fitted table,
//   X^2 = sum (A - A~)^2 / Var - (sum A - sum A~)^2 / sum Var,
// referred to the chi-square with (strata with a non-zero variance) - 1
// degrees of freedom. kMainNotComputed when the ratio is not positive and
// finite or fewer than two strata carry information.
struct HomogeneityTest {
  long double chi = 0;
  long df = 0;
  long double p = 0;
};
NumericStatus BreslowDayTarone(std::span<const OddsStratum> strata, long double odds_ratio,
                               HomogeneityTest& test);
