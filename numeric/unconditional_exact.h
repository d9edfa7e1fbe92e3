#pragma once
// Unconditional exact tests of two independent binomial samples, x1 of n1
// and x2 of n2 (the two groups a study fixes: the exposed and the
// unexposed of a cohort, the cases and the controls of a case-control
// study). Under the null both share a proportion pi, unknown; the p of a
// table is the largest over pi in [0, 1] of the probability of the tables
// at least as extreme,
//   p = sup_pi sum_{(i, j) in R} C(n1, i) C(n2, j) pi^(i+j) (1 - pi)^(N-i-j),
// which is found on a grid even in asin(sqrt(pi)), several points to the
// width of a binomial term, whose highest local maxima are then solved for
// the zero of the slope.
//
// Barnard's test (G. A. Barnard, Biometrika 34 (1947) 123-138), two-sided,
// orders the tables by the pooled Wald statistic
//   T = (i/n1 - j/n2) / sqrt(p (1 - p) (1/n1 + 1/n2)), p = (i + j) / N,
// (0 when i/n1 = j/n2): R = {|T| >= |T_obs|}.
// Boschloo's test (R. D. Boschloo, Statistica Neerlandica 24 (1970) 1-9)
// orders them by Fisher's one-sided p; two-sided it is twice the smaller
// of its two one-sided p's, at most 1. Both as scipy.stats'
// barnard_exact and boschloo_exact, whose tables have the groups as columns.

#include <cstdint>

#include "numeric/status.h"

// Tables of more subjects cost more than a report should wait for
// (n1 n2 statistics, then a sum over N + 1 totals per point of pi).
inline constexpr std::int32_t kUnconditionalMaxTotal = 1000;

struct UnconditionalResult {
  long double statistic = 0;  // T_obs, or Boschloo's Fisher p
  long double p = 1;
};

// 0 <= x1 <= n1, 0 <= x2 <= n2. kMainNotComputed, `result` untouched, when
// a group is empty or n1 + n2 > kUnconditionalMaxTotal.
NumericStatus BarnardTest(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2,
                          UnconditionalResult& result);
NumericStatus BoschlooTest(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2,
                           UnconditionalResult& result);
