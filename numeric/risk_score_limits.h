#pragma once
// Score limits of the comparison of two risks, x1 of n1 exposed and x2 of
// n2 unexposed, at the two-sided normal deviate z:
//
//   NewcombeDifference: the hybrid score interval of p1 - p2 (Newcombe,
//     Statistics in Medicine 17 (1998) 873-890, method 10): each risk's
//     Wilson limits l, u combined as
//       p1 - p2 - sqrt((p1 - l1)^2 + (u2 - p2)^2),
//       p1 - p2 + sqrt((u1 - p1)^2 + (p2 - l2)^2).
//   KoopmanRatio: the score interval of p1 / p2 (Koopman, Biometrics 40
//     (1984) 513-517): the ratios theta at which Pearson's chi-square of the
//     table, its cells fitted by maximum likelihood under p1 = theta p2,
//     equals z^2. The fitted p2 is the smaller root of
//       N theta p^2 - (n1 theta + x1 + n2 + x2 theta) p + x1 + x2 = 0
//     (Miettinen and Nurminen, Statistics in Medicine 4 (1985) 213-226).
//     Each limit is bracketed on ln theta and found by Brent's method.
//
// Both need n1, n2 >= 1 and 0 <= x <= n in each group; otherwise nothing is
// computed. The ratio needs a case (x1 + x2 >= 1) as well; its lower limit
// is 0 when x1 = 0, and its value and upper limit are `infinity` when
// x2 = 0. A fitted risk of 1 (every subject of a group ill) fits that
// group's cells exactly and the other group's alone is compared.

#include <cstdint>

#include "numeric/estimate.h"

Estimate NewcombeDifference(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2, long double z);

// The ratio's value, or `infinity` when x2 = 0 (computed then, as the limits
// are); Estimate::computed false for the refusals above.
Estimate KoopmanRatio(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2, long double z,
                      long double infinity);

// Pearson's chi-square of the table fitted under the ratio theta > 0, the
// statistic KoopmanRatio inverts.
long double KoopmanStatistic(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2, long double theta);
