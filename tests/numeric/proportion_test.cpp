#include "numeric/proportion.h"

#include <gtest/gtest.h>

// Against R's prop.test(x, n, conf.level = 2 * pnorm(1.96) - 1)$conf.int,
// the continuity-corrected score interval at Z = 1.96 exactly. With a design
// effect the interval is the one of prop.test(x / DEff, n / DEff).
TEST(ProportionCI, MatchesRScoreInterval) {
  struct Case {
    std::int32_t x, n;
    long double deff;
    double lower, upper;
  };
  static const Case cases[] = {
      {7, 50, 1, 0.0627692657529, 0.273566404829},
      {0, 50, 1, 0, 0.0888781763573},
      {50, 50, 1, 0.911121823643, 1},
      {1, 1000, 1, 5.22007996426e-05, 0.00646893268392},
      {99, 100, 1, 0.937586669602, 0.999477792956},
      {7, 50, 2, 0.0416674135707, 0.346540139802},
      // Fewer than half an effective event (or non-event): the corrected
      // proportion passes 0 (or 1), and so does the limit.
      {1, 100, 2.5, 0, 0.124985897436},
      {99, 100, 2.5, 0.875014102564, 1},
      {1, 59, 13, 0, 0.581049462982},
  };
  for (const auto& c : cases) {
    long double lower = -1, upper = -1;
    EXPECT_EQ(ProportionCI(c.x, c.n, c.deff, 1.96L, lower, upper), kComputed) << c.x << "/" << c.n;
    EXPECT_NEAR(static_cast<double>(lower), c.lower, 1e-11) << c.x << "/" << c.n;
    EXPECT_NEAR(static_cast<double>(upper), c.upper, 1e-11) << c.x << "/" << c.n;
  }
  long double lower = -1, upper = -1;
  ProportionCI(0, 50, 1, 1.96L, lower, upper);
  EXPECT_EQ(lower, 0);
  ProportionCI(50, 50, 1, 1.96L, lower, upper);
  EXPECT_EQ(upper, 1);
}

TEST(ProportionCI, InvalidInputLeavesTheLimits) {
  struct Case {
    std::int32_t x, n;
    long double deff;
    NumericStatus status;
  };
  static const Case cases[] = {
      {60, 50, 1, kProportionAboveSize},
      {0, 0, 1, kProportionNoSize},
      {1, 0, 0, kProportionNoSize + kProportionNoDesign + kProportionAboveSize},
      {5, 50, -1, kProportionNoDesign},
  };
  for (const auto& c : cases) {
    long double lower = 7, upper = 8;
    EXPECT_EQ(ProportionCI(c.x, c.n, c.deff, 1.96L, lower, upper), c.status) << c.x << "/" << c.n;
    EXPECT_EQ(lower, 7);
    EXPECT_EQ(upper, 8);
  }
}

TEST(ProportionCI, TinyEffectiveSizeStaysWithinZeroAndOne) {
  // 1 of 20 with a design effect of 50 leaves an effective size of 0.4, where
  // the score formula's square root has a negative argument.
  for (std::int32_t x : {1, 10, 19}) {
    long double lower = -1, upper = -1;
    EXPECT_EQ(ProportionCI(x, 20, 50, 1.645L, lower, upper), kComputed);
    EXPECT_GE(lower, 0) << x;
    EXPECT_LE(upper, 1) << x;
    EXPECT_LE(lower, upper) << x;
  }
}
