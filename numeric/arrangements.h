#pragma once
// Counts of arrangements: permutations P(n, x) = n! / (n - x)! and
// combinations C(n, x) = n! / (x! (n - x)!). Both are formed in logarithms,
// so any n reaches a result at once (999999! has over five million digits),
// and exactly in integers while the count stays within 10^18, where the
// logarithm alone would lose the last digits.

#include <cstdint>

// A count too large for a fixed-point number: its common logarithm always,
// and its exact value when it is at most kExactLimit.
struct LargeCount {
  long double log10 = 0;
  bool exact = false;
  std::uint64_t value = 0;  // when exact
};

inline constexpr std::uint64_t kExactLimit = 1'000'000'000'000'000'000ULL;  // 10^18

// For 0 <= x <= n; other arguments give the count 0 (log10 of -infinity,
// exact).
LargeCount Permutations(std::int64_t n, std::int64_t x);
LargeCount Combinations(std::int64_t n, std::int64_t x);
