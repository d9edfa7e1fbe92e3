#pragma once
// The exact conditional test of no association across two-by-two strata:
// the distribution of T, the sum of the strata's top-left cells, given
// every stratum's margins, at a common odds ratio of 1 (Mantel, JASA 58
// (1963) 690-700; Breslow and Day, Statistical Methods in Cancer Research I
// (1980), 4.4), read from a built ExactOddsRatio:
//
//   less = P(T <= TObs),  greater = P(T >= TObs),
//   two-sided = the sum of P(T = t) over every t no more probable than TObs,
//
// the observed probability given a relative slack of 1e-7 so that values
// equal to it in exact arithmetic count (as R's mantelhaen.test with
// exact = TRUE). Each tail is summed from its own terms.

#include "numeric/exact_odds_ratio.h"
#include "numeric/status.h"

struct ExactConditionalTest {
  long double less = 0, greater = 0, two_sided = 0;
  long double one_sided() const { return less < greater ? less : greater; }
};

// `exact` checked and built. kMainNotComputed (result untouched) when its
// distribution is empty.
NumericStatus ExactConditionalTestOf(const ExactOddsRatio& exact, ExactConditionalTest& result);
