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
