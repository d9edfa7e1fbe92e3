#pragma once
// The Mantel-Haenszel summary rate ratio of person-time strata, its
// chi-square given the cases of each stratum (Rothman and Greenland, Modern
// Epidemiology, 2nd ed. (1998), chapter 15) and the variance of its
// logarithm (Greenland and Robins, Biometrics 41 (1985) 55-68).
//
// Stratum: a cases in pt1 exposed person-time, c cases in pt0 unexposed
// person-time; T = pt1 + pt0. A stratum without person-time on either side
// adds nothing.
//
// IRmh = sum(a pt0 / T) / sum(c pt1 / T); the chi-square is
// (sum a - sum (a + c) pt1 / T)^2 / sum((a + c) pt1 pt0 / T^2), and the
// variance of ln IRmh v = sum((a + c) pt1 pt0 / T^2) / (sum(a pt0 / T)
// sum(c pt1 / T)).

#include "numeric/mantel_haenszel_ratio.h"

class MantelHaenszelRate : public MantelHaenszelRatio {
 public:
  void Add(long double a, long double pt1, long double c, long double pt0);
};
