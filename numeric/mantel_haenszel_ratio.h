#pragma once
// What the Mantel-Haenszel summary risk and rate ratios share: the ratio of
// two sums of stratum terms, its chi-square (observed minus expected cases,
// squared, over the variance) and its limits, test-based or from the
// variance of its logarithm (Greenland and Robins, Biometrics 41 (1985)
// 55-68). Each ratio's own Add turns a stratum into these terms.

#include "numeric/estimate.h"

class MantelHaenszelRatio {
 public:
  // sum(numerator) / sum(denominator), computed when the denominator is > 0.
  Estimate Ratio() const;
  // (sum observed - sum expected)^2 / sum(variance), computed into `chi`
  // when the variance is > 0.
  bool ChiSquare(long double& chi) const;
  // The ratio with Miettinen's test-based limits.
  Estimate TestBased(long double z) const;
  // The ratio with the limits exp(ln ratio -+ z sqrt(v)),
  // v = sum(log_variance) / (sum(numerator) sum(denominator)).
  Estimate GreenlandRobins(long double z) const;

 protected:
  struct Terms {
    long double numerator, denominator, observed, expected, variance, log_variance;
  };
  void AddTerms(const Terms& terms);

 private:
  long double numerator_ = 0, denominator_ = 0;
  long double observed_ = 0, expected_ = 0, variance_ = 0;
  long double log_variance_ = 0;
};
