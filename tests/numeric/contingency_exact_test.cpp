#include "numeric/contingency_exact.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

bool Always(long double) { return true; }

}  // namespace

// Against R 4.2 fisher.test(matrix(counts, rows, byrow = TRUE))$p.value.
TEST(FreemanHaltonExact, MatchesR) {
  struct Case {
    std::vector<std::int32_t> counts;
    int rows, cols;
    double p;
  };
  static const Case cases[] = {
      {{10, 40, 20, 30}, 2, 2, 0.0485816316129411},
      {{1, 2, 0, 3, 0, 4, 2, 1, 5}, 3, 3, 0.167328259975318},
      {{2, 3, 5, 1, 4, 0, 6, 2, 3, 1, 0, 2}, 3, 4, 0.136106390484442},
      // The transpose runs the network over its shorter side.
      {{2, 4, 3, 3, 0, 1, 5, 6, 0, 1, 2, 2}, 4, 3, 0.136106390484442},
      // Every table with these margins is as probable as the observed one.
      {{1, 0, 0, 0, 1, 0, 0, 0, 1}, 3, 3, 1},
      {{3, 1, 0, 2, 0, 4, 1, 1, 2, 0, 3, 0, 1, 1, 0, 5}, 4, 4, 0.0072247386335908},
      {{2, 0, 1, 0, 0, 1, 0, 2, 0, 1, 0, 0, 1, 0, 3, 0, 1, 0,
        0, 1, 0, 2, 0, 1, 0, 0, 1, 0, 2, 0, 1, 0, 0, 1, 0, 3}, 6, 6, 0.0252903660400629},
      {{5, 2, 1, 0, 1, 1, 6, 2, 1, 0, 0, 1, 5, 2, 1, 1, 0, 2, 6, 1, 0, 1, 1, 1, 7}, 5, 5, 1.67123599078336e-05},
      // A total of 14 003 (R with workspace = 2e8; a sum over every table in
      // double precision gives 2.447231571648e-78, 5.7e-10 from R's): the
      // total is no bound of its own.
      {{2168, 1896, 1694, 2066, 2602, 3577}, 2, 3, 2.4472315730402e-78},
      {{4, 3, 4, 3, 2, 6, 11, 10, 6, 6, 7, 7, 7, 5, 3, 5, 8, 3}, 3, 6, 0.812220892018405},
  };
  for (const auto& c : cases) {
    long double p = -1;
    ASSERT_EQ(FreemanHaltonExact(c.counts, c.rows, c.cols, p, Always), kComputed) << c.rows << "x" << c.cols;
    EXPECT_NEAR(static_cast<double>(p / c.p), 1, 1e-7) << c.rows << "x" << c.cols << " " << c.counts[0];
  }
}

// A 6 x 6 table of 100 is past the default budget (R's network gives
// 1.75e-9): the test says so in a few seconds instead of running for hours.
TEST(FreemanHaltonExact, CancelAndBudgetLeaveP) {
  const std::vector<std::int32_t> big = {8, 2, 1, 0, 3, 1, 1, 6, 2, 3, 0, 1, 0, 1, 7, 2, 1, 0,
                                         2, 0, 1, 9, 1, 2, 1, 1, 0, 2, 6, 1, 0, 2, 1, 1, 1, 8};
  long double big_p = -1;
  EXPECT_EQ(FreemanHaltonExact(big, 6, 6, big_p, Always, 2000000), kExactTooLarge);
  EXPECT_EQ(big_p, -1);

  const std::vector<std::int32_t> t = {3, 1, 0, 2, 0, 4, 1, 1, 2, 0, 3, 0, 1, 1, 0, 5};
  long double p = -1;
  int calls = 0;
  auto cancel_second = [&](long double) { return ++calls < 2; };
  EXPECT_EQ(FreemanHaltonExact(t, 4, 4, p, cancel_second), kExactCancelled);
  EXPECT_EQ(p, -1);
  EXPECT_EQ(FreemanHaltonExact(t, 4, 4, p, Always, 10), kExactTooLarge);
  EXPECT_EQ(p, -1);

  // Found by fuzzing: a few huge counts among small ones ran for 15 s before
  // the budget stopped them; a column that alone splits past the budget
  // stops the test at once.
  const std::vector<std::int32_t> huge = {6447710, 5, 5, 5, 5, 13, 5, 5, 5, 5, 3, 9999999, 5, 5, 5, 5, 5, 5};
  EXPECT_EQ(FreemanHaltonExact(huge, 6, 3, p, Always), kExactTooLarge);
  EXPECT_EQ(p, -1);
}
