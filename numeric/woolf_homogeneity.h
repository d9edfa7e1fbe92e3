#pragma once
// Woolf's test of homogeneity of the odds ratios of two-by-two strata (Ann
// Hum Genet 19 (1955) 251-253): the inverse-variance chi-square of the
// stratum log odds ratios, Q = sum w (ln OR - ln OR_w)^2, w = 1 / var(ln OR),
// with one degree of freedom fewer than the strata. Half is added to every
// cell of every stratum (Haldane, Ann Hum Genet 20 (1956) 309-311), so that
// a stratum with a zero cell still counts:
//   ln OR = ln((a + 1/2)(d + 1/2) / ((b + 1/2)(c + 1/2))),
//   var = 1/(a + 1/2) + 1/(b + 1/2) + 1/(c + 1/2) + 1/(d + 1/2).
// An empty stratum (N = 0) tells nothing and is left out.

#include <span>

#include "numeric/mantel_haenszel_odds.h"  // OddsStratum, HomogeneityTest
#include "numeric/status.h"

// Into `test`: Q, its degrees of freedom and its upper-tail probability.
// kMainNotComputed (and `test` as it was) with fewer than two strata.
NumericStatus WoolfOddsHomogeneity(std::span<const OddsStratum> strata, HomogeneityTest& test);
