#pragma once
// The Mantel-Haenszel summary rate ratio of person-time strata, its
// chi-square given the cases of each stratum (Rothman and Greenland, Modern
// Epidemiology, 2nd ed. (1998), chapter 15) and the variance of its
// logarithm (Greenland and Robins, Biometrics 41 (1985) 55-68).
//
// Stratum: a cases in pt1 exposed person-time, c cases in pt0 unexposed
// person-time; T = pt1 + pt0. A stratum without person-time on either side
// adds nothing.

#include "numeric/estimate.h"

class MantelHaenszelRate {
 public:
  void Add(long double a, long double pt1, long double c, long double pt0);

  // IRmh = sum(a pt0 / T) / sum(c pt1 / T), computed when the denominator is > 0.
  Estimate Ratio() const;
  // (sum a - sum (a + c) pt1 / T)^2 / sum((a + c) pt1 pt0 / T^2), computed
  // into `chi` when the variance is > 0.
  bool ChiSquare(long double& chi) const;
  // IRmh with Miettinen's test-based limits.
  Estimate TestBased(long double z) const;
  // IRmh with the limits exp(ln IRmh -+ z sqrt(v)),
  // v = sum((a + c) pt1 pt0 / T^2) / (sum(a pt0 / T) sum(c pt1 / T)).
  Estimate GreenlandRobins(long double z) const;

 private:
  long double numerator_ = 0, denominator_ = 0;  // sum a pt0/T, sum c pt1/T
  long double observed_ = 0, expected_ = 0, variance_ = 0;
};
