#pragma once
// The Mantel-Haenszel summary rate difference of person-time strata and its
// variance (Greenland and Robins, Biometrics 41 (1985) 55-68; Rothman and
// Greenland, Modern Epidemiology, 2nd ed. (1998), chapter 15):
//
//   IDmh = sum((a pt0 - c pt1) / T) / W,   W = sum(pt1 pt0 / T),
//   var  = sum((pt1 pt0 / T)^2 (a / pt1^2 + c / pt0^2)) / W^2,
//
// limits IDmh -+ z sqrt(var). Stratum: a cases in pt1 exposed person-time,
// c cases in pt0 unexposed person-time, T = pt1 + pt0; a stratum without
// person-time on either side adds nothing.

#include "numeric/estimate.h"

class MantelHaenszelRateDifference {
 public:
  void Add(long double a, long double pt1, long double c, long double pt0);
  // The difference per unit of person-time with its limits; not computed
  // when no stratum has person-time on both sides.
  Estimate Limits(long double z) const;

 private:
  long double numerator_ = 0, weight_ = 0, variance_ = 0;
};
