/*
 * Turns group summaries (size, mean, variance) into an F ratio, Welch's t and Bartlett's
 * chi-square, each with its probability. The three functions share no state: each gathers its sums
 * in locals, returns kMainNotComputed before writing to the result when a divisor or logarithm
 * would break down, and only then fills the result.
 */
#include "numeric/group_means.h"

#include <cmath>

#include "numeric/distributions.h"
#include "numeric/t_distribution.h"

NumericStatus OneWayAnova(std::span<const GroupSummary> groups, AnovaResult& result) {
  const long k = static_cast<long>(groups.size());
  long double n = 0, total = 0, within = 0;
  for (const GroupSummary& g : groups) {
    n += g.n;
    total += g.n * g.mean;
    within += (g.n - 1) * g.variance;
  }
  if (k < 2 || n <= k || within <= 0) return kMainNotComputed;
  const long double grand = total / n;
  long double between = 0;
  // Two groups of 2 with means 1 and 3 and variances 1 give grand mean 2 and between 2 + 2 = 4 on
  // 1 df; within is 2 on 2 df, so F = 4.
  for (const GroupSummary& g : groups) between += g.n * (g.mean - grand) * (g.mean - grand);
  result.df1 = k - 1;
  result.df2 = static_cast<long>(n) - k;
  result.between = between / result.df1;
  result.within = within / result.df2;
  result.f = result.between / result.within;
  result.p = FProb(result.f, result.df1, result.df2);
  return kComputed;
}

NumericStatus WelchTest(const GroupSummary& first, const GroupSummary& second, WelchResult& result) {
  if (first.n < 2 || second.n < 2) return kMainNotComputed;
  const long double a = first.variance / first.n, b = second.variance / second.n;
  const long double s = a + b;
  if (s <= 0) return kMainNotComputed;
  result.t = std::fabs(first.mean - second.mean) / std::sqrt(s);
  // Lies between the smaller n - 1 and n1 + n2 - 2; two groups of 5 with equal variances reach the
  // upper end, 8.
  result.df = s * s / (a * a / (first.n - 1) + b * b / (second.n - 1));
  result.p = FProb(result.t * result.t, 1, static_cast<long>(result.df));
  result.p_fractional = StudentTTwoSided(result.t, result.df);
  return kComputed;
}

NumericStatus BartlettTest(std::span<const GroupSummary> groups, BartlettResult& result) {
  const long k = static_cast<long>(groups.size());
  long double n = 0, pooled = 0, logs = 0, inverses = 0;
  for (const GroupSummary& g : groups) {
    if (g.n < 2 || g.variance <= 0) return kMainNotComputed;
    n += g.n;
    pooled += (g.n - 1) * g.variance;
    logs += (g.n - 1) * std::log(g.variance);
    inverses += 1 / (g.n - 1);
  }
  if (k < 2) return kMainNotComputed;
  const long double residual = n - k;
  const long double statistic = residual * std::log(pooled / residual) - logs;
  // Two groups of 5 give 1 + (0.5 - 0.125) / 3 = 1.125.
  const long double correction = 1 + (inverses - 1 / residual) / (3 * (k - 1));
  result.chi_square = statistic / correction;
  if (result.chi_square < 0) result.chi_square = 0;  // equal variances, rounding only
  result.df = k - 1;
  ChiSquareProb(result.chi_square, result.df, result.p);
  return kComputed;
}
