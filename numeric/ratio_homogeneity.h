#pragma once
// Homogeneity of ratios across strata: the inverse-variance chi-square
// Q = sum w (ln r - ln r_w)^2, w = 1 / var(ln r), ln r_w = sum w ln r / sum w,
// with one degree of freedom fewer than the strata it holds (Woolf, Ann Hum
// Genet 19 (1955) 251-253; Rothman and Greenland, Modern Epidemiology, 2nd
// ed. (1998), chapter 15). A large Q says the strata do not share one ratio,
// and a summary ratio over them hides the difference.

#include <vector>

class RatioHomogeneity {
 public:
  // A stratum's ratio and the variance of its logarithm; ignored unless both
  // are > 0 and finite (a stratum without its ratio's limits tells nothing).
  void Add(long double ratio, long double log_variance);
  // Strata held.
  int Count() const { return static_cast<int>(log_ratios_.size()); }
  // Q into `chi` and Count() - 1 into `df`, when at least two strata are held.
  bool ChiSquare(long double& chi, int& df) const;

 private:
  std::vector<long double> log_ratios_, weights_;
};
