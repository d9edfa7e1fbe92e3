#pragma once
// Odds ratios and tests of matched case-control sets.

#include <cstdint>

#include "numeric/status.h"

// McNemar's chi-square with continuity correction on the discordant pairs:
// (|B - C| - 1)^2 / (B + C). kMainNotComputed when B + C = 0.
NumericStatus McNemarChi(long double b, long double c, long double& chi);

// 1:1 pairs: B pairs with the case exposed and the control not, C the
// reverse. OR := B/C when C is not 0 (otherwise left as it was); Chi :=
// McNemarChi(B, C). kSecondaryNotComputed when B + C = 0.
NumericStatus MatchedPairsOR(std::int32_t b, std::int32_t c, long double& odds_ratio,
                             long double& chi);

// 1:2 matched sets, the four informative kinds counted by the caller:
// N1 exposed case with one exposed and one unexposed control, N2 exposed
// case with two unexposed controls, N3 unexposed case with two exposed
// controls, N4 unexposed case with one of each.
struct Matched12Result {
  long double OR = 0, Upper = 0, Lower = 0, ZStat = 0;
};
// OR = (N1 + 2 N2)/(N4 + 2 N3); ZStat = (|T| - 1/2) / sqrt(2 (N1+N2+N3+N4))
// with T = N1 + 2 N2 - 2 N3 - N4, whose square the caller refers to the
// chi-square with one degree of freedom; the correction comes off |T|, so
// mirrored data (N1, N2, N3, N4 read as N4, N3, N2, N1) give the same ZStat. Upper and Lower are the test-based
// limits OR^(1 +- Z/ZStat), Upper the upper one on both sides of 1. When
// T = 0 or OR = 0 (N1 = N2 = 0) there are no limits and both are set to 0.
// kMainNotComputed when N3 + N4 <= 0, nothing written.
NumericStatus Matched12OR(std::int32_t n1, std::int32_t n2, std::int32_t n3, std::int32_t n4,
                          long double z, Matched12Result& result);
