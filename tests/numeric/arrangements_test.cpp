/*
 * Checks counts of ordered and unordered selections against reference values, through the `exact`
 * flag, the integer `value` and `log10`. One table holds cases around the 10^18 bound on exact
 * counts, the other holds cases where only the logarithm is compared. A zero reference there means
 * that no number is compared. Selections that cannot exist must come back as an exact zero.
 */
#include "numeric/arrangements.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A zero in `permutations` means the count must be reported as not exact, and its value is then
// left unchecked. `combinations` has no such marker: each row expects an exact one.
struct ExactCase {
  std::int64_t n, x;
  std::uint64_t permutations, combinations;
};

// Python 3.11 math.perm and math.comb.
const ExactCase kExact[] = {
    {5, 2, 20, 10},
    {5, 0, 1, 1},
    {0, 0, 1, 1},
    {19, 19, 121645100408832000ULL, 1},
    {20, 20, 0, 1},  // 20! = 2.4e18
    {1000, 3, 997002000, 166167000},
    {60, 30, 0, 118264581564861424ULL},   // C within 10^18, P far beyond
    {999999, 1, 999999, 999999},
    {999999, 999998, 0, 999999},
};

struct LogCase {
  std::int64_t n, x;
  long double permutations_log10, combinations_log10;
};

// mpmath 1.3 (40 digits): (loggamma(n+1) - loggamma(n-x+1)) / ln 10 and the
// same less loggamma(x+1).
const LogCase kLogs[] = {
    {170, 170, 306.86078199482832L, 0},
    {999999, 500000, 0, 301026.59657393844L},
    {999999, 999999, 5565702.9171867185L, 0},
    {1000, 500, 1433.5182356869983L, 299.43182715186374L},
};

}  // namespace

TEST(Arrangements, ExactWithinTenToTheEighteen) {
  for (const ExactCase& c : kExact) {
    const LargeCount p = Permutations(c.n, c.x);
    const LargeCount k = Combinations(c.n, c.x);
    if (c.permutations != 0) {
      EXPECT_TRUE(p.exact) << c.n << " " << c.x;
      EXPECT_EQ(p.value, c.permutations) << c.n << " " << c.x;
    } else {
      EXPECT_FALSE(p.exact) << c.n << " " << c.x;
    }
    EXPECT_TRUE(k.exact) << c.n << " " << c.x;
    EXPECT_EQ(k.value, c.combinations) << c.n << " " << c.x;
    EXPECT_NEAR(static_cast<double>(k.log10), std::log10(static_cast<double>(c.combinations)), 1e-9);
  }
  // C(62, 31) = 4.65e17 but C(64, 32) = 1.83e18.
  EXPECT_TRUE(Combinations(62, 31).exact);
  EXPECT_FALSE(Combinations(64, 32).exact);
}

TEST(Arrangements, LogarithmsOfHugeCounts) {
  for (const LogCase& c : kLogs) {
    // Zero skips the check. C(170, 170) = 1 has logarithm 0, for which the relative tolerance
    // 1e-12 x 0 would leave no room for rounding.
    if (c.permutations_log10 != 0) {
      EXPECT_NEAR(static_cast<double>(Permutations(c.n, c.x).log10), static_cast<double>(c.permutations_log10),
                  1e-12 * static_cast<double>(c.permutations_log10))
          << c.n << " " << c.x;
    }
    if (c.combinations_log10 != 0) {
      EXPECT_NEAR(static_cast<double>(Combinations(c.n, c.x).log10), static_cast<double>(c.combinations_log10),
                  1e-12 * static_cast<double>(c.combinations_log10))
          << c.n << " " << c.x;
    }
  }
}

TEST(Arrangements, ChoosingMoreThanThereAreGivesZero) {
  for (auto count : {Permutations(3, 4), Combinations(3, 4), Permutations(3, -1), Combinations(-1, 0)}) {
    EXPECT_TRUE(count.exact);
    EXPECT_EQ(count.value, 0u);
    // The logarithm of a zero count is minus infinity. The sign is tested too because isinf also
    // accepts plus infinity.
    EXPECT_TRUE(std::isinf(count.log10) && count.log10 < 0);
  }
}
