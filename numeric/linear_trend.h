#pragma once
// Chi-square tests of a dose-response table: k ordered levels with score
// xi, ai subjects with the outcome among ni.
//
// With N = sum ni, A = sum ai, x = sum ni xi / N, p = A / N, pi = ai / ni:
//   association  sum ni (pi - p)^2 / (p (1 - p)),            k - 1 df;
//   slope b      sum ni (pi - p)(xi - x) / sum ni (xi - x)^2;
//   trend        b^2 sum ni (xi - x)^2 / (p (1 - p)),         1 df;
//   departure    association - trend (never below 0),         k - 2 df.
// The trend chi-square is Armitage's test for a linear trend in
// proportions (Armitage, Biometrics 11 (1955) 375-386; Cochran, Biometrics
// 10 (1954) 417-451), with the variance p (1 - p) taken over N. Mantel's
// extension of the Mantel-Haenszel test to ordered levels (Mantel, JASA 58
// (1963) 690-700) takes it over N - 1: trend (N - 1) / N.

#include <span>

#include "numeric/status.h"

struct LinearTrendResult {
  long double Association = 0, Trend = 0, Departure = 0, Slope = 0;
  long double MantelTrend = 0;  // trend (N - 1) / N
};

// The refusals, in the order they are checked; the first that holds ends
// the call with nothing written.
inline constexpr NumericStatus kTrendEmptyLevel = 1;    // some ni = 0
inline constexpr NumericStatus kTrendNoVariation = 4;   // p (1 - p) = 0: none or all with the outcome
inline constexpr NumericStatus kTrendEqualScores = 2;   // every score the same

// `scores`, `cases` and `totals` have one entry per level (k >= 2); cases
// and totals are counts with 0 <= ai <= ni.
NumericStatus LinearTrend(std::span<const long double> scores, std::span<const long double> cases,
                          std::span<const long double> totals, LinearTrendResult& result);
