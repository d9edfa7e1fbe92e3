#include "numeric/two_means_size.h"

#include <gtest/gtest.h>

// References: the normal-approximation formulas written out in R 4.2. R's
// power.t.test(power = .8, delta = .5)$n = 63.77 (the t test) lies within
// za^2 / 4 of the 62.81 found here; power.t.test(n = 63, delta = .5)$power
// is 79.5% where the normal approximation gives 80.1%.
TEST(TwoMeansSize, MatchesR) {
  struct Case {
    TwoMeans design;
    long double za, zb;
    long double group1, group2;
  };
  static const Case cases[] = {
      {{0.5L, 1, 1, 1}, 1.96L, 0.842L, 63, 63},         // 62.81
      {{-5, 10, 15, 2}, 2.576L, 1.282L, 127, 254},      // 126.52
      {{-2, 5, 5, 1}, 1.96L, 0.842L, 99, 99},           // 98.14: up, not to the nearest
  };
  for (const auto& c : cases) {
    const GroupSizes s = TwoMeansSizes(c.design, c.za, c.zb);
    EXPECT_EQ(s.group1, c.group1) << c.design.difference;
    EXPECT_EQ(s.group2, c.group2) << c.design.difference;
    EXPECT_EQ(s.total, c.group1 + c.group2) << c.design.difference;
  }
}

TEST(TwoMeansPower, MatchesR) {
  struct Case {
    long double n, ratio;
    double percent;
  };
  static const Case cases[] = {{63, 1, 80.1291411921}, {63, 2, 89.9792541566}, {63, 5, 95.182818545}};
  for (const auto& c : cases) {
    const long double zb = TwoMeansPowerDeviate({0.5L, 1, 1, c.ratio}, c.n, 1.96L);
    EXPECT_NEAR(static_cast<double>(PowerPercent(zb)), c.percent, 1e-6) << c.ratio;
  }
}

// The t test's sizes: the smallest n1 whose power reaches pnorm(zb).
// Equal SDs, R 4.2 with pwr 1.3:
//   least <- function(d, r, alpha, zb) { n <- 2; while (r*n < 2) n <- n+1
//     while (pwr.t2n.test(n, r*n, d = d, sig.level = alpha)$power < pnorm(zb))
//       n <- n+1; n }
// (ceiling(power.t.test(delta = 2, sd = 1, power = pnorm(.842), strict =
// TRUE)$n) = 6 too, where the normal approximation gives 4). Unequal SDs,
// Welch's test on Satterthwaite's df, the same search with scipy 1.10:
// stats.nct.sf(tc, df, nc) + stats.nct.cdf(-tc, df, nc).
TEST(TwoMeansTSizes, MatchesPwrAndScipy) {
  struct Case {
    TwoMeans design;
    long double alpha, zb;
    long double group1, group2;
  };
  static const Case cases[] = {
      {{2, 1, 1, 1}, 0.05L, 0.842L, 6, 6},
      {{0.5L, 1, 1, 1}, 0.05L, 0.842L, 64, 64},
      {{-0.5L, 1, 1, 2}, 0.05L, 0.842L, 48, 96},
      {{5, 10, 10, 0.25L}, 0.01L, 1.282L, 301, 76},
      {{1, 1, 1, 1}, 0.001L, 2.326L, 66, 66},
      {{3, 1, 1, 1}, 0.1L, 0.253L, 2, 2},  // the least size of the t test
      {{0.2L, 1, 1, 3}, 0.05L, 1.645L, 434, 1302},
      {{5, 10, 15, 2}, 0.01L, 1.282L, 128, 256},  // Welch from here on
      {{5, 10, 15, 2}, 0.05L, 1.282L, 91, 182},
      {{2, 1, 3, 1}, 0.05L, 0.842L, 22, 22},
      {{1, 2, 0.5L, 0.5L}, 0.05L, 0.842L, 37, 19},
      {{0.3L, 1, 1.2L, 3}, 0.05L, 0.842L, 131, 393},
  };
  for (const auto& c : cases) {
    GroupSizes s;
    ASSERT_EQ(TwoMeansTSizes(c.design, c.alpha, c.zb, s), kComputed) << c.design.difference;
    EXPECT_EQ(s.group1, c.group1) << c.design.difference << " " << c.design.ratio;
    EXPECT_EQ(s.group2, c.group2) << c.design.difference << " " << c.design.ratio;
    EXPECT_EQ(s.total, c.group1 + c.group2) << c.design.difference;
  }
  // A difference too small for any study: not computed, sizes untouched.
  GroupSizes s{7, 7, 14};
  EXPECT_EQ(TwoMeansTSizes({1e-5L, 1, 1, 1}, 0.05L, 0.842L, s), kMainNotComputed);
  EXPECT_EQ(s.group1, 7);
}

// The same references for the power: pwr.t2n.test(n1, n2, d)$power and the
// Welch power of scipy above.
TEST(TwoMeansTPower, MatchesPwrAndScipy) {
  struct Case {
    TwoMeans design;
    long double n;
    double power;
  };
  static const Case cases[] = {
      {{0.5L, 1, 1, 1}, 63, 0.795168338123385},  // 80.1% by the normal approximation
      {{0.5L, 1, 1, 2}, 63, 0.896834910915334},
      {{2, 1, 1, 1}, 6, 0.876417771412167},
      {{2, 1, 1, 5}, 6, 0.991406169473424},
      {{5, 10, 15, 2}, 91, 0.9030962016058793},
      {{2, 1, 3, 1}, 10, 0.44631376214786805},
  };
  for (const auto& c : cases) {
    long double power = 0;
    ASSERT_EQ(TwoMeansTPower(c.design, c.n, 0.05L, power), kComputed) << c.n;
    EXPECT_NEAR(static_cast<double>(power), c.power, 1e-10 * c.power) << c.n << " " << c.design.ratio;
  }
  // A group of fewer than 2: no test, power untouched.
  long double power = 7;
  EXPECT_EQ(TwoMeansTPower({2, 1, 1, 0.5L}, 3, 0.05L, power), kMainNotComputed);
  EXPECT_EQ(TwoMeansTPower({2, 1, 1, 1}, 1, 0.05L, power), kMainNotComputed);
  EXPECT_EQ(power, 7);
}
