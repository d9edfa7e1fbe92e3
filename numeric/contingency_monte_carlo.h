#pragma once
// Two tests of an R x C table of counts beyond the chi-square and the exact
// network: a Monte Carlo estimate of the exact (Freeman-Halton) p for
// tables past the network's budget, and the linear-by-linear association
// test for ordered categories.

#include <cstdint>
#include <functional>
#include <span>

#include "numeric/status.h"

struct MonteCarloResult {
  long double p = 1;   // (1 + tables no more probable than the observed) / (B + 1)
  long double se = 0;  // sqrt(p (1 - p) / B)
  std::int64_t replicates = 0;
  std::uint32_t seed = 0;
};

inline constexpr std::int64_t kMonteCarloReplicates = 10000;
// A draw walks about a standard deviation from the mode per cell: past this
// many subjects a report would wait for seconds.
inline constexpr std::int64_t kMonteCarloMaxTotal = 100000;
inline constexpr std::uint32_t kMonteCarloSeed = 20270104;

// `replicates` tables drawn at random with the observed margins, each cell
// column by column from the hypergeometric distribution of what the row
// totals still hold (the conditional distribution of the exact test, as
// R's r2dtable; W. M. Patefield, Algorithm AS 159, Applied Statistics 30
// (1981) 91-97); a table counts when its probability is within a relative
// 1e-7 of the observed one or below, as FreemanHaltonExact's ties. The p is
// that of R's fisher.test(simulate.p.value = TRUE). The same seed gives the
// same tables. `counts` as FreemanHaltonExact (2..6 rows and columns, no
// empty margin, a total up to kMonteCarloMaxTotal); kMainNotComputed
// otherwise. `progress` (share done)
// returning false stops with kMainNotComputed; `result` is then untouched.
NumericStatus MonteCarloExact(std::span<const std::int32_t> counts, int rows, int cols, std::uint32_t seed,
                              std::int64_t replicates, const std::function<bool(long double)>& progress,
                              MonteCarloResult& result);

struct LinearAssociationResult {
  long double correlation = 0;  // Pearson's r of the row and column scores
  long double m2 = 0;           // (N - 1) r^2
  long double p = 1;            // P(chi-square 1 df >= m2)
};

// The linear-by-linear association test with scores 1, 2, ... for the rows
// and the columns (Agresti, An Introduction to Categorical Data Analysis,
// 2nd ed. (2007), 2.5.1; Mantel, JASA 58 (1963) 690-700). kMainNotComputed
// when N < 2 or a score has no spread (one row or column holds everything).
NumericStatus LinearByLinear(std::span<const std::int32_t> counts, int rows, int cols,
                             LinearAssociationResult& result);
