#pragma once
// The Mantel-Haenszel summary risk ratio of cohort strata, its chi-square
// (Mantel and Haenszel, J Natl Cancer Inst 22 (1959) 719-748; without
// continuity correction) and the variance of its logarithm (Greenland and
// Robins, Biometrics 41 (1985) 55-68).
//
// Stratum cells: a exposed ill, b exposed not ill, c unexposed ill,
// d unexposed not ill; n1 = a + b, n0 = c + d, m1 = a + c, m0 = b + d,
// N = a + b + c + d. An empty stratum adds nothing.
//
// RRmh = sum(a n0 / N) / sum(c n1 / N); the chi-square is
// (sum a - sum n1 m1 / N)^2 / sum(n1 n0 m1 m0 / (N^2 (N - 1))), and the
// variance of ln RRmh v = sum((n1 n0 m1 - a c N) / N^2) / (sum(a n0 / N)
// sum(c n1 / N)).

#include "numeric/mantel_haenszel_ratio.h"

class MantelHaenszelRisk : public MantelHaenszelRatio {
 public:
  void Add(long double a, long double b, long double c, long double d);
};
