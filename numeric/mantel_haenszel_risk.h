#pragma once
// The Mantel-Haenszel summary risk ratio of cohort strata, its chi-square
// (Mantel and Haenszel, J Natl Cancer Inst 22 (1959) 719-748; without
// continuity correction) and the variance of its logarithm (Greenland and
// Robins, Biometrics 41 (1985) 55-68).
//
// Stratum cells: a exposed ill, b exposed not ill, c unexposed ill,
// d unexposed not ill; n1 = a + b, n0 = c + d, m1 = a + c, m0 = b + d,
// N = a + b + c + d. An empty stratum adds nothing.

#include "numeric/estimate.h"

class MantelHaenszelRisk {
 public:
  void Add(long double a, long double b, long double c, long double d);

  // RRmh = sum(a n0 / N) / sum(c n1 / N), computed when the denominator is > 0.
  Estimate Ratio() const;
  // (sum a - sum n1 m1 / N)^2 / sum(n1 n0 m1 m0 / (N^2 (N - 1))), computed
  // into `chi` when the variance is > 0.
  bool ChiSquare(long double& chi) const;
  // RRmh with Miettinen's test-based limits.
  Estimate TestBased(long double z) const;
  // RRmh with the limits exp(ln RRmh -+ z sqrt(v)),
  // v = sum((n1 n0 m1 - a c N) / N^2) / (sum(a n0 / N) sum(c n1 / N)).
  Estimate GreenlandRobins(long double z) const;

 private:
  long double numerator_ = 0, denominator_ = 0;    // sum a n0/N, sum c n1/N
  long double observed_ = 0, expected_ = 0, variance_ = 0;
  long double gr_ = 0;                             // sum (n1 n0 m1 - a c N)/N^2
};
