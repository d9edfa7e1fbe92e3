#include "numeric/group_means.h"

#include <gtest/gtest.h>

#include <vector>

// The groups {1, 2, 3, 4, 5}, {2, 4, 6, 8, 10} and {4, 6, 8}: R 4.2
// anova(lm(v ~ f)) and bartlett.test on the raw values.
TEST(GroupMeans, AnovaAndBartlettMatchRawDataInR) {
  const std::vector<GroupSummary> groups = {{3, 2.5L, 5}, {6, 10, 5}, {6, 4, 3}};
  AnovaResult anova;
  ASSERT_EQ(OneWayAnova(groups, anova), kComputed);
  EXPECT_NEAR(static_cast<double>(anova.between), 13.8461538461538, 1e-12);
  EXPECT_NEAR(static_cast<double>(anova.within), 5.8, 1e-12);
  EXPECT_NEAR(static_cast<double>(anova.f), 2.38726790450928, 1e-12);
  EXPECT_NEAR(static_cast<double>(anova.p), 0.142046577813189, 1e-12);
  EXPECT_EQ(anova.df1, 2);
  EXPECT_EQ(anova.df2, 10);

  BartlettResult bartlett;
  ASSERT_EQ(BartlettTest(groups, bartlett), kComputed);
  EXPECT_NEAR(static_cast<double>(bartlett.chi_square), 1.67868448157491, 1e-12);
  EXPECT_NEAR(static_cast<double>(bartlett.p), 0.431994578412667, 1e-12);
  EXPECT_EQ(bartlett.df, 2);
}

// Equal means and all-zero means are data like any other: F = 0, p = 1.
// Only a within-groups square without degrees of freedom or of 0 is refused.
TEST(GroupMeans, AnovaEdges) {
  struct Case {
    std::vector<GroupSummary> groups;
    NumericStatus status;
    double f, p;
  };
  static const Case cases[] = {
      {{{10, 4, 10}, {12, 4, 10}, {14, 4, 10}}, kComputed, 10, 0.000562457528273824},  // R pf(10, 2, 27)
      {{{5, 4, 10}, {5, 9, 12}}, kComputed, 0, 1},
      {{{0, 4, 10}, {0, 4, 10}, {0, 1, 3}}, kComputed, 0, 1},
      {{{1, 0, 1}, {2, 0, 1}}, kMainNotComputed, 0, 0},  // N = k
      {{{1, 0, 5}, {2, 0, 5}}, kMainNotComputed, 0, 0},  // no spread within groups
  };
  for (const auto& c : cases) {
    AnovaResult r;
    ASSERT_EQ(OneWayAnova(c.groups, r), c.status) << c.groups[0].mean;
    if (c.status != kComputed) continue;
    EXPECT_NEAR(static_cast<double>(r.f), c.f, 1e-12) << c.groups[0].mean;
    EXPECT_NEAR(static_cast<double>(r.p), c.p, 1e-12) << c.groups[0].mean;
  }
}

// Means 10 and 12, variances 9 and 1, 10 each: t = 2 on 10.98 degrees of
// freedom; R 4.2 2 * pt(-2, floor(df)), and 2 * pt(-2, df) as t.test has it.
TEST(GroupMeans, Welch) {
  WelchResult r;
  ASSERT_EQ(WelchTest({10, 9, 10}, {12, 1, 10}, r), kComputed);
  EXPECT_NEAR(static_cast<double>(r.t), 2, 1e-15);
  EXPECT_NEAR(static_cast<double>(r.df), 10.9756097560976, 1e-12);
  EXPECT_NEAR(static_cast<double>(r.p), 0.0733880347707404, 1e-12);
  EXPECT_NEAR(static_cast<double>(r.p_fractional), 0.070861319024146621, 1e-12);
  EXPECT_EQ(WelchTest({10, 9, 1}, {12, 1, 10}, r), kMainNotComputed);
  EXPECT_EQ(WelchTest({10, 0, 5}, {12, 0, 10}, r), kMainNotComputed);
  BartlettResult b;
  EXPECT_EQ(BartlettTest(std::vector<GroupSummary>{{1, 0, 5}, {2, 3, 5}}, b), kMainNotComputed);
}

// Welch's probability on the fractional df against R 4.2's t.test on data
// built with the typed means, variances and sizes:
//   mk <- function(m, v, n) m + as.vector(scale(seq_len(n))) * sqrt(v)
//   t.test(mk(m1, v1, n1), mk(m2, v2, n2))$p.value
// df from 1.009 to 11.1, p from 0.0016 to 0.88.
TEST(GroupMeans, WelchOnFractionalDfMatchesTTest) {
  struct Case {
    GroupSummary first, second;
    double df, p;
  };
  static const Case cases[] = {
      {{0, 100, 3}, {1, 0.01L, 50}, 2.000024000069061, 0.87843405510394934},
      {{5, 4, 2}, {5.5L, 0.25L, 29}, 1.0086385994573588, 0.78369153247129963},
      {{100, 2500, 12}, {160, 9, 8}, 11.118611273463991, 0.0015917383728647871},
      {{1, 1e-4L, 5}, {1.001L, 1e-6L, 7}, 4.0572089384714856, 0.83445033696772875},
  };
  for (const auto& c : cases) {
    WelchResult r;
    ASSERT_EQ(WelchTest(c.first, c.second, r), kComputed) << c.first.variance;
    EXPECT_NEAR(static_cast<double>(r.df), c.df, 1e-12 * c.df) << c.first.variance;
    EXPECT_NEAR(static_cast<double>(r.p_fractional), c.p, 1e-11 * c.p) << c.first.variance;
  }
}
