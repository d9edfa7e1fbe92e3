/*
 * Checks the lookup that turns a row index from 0 to 4 into a two-sided alpha, its normal quantile
 * z and a caption, all written to the caller's variables. Any tested index outside that range must
 * leave the three unchanged.
 */
#include "numeric/conf_level.h"

#include <gtest/gtest.h>

TEST(GetConfLevel, CopiesEachRow) {
  struct Case {
    int index;
    long double alpha, z;
    const char* caption;
  };
  static const Case cases[] = {{0, 0.1L, 1.645L, "90%"},       {1, 0.05L, 1.96L, "95%"},
                               {2, 0.01L, 2.576L, "99%"},      {3, 0.001L, 3.29053L, "99.9%"},
                               {4, 0.0001L, 3.89059L, "99.99%"}};
  for (const auto& c : cases) {
    long double alpha = 0, z = 0;
    std::string caption;
    GetConfLevel(c.index, alpha, z, caption);
    // The comparison is exact, so where long double is wider than double, constants stored as
    // double would fail.
    EXPECT_EQ(alpha, c.alpha) << c.index;
    EXPECT_EQ(z, c.z) << c.index;
    EXPECT_EQ(caption, c.caption) << c.index;
  }
}

TEST(GetConfLevel, IndexOutsideTheTableLeavesTheOutputs) {
  for (int index : {-1, 5, 100}) {
    // None of these starting values occurs in the table, so a stray write would show.
    long double alpha = 7, z = 8;
    std::string caption = "kept";
    GetConfLevel(index, alpha, z, caption);
    EXPECT_EQ(alpha, 7) << index;
    EXPECT_EQ(z, 8) << index;
    EXPECT_EQ(caption, "kept") << index;
  }
}
