#pragma once
// The exact conditional test of equal rates across person-time strata:
// given each stratum's cases n = a + c, its exposed cases a are binomial
// (n, pt1 / (pt1 + pt0)) when the rate ratio is 1, and the test refers
// T = sum a to the distribution of that sum of independent binomials, the
// product of their probability polynomials (Breslow and Day, Statistical
// Methods in Cancer Research II (1987), 3.3; Rothman and Greenland, Modern
// Epidemiology, 2nd ed. (1998), chapter 15). The tails and the two-sided
// probability are those of numeric/exact_conditional_test.h: one-sided the
// smaller of P(T <= TObs) and P(T >= TObs), two-sided the sum over the
// values no more probable than TObs (relative slack 1e-7).
//
// Stratum: a cases in pt1 exposed person-time, c in pt0 unexposed, counts
// whole and >= 0; a stratum without person-time on either side, or without
// cases, fixes its part of T and is left out.

#include <span>

#include "numeric/contingency_exact.h"
#include "numeric/exact_conditional_test.h"
#include "numeric/status.h"

struct RateStratum {
  long double a = 0, pt1 = 0, c = 0, pt0 = 0;
};

// Terms below 1e-1000 of the largest are dropped from each stratum's
// polynomial and from the product as it is formed: what they hold is far
// below any probability a report prints, and without them the product of
// strata of thousands of cases takes a fraction of the work. First the
// terms far below the observed one (by the normal approximation) are
// dropped too, and the product formed again with the 1e-1000 floor only
// when the observed term does not stand clear of them. The most
// multiply-adds the product may take (a few seconds): beyond it the test
// is refused rather than left running.
inline constexpr long double kExactRateLogFloor = -2302.585093L;  // ln 1e-1000
inline constexpr long double kExactRateMostWork = 2e9L;

// kMainNotComputed (result untouched) when no stratum is left, a count is
// not whole, the work would pass kExactRateMostWork, the product runs past
// `limits.time` (the program's exact-test limits unless named: a fuzz
// target's are tight), or the observed sum lies where the terms were
// dropped (a probability below about 1e-990).
NumericStatus ExactRateTest(std::span<const RateStratum> strata, ExactConditionalTest& result,
                            const ExactLimits& limits = CurrentExactLimits());
