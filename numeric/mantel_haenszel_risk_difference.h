#pragma once
// The Mantel-Haenszel summary risk difference of cohort strata,
//   RDmh = sum((a n0 - c n1) / N) / sum(n1 n0 / N),
// with two variances: Greenland and Robins's (Biometrics 41 (1985) 55-68,
// valid when the strata are large),
//   sum((a b n0^3 + c d n1^3) / (n1 n0 N^2)) / W^2,
// and Sato's (Biometrics 45 (1989) 1323-1324, valid both for large strata
// and for many sparse ones),
//   (RDmh P + Q) / W^2,  P = sum((n1^2 c - n0^2 a + n1 n0 (n0 - n1) / 2) / N^2),
//                        Q = sum((a (n0 - c) + c (n1 - a)) / (2 N)),
// W = sum(n1 n0 / N). Limits RDmh -+ z sqrt(variance).
//
// Stratum cells: a exposed ill, b exposed not ill, c unexposed ill,
// d unexposed not ill, each >= 0; n1 = a + b, n0 = c + d, N = n1 + n0. A
// stratum without exposed or without unexposed subjects has no weight and
// adds nothing to any sum.

#include "numeric/estimate.h"

class MantelHaenszelRiskDifference {
 public:
  void Add(long double a, long double b, long double c, long double d);
  // The difference (as a proportion) with the limits of either variance;
  // not computed when no stratum has weight, no limits when the variance
  // is negative (Sato's can be, in degenerate tables).
  Estimate GreenlandRobins(long double z) const;
  Estimate Sato(long double z) const;

 private:
  Estimate WithVariance(long double variance, long double z) const;
  long double numerator_ = 0, weight_ = 0;
  long double gr_ = 0, sato_p_ = 0, sato_q_ = 0;
};
