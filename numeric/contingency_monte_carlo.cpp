/*
 * Estimates the exact independence p of a table by simulation and, separately, tests for a linear
 * trend across ordered categories. The simulation sums the log factorials of the observed cells,
 * then fills random tables with the same margins through Hypergeometric and counts those whose sum
 * is about as large or larger. All replicates share one random stream, so the order of the draws
 * decides the result. Both tests write `result` only after their checks have passed.
 */
#include "numeric/contingency_monte_carlo.h"

#include <cmath>
#include <vector>

#include "numeric/distributions.h"
#include "numeric/log_gamma.h"
#include "numeric/random_draws.h"

namespace {

long double LogFactorial(std::int64_t k) { return LogGamma(static_cast<long double>(k) + 1); }

// A uniform number in [0, 1) with 64 random bits.
long double Uniform(UniformDraws& draws) {
  return static_cast<long double>(draws.Below(1ULL << 62)) / static_cast<long double>(1ULL << 62);
}

// One draw of the hypergeometric count of successes among `n` drawn from
// `total` of which `successes` are successes, by inversion from the mode
// outward (the terms fall on both sides of it, so the walk is short).
std::int64_t Hypergeometric(std::int64_t total, std::int64_t successes, std::int64_t n, UniformDraws& draws) {
  const std::int64_t failures = total - successes;
  // With total 10, successes 7 and n 5 there are 3 failures, so at least 2 successes must be drawn
  // and at most 5.
  const std::int64_t lo = std::max<std::int64_t>(0, n - failures), hi = std::min(n, successes);
  // A forced count, as for an emptied row or a column already filled, returns without using a
  // random number.
  if (lo == hi) return lo;
  std::int64_t mode = static_cast<std::int64_t>(
      std::floor((static_cast<long double>(n) + 1) * (successes + 1) / (static_cast<long double>(total) + 2)));
  mode = std::clamp(mode, lo, hi);
  // Log of the hypergeometric probability; factorials of large totals would overflow if multiplied
  // out.
  const auto log_term = [&](std::int64_t j) {
    return LogFactorial(successes) - LogFactorial(j) - LogFactorial(successes - j) + LogFactorial(failures) -
           LogFactorial(n - j) - LogFactorial(failures - n + j) -
           (LogFactorial(total) - LogFactorial(n) - LogFactorial(total - n));
  };
  long double u = Uniform(draws);
  const long double at_mode = std::exp(log_term(mode));
  u -= at_mode;
  if (u <= 0) return mode;
  std::int64_t down = mode, up = mode;
  long double term_down = at_mode, term_up = at_mode;
  while (down > lo || up < hi) {
    if (up < hi) {
      // Ratio of neighbouring terms, which spares new log factorials: in the example above, going
      // from 4 to 5 multiplies by 3 * 1 / (5 * 3) = 0.2.
      term_up *= static_cast<long double>(successes - up) * (n - up) /
                 (static_cast<long double>(up + 1) * (failures - n + up + 1));
      ++up;
      u -= term_up;
      if (u <= 0) return up;
    }
    if (down > lo) {
      term_down *= static_cast<long double>(down) * (failures - n + down) /
                   (static_cast<long double>(successes - down + 1) * (n - down + 1));
      --down;
      u -= term_down;
      if (u <= 0) return down;
    }
  }
  return mode;  // rounding left a sliver of u: the most probable count
}

}  // namespace

NumericStatus MonteCarloExact(std::span<const std::int32_t> counts, int rows, int cols, std::uint32_t seed,
                              std::int64_t replicates, const std::function<bool(long double)>& progress,
                              MonteCarloResult& result) {
  if (rows < 2 || cols < 2 || rows > 6 || cols > 6 || counts.size() < static_cast<std::size_t>(rows * cols) ||
      replicates < 1)
    return kMainNotComputed;
  std::vector<std::int64_t> row_total(rows, 0), col_total(cols, 0);
  long double observed = 0;  // sum of ln x!, larger for a less probable table
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const std::int32_t x = counts[r * cols + c];
      if (x < 0) return kMainNotComputed;
      row_total[r] += x;
      col_total[c] += x;
      observed += LogFactorial(x);
    }
  std::int64_t total = 0;
  for (std::int64_t t : row_total) {
    if (t == 0) return kMainNotComputed;
    total += t;
  }
  if (total > kMonteCarloMaxTotal) return kMainNotComputed;
  for (std::int64_t t : col_total)
    if (t == 0) return kMainNotComputed;
  // The slack keeps tables that tie with the observed one counted despite rounding: a sum of 20
  // gives a bound of 19.999998.
  const long double bound = observed - 1e-7L * std::fabs(observed);

  UniformDraws draws(seed);
  std::int64_t extreme = 0;
  std::vector<std::int64_t> left(rows);
  for (std::int64_t b = 0; b < replicates; ++b) {
    if (b % 500 == 0 && !progress(static_cast<long double>(b) / replicates)) return kMainNotComputed;
    left = row_total;
    long double statistic = 0;
    for (int c = 0; c + 1 < cols; ++c) {
      std::int64_t column_left = col_total[c], pool = 0;
      for (int r = 0; r < rows; ++r) pool += left[r];
      for (int r = 0; r + 1 < rows; ++r) {
        // `pool` now holds only the rows below r, so adding left[r] back gives the places still
        // open to this column from row r down.
        pool -= left[r];
        const std::int64_t x = Hypergeometric(pool + left[r], left[r], column_left, draws);
        statistic += LogFactorial(x);
        left[r] -= x;
        column_left -= x;
      }
      // The last row takes the rest of the column, and after the loop the last column takes what
      // each row has left, so neither needs a draw.
      statistic += LogFactorial(column_left);
      left[rows - 1] -= column_left;
    }
    for (int r = 0; r < rows; ++r) statistic += LogFactorial(left[r]);
    // With fixed margins a probability depends on the cells only through this sum, and a larger
    // sum means a less probable table.
    if (statistic >= bound) ++extreme;
  }
  // Counting the observed table itself keeps p above 0: 4 extreme tables in 99 replicates give
  // 5/100 = 0.05.
  result.p = (1.0L + extreme) / (replicates + 1.0L);
  result.se = std::sqrt(result.p * (1 - result.p) / replicates);
  result.replicates = replicates;
  result.seed = seed;
  return kComputed;
}

// Gathers weighted sums in one pass and takes the correlation from them. `counts` must hold rows *
// cols entries. For the table 3 1 / 1 3, cuu = cvv = 2 and cuv = 1, so r = 0.5 and m2 = 7 * 0.25 =
// 1.75.
NumericStatus LinearByLinear(std::span<const std::int32_t> counts, int rows, int cols,
                             LinearAssociationResult& result) {
  long double n = 0, su = 0, sv = 0, suu = 0, svv = 0, suv = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const long double x = counts[r * cols + c], u = r + 1, v = c + 1;
      n += x;
      su += x * u;
      sv += x * v;
      suu += x * u * u;
      svv += x * v * v;
      suv += x * u * v;
    }
  if (n < 2) return kMainNotComputed;
  const long double cuu = suu - su * su / n, cvv = svv - sv * sv / n, cuv = suv - su * sv / n;
  // Written as negations so that a NaN is refused too, before the division below.
  if (!(cuu > 0) || !(cvv > 0)) return kMainNotComputed;
  result.correlation = cuv / std::sqrt(cuu * cvv);
  result.m2 = (n - 1) * result.correlation * result.correlation;
  ChiSquareProb(result.m2, 1, result.p);
  return kComputed;
}
