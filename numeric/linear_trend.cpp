/*
 * Two passes over the levels give all the statistics: the first finds the overall proportion and
 * mean score, the second sums squares and products about them.
 */
#include "numeric/linear_trend.h"

#include <cstddef>

NumericStatus LinearTrend(std::span<const long double> scores, std::span<const long double> cases,
                          std::span<const long double> totals, LinearTrendResult& result) {
  long double n = 0, a = 0, nx = 0;
  for (std::size_t i = 0; i < totals.size(); ++i) {
    // The second pass divides by totals[i], so an empty level has to end the call here.
    if (totals[i] <= 0) return kTrendEmptyLevel;
    n += totals[i];
    a += cases[i];
    nx += totals[i] * scores[i];
  }
  const long double p = a / n, mean = nx / n;
  const long double variance = p * (1 - p);
  if (variance <= 0) return kTrendNoVariation;
  long double sxx = 0, sxy = 0, spread = 0;
  for (std::size_t i = 0; i < totals.size(); ++i) {
    const long double dx = scores[i] - mean, dp = cases[i] / totals[i] - p;
    sxx += totals[i] * dx * dx;
    sxy += totals[i] * dp * dx;
    spread += totals[i] * dp * dp;
  }
  if (sxx <= 0) return kTrendEqualScores;
  // Scores 0, 1, 2 with 2, 5, 8 cases of 10 each: variance 0.25, spread 1.8, association 7.2;
  // slope 6 / 20 = 0.3, trend 7.2, departure 0.
  result.Association = spread / variance;
  result.Slope = sxy / sxx;
  result.Trend = result.Slope * result.Slope * sxx / variance;
  // Both sums hold the same rounding; their difference may fall a hair
  // below 0 where the proportions lie on a line.
  const long double departure = result.Association - result.Trend;
  result.Departure = departure > 0 ? departure : 0;
  result.MantelTrend = result.Trend * (n - 1) / n;
  return kComputed;
}
