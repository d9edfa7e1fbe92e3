#include "numeric/normal_area.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Case {
  long double sigma, mean, x1, x2;
  long double below, middle, above;
};

// Reference values: scipy 1.10 stats.norm (cdf, sf and their differences).
const Case kCases[] = {
    {1, 0, -1.96L, 1.96L, 0.024997895148220435L, 0.950004209703559L, 0.024997895148220435L},
    {15, 100, 85, 130, 0.15865525393145707L, 0.8185946141203637L, 0.022750131948179195L},
    // Far from the mean, where integration stopped short: all the area below.
    {1, 0, 100, 100, 1, 0, 0},
    {1, 0, -10, -10, 7.61985302416047e-24L, 0, 1},
    // Both cuts in the upper tail: sf(8) - sf(9), not 1 - 1 + tiny.
    {1, 0, 8, 9, 1, 6.219831985865787e-16L, 1.1285884059538324e-19L},
};

}  // namespace

TEST(NormalAreas, MatchReferenceEverywhere) {
  for (const Case& c : kCases) {
    const NormalAreas a = NormalAreasOf(c.sigma, c.mean, c.x1, c.x2);
    auto close = [](long double actual, long double expected) {
      return std::fabs(actual - expected) <= 1e-12L * std::fabs(expected) + 1e-300L;
    };
    EXPECT_TRUE(close(a.below, c.below)) << c.x1 << " below " << static_cast<double>(a.below);
    EXPECT_TRUE(close(a.middle, c.middle)) << c.x1 << " middle " << static_cast<double>(a.middle);
    EXPECT_TRUE(close(a.above, c.above)) << c.x2 << " above " << static_cast<double>(a.above);
  }
}

TEST(NormalAreas, TailsAreComplementsAndBounded) {
  for (long double z : {-40.0L, -6.0L, -1.0L, 0.0L, 0.5L, 7.0L, 40.0L}) {
    EXPECT_NEAR(static_cast<double>(NormalLowerTail(z) + NormalUpperTail(z)), 1.0, 1e-18) << z;
    EXPECT_EQ(NormalLowerTail(z), NormalUpperTail(-z)) << z;
  }
  EXPECT_EQ(NormalLowerTail(0), 0.5L);
}
