#include "numeric/chi_square_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Table {
  std::vector<std::int32_t> counts;
  int rows, cols;
};

}  // namespace

// Statistics against R 4.2 chisq.test(m, correct = c)$statistic; codes by
// counting the expected values.
TEST(ChiSquareTable, StatisticAndCode) {
  struct Case {
    Table t;
    int code;
    double chi_square, pearson;
  };
  static const Case cases[] = {
      {{{10, 40, 20, 30}, 2, 2}, 0, 4.76190476190476, 4.76190476190476},
      // 1/19 against 1/19: the corrected statistic is 0, not the 0.526 of
      // an unclipped |O - E| - 1/2.
      {{{1, 19, 1, 19}, 2, 2}, 202, 0, 0},
      {{{1, 19, 2, 18}, 2, 2}, 202, 0, 0.36036036036036},
      // R: chisq.test(matrix(c(5, 15, 2, 18), 2, byrow = TRUE))$statistic
      {{{5, 15, 2, 18}, 2, 2}, 202, 0.69264069264069, 1.55844155844156},
      // Two of nine cells expected below 5, none below 1.
      {{{20, 10, 5, 15, 25, 4, 10, 12, 3}, 3, 3}, 2, 6.43637100488164, 6.43637100488164},
      {{{2, 3, 5, 1, 4, 0, 6, 2, 3, 1, 0, 2}, 3, 4}, 101, 8.66959749005204, 8.66959749005204},
  };
  for (const auto& c : cases) {
    const ChiSquareTableResult r = ChiSquareTable(c.t.counts, c.t.rows, c.t.cols);
    EXPECT_EQ(r.code, c.code) << c.t.counts[0] << "," << c.t.counts[1];
    EXPECT_NEAR(static_cast<double>(r.chi_square), c.chi_square, 1e-11) << c.t.counts[0];
    EXPECT_NEAR(static_cast<double>(r.pearson), c.pearson, 1e-11) << c.t.counts[0];
  }
}

// Margins are tested before any expected value: a cleared table, an empty
// row or an empty column are refused without a division by zero.
TEST(ChiSquareTable, EmptyMarginIsRefused) {
  static const Table tables[] = {
      {{0, 0, 0, 0}, 2, 2}, {{10, 20, 0, 0}, 2, 2}, {{0, 5, 0, 7, 0, 9}, 3, 2}, {{3, 0, 4, 5, 0, 6}, 2, 3}};
  for (const auto& t : tables) EXPECT_EQ(ChiSquareTable(t.counts, t.rows, t.cols).code, kChiSquareEmptyMargin);
}

// R 4.2: chisq.test(tb, correct = FALSE)$stdres, and Cramér's V from its
// statistic.
TEST(ChiSquareTable, CramersVAndAdjustedResiduals) {
  const std::vector<std::int32_t> t = {2, 3, 5, 1, 4, 0, 6, 2, 3, 1, 0, 2};
  const double expected[] = {-1.169537113341738, 1.645640092222875,  0.652747249349637, -0.9083414419061673,
                             0.224821400914967,  -1.809777366873356, 1.125383673929579, -0.0688372144374196,
                             1.127553462854069,  0.229207835564271,  -2.150160088411349, 1.1717281510245374};
  const std::vector<long double> r = AdjustedResiduals(t, 3, 4);
  ASSERT_EQ(r.size(), 12u);
  for (std::size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(static_cast<double>(r[i]), expected[i], 1e-12) << i;
  EXPECT_NEAR(static_cast<double>(CramersV(ChiSquareTable(t, 3, 4).pearson, 29, 3, 4)), 0.386621027356248, 1e-12);
}
