/*
 * Checks the ridit rank-sum test against R's p-values, and its status codes when a group is empty
 * or all subjects share one category. Counts per ordered category go in for a reference and a
 * compared group; ridits, mean ridit and p come back in one result.
 */
#include "numeric/ridit.h"

#include <gtest/gtest.h>

#include <vector>

// The mean ridit's test is the Mann-Whitney test with ties, uncorrected:
// R 4.2 wilcox.test(rep(1:k, compared), rep(1:k, reference), exact = FALSE,
// correct = FALSE)$p.value.
TEST(RankSumTest, MatchesMannWhitneyInR) {
  struct Case {
    std::vector<std::int32_t> reference, compared;
    std::vector<double> ridits;
    double mean_ridit, p;
  };
  // A ridit is the share of the reference group below a category plus half the share in it: for
  // {10, 20, 10} the middle one is (10 + 20/2) / 40 = 0.5. The mean weights these by the compared
  // counts, so {0, 0, 40} gives 0.875.
  static const Case cases[] = {
      {{10, 20, 10}, {0, 0, 40}, {0.125, 0.5, 0.875}, 0.875, 1.83172585551654e-11},
      {{5, 10, 20, 15}, {10, 15, 10, 5}, {0.05, 0.2, 0.5, 0.85}, 0.31875, 0.00222241512215433},
      {{3, 4, 5}, {3, 4, 5}, {0.125, 0.416666666666667, 0.791666666666667}, 0.5, 1},
  };
  for (const auto& c : cases) {
    RiditResult r;
    ASSERT_EQ(RankSumTest(c.reference, c.compared, r), kComputed) << c.reference[0];
    ASSERT_EQ(r.ridits.size(), c.ridits.size());
    for (std::size_t i = 0; i < r.ridits.size(); ++i) EXPECT_NEAR(static_cast<double>(r.ridits[i]), c.ridits[i], 1e-12);
    EXPECT_NEAR(static_cast<double>(r.mean_ridit), c.mean_ridit, 1e-12);
    EXPECT_NEAR(static_cast<double>(r.p), c.p, 1e-12 + 1e-9 * c.p) << c.reference[0];
  }
}

TEST(RankSumTest, EmptyGroupAndNoSpread) {
  RiditResult r;
  EXPECT_EQ(RankSumTest(std::vector<std::int32_t>{0, 0}, std::vector<std::int32_t>{3, 4}, r), kRiditEmptyGroup);
  EXPECT_EQ(RankSumTest(std::vector<std::int32_t>{4, 5}, std::vector<std::int32_t>{0, 0}, r), kRiditEmptyGroup);
  // Everybody in the second category: the standard error is 0.
  EXPECT_EQ(RankSumTest(std::vector<std::int32_t>{0, 7, 0}, std::vector<std::int32_t>{0, 3, 0}, r), kRiditNoSpread);
  // The mean ridit is filled in even though no test is possible.
  EXPECT_NEAR(static_cast<double>(r.mean_ridit), 0.5, 1e-15);
  EXPECT_EQ(RankSumTest(std::vector<std::int32_t>{1}, std::vector<std::int32_t>{1}, r), kRiditNoSpread);
}
