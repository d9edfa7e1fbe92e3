#include "numeric/contingency_exact.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

bool Always(long double) { return true; }

std::string Show(const std::vector<std::int32_t>& counts, int cols) {
  std::string s;
  for (std::size_t k = 0; k < counts.size(); ++k)
    s += std::to_string(counts[k]) + (k + 1 == counts.size() ? "" : (k + 1) % static_cast<std::size_t>(cols) ? "," : " / ");
  return s;
}

// The p-value by brute force: every table with the margins, cell by cell,
// each log-probability from lgamma on its own; ties to a relative 1e-7.
class EveryTable {
 public:
  EveryTable(const std::vector<std::int32_t>& counts, int rows, int cols)
      : rows_(rows), cols_(cols), row_left_(static_cast<std::size_t>(rows)), col_left_(static_cast<std::size_t>(cols)) {
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < cols; ++j) {
        const int x = counts[static_cast<std::size_t>(i * cols + j)];
        row_left_[static_cast<std::size_t>(i)] += x;
        col_left_[static_cast<std::size_t>(j)] += x;
        observed_ += std::lgamma(x + 1.0L);
        n_ += x;
      }
    constant_ = -std::lgamma(n_ + 1.0L);
    for (int r : row_left_) constant_ += std::lgamma(r + 1.0L);
    for (int c : col_left_) constant_ += std::lgamma(c + 1.0L);
  }
  long double P() {
    Cell(0, 0);
    return p_;
  }

 private:
  void Cell(int k, long double sum) {
    const int i = k / cols_, j = k % cols_;
    if (i == rows_ - 1) {  // the last row is what the columns have left
      long double total = sum;
      for (int c : col_left_) total += std::lgamma(c + 1.0L);
      if (total >= observed_ - 1e-7L) p_ += std::exp(constant_ - total);
      return;
    }
    auto& r = row_left_[static_cast<std::size_t>(i)];
    auto& c = col_left_[static_cast<std::size_t>(j)];
    if (j == cols_ - 1) {  // the row's last cell is what the row has left
      if (r > c) return;
      const int x = r;
      r -= x;
      c -= x;
      Cell(k + 1, sum + std::lgamma(x + 1.0L));
      r += x;
      c += x;
      return;
    }
    for (int x = 0; x <= std::min(r, c); ++x) {
      r -= x;
      c -= x;
      Cell(k + 1, sum + std::lgamma(x + 1.0L));
      r += x;
      c += x;
    }
  }
  int rows_, cols_;
  std::vector<int> row_left_, col_left_;
  long double observed_ = 0, constant_ = 0, p_ = 0;
  int n_ = 0;
};

}  // namespace

// Against R 4.2 fisher.test(matrix(counts, rows, byrow = TRUE),
// workspace = 2e8)$p.value; the generator is data/make_contingency_exact.R.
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
      // A total of 14 003 (a sum over every table in double precision gives
      // 2.447231571648e-78, 5.7e-10 from R's): the total is no bound of its
      // own.
      {{2168, 1896, 1694, 2066, 2602, 3577}, 2, 3, 2.4472315730402e-78},
      {{4, 3, 4, 3, 2, 6, 11, 10, 6, 6, 7, 7, 7, 5, 3, 5, 8, 3}, 3, 6, 0.812220892018405},
      {{30, 32, 31, 34, 33, 29, 42, 44, 25}, 3, 3, 0.5156685238560},
      {{53, 33, 67, 79, 84, 47, 91, 73, 133, 144, 109, 87}, 2, 6, 0.276589660371},
      // Past the reach of the bounds that took the rows and columns apart.
      {{4, 3, 3, 6, 6, 4, 3, 3, 13, 4, 6, 6, 3, 3, 4, 17, 5, 5, 14, 8}, 4, 5, 0.3845133303},
  };
  for (const auto& c : cases) {
    long double p = -1;
    ASSERT_EQ(FreemanHaltonExact(c.counts, c.rows, c.cols, p, Always), kComputed) << Show(c.counts, c.cols);
    EXPECT_NEAR(static_cast<double>(p / c.p), 1, 1e-7) << Show(c.counts, c.cols);
  }
}

// The network's bounds settle whole sets of tables at once; a bound that
// is not one (a least completion set too high, a greatest too low) shows as
// a p-value off the sum over every table. Random small tables of each
// shape, margins lopsided and even, against that sum.
TEST(FreemanHaltonExact, MatchesEveryTable) {
  struct Shape {
    int rows, cols, total;
  };
  static const Shape shapes[] = {{2, 2, 30}, {2, 5, 24}, {3, 3, 22}, {3, 4, 18},
                                 {4, 3, 18}, {4, 4, 15}, {3, 6, 14}, {5, 5, 12}};
  std::mt19937 random(27);
  int tested = 0;
  for (const auto& shape : shapes)
    for (int trial = 0; trial < 12; ++trial) {
      const auto cells = static_cast<std::size_t>(shape.rows * shape.cols);
      std::vector<double> weight(cells);
      // Odd trials weigh some cells far above the rest.
      for (double& w : weight) w = trial % 2 ? std::pow(std::uniform_real_distribution<>(0.1, 1)(random), 4) : 1;
      std::discrete_distribution<std::size_t> cell(weight.begin(), weight.end());
      std::vector<std::int32_t> counts(cells, 0);
      for (int k = 0; k < shape.total; ++k) ++counts[cell(random)];
      bool empty_margin = false;
      for (int i = 0; i < shape.rows; ++i) {
        int r = 0;
        for (int j = 0; j < shape.cols; ++j) r += counts[static_cast<std::size_t>(i * shape.cols + j)];
        empty_margin |= r == 0;
      }
      for (int j = 0; j < shape.cols; ++j) {
        int c = 0;
        for (int i = 0; i < shape.rows; ++i) c += counts[static_cast<std::size_t>(i * shape.cols + j)];
        empty_margin |= c == 0;
      }
      if (empty_margin) continue;
      ++tested;
      long double p = -1;
      ASSERT_EQ(FreemanHaltonExact(counts, shape.rows, shape.cols, p, Always), kComputed) << Show(counts, shape.cols);
      const long double expected = EveryTable(counts, shape.rows, shape.cols).P();
      EXPECT_NEAR(static_cast<double>(p / expected), 1, 1e-9) << Show(counts, shape.cols);
    }
  EXPECT_GE(tested, 60);  // most draws have no empty margin

  // Rows of equal totals split alike, in every order.
  struct Fixed {
    std::vector<std::int32_t> counts;
    int rows, cols;
  };
  static const Fixed fixed[] = {
      {{3, 1, 1, 1, 1, 3, 1, 1, 1, 1, 3, 1, 1, 1, 1, 3}, 4, 4},
      {{2, 2, 0, 0, 2, 2, 2, 0, 2, 1, 1, 2, 0, 2, 2}, 5, 3},
      {{4, 0, 1, 0, 4, 1, 1, 1, 3, 0, 0, 5}, 4, 3},
      {{1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0}, 5, 4},
      // Six rows, one of 5 000: its total, never packed into a node's key,
      // does not bound the others'.
      {{2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0,
        1, 0, 0, 0, 0, 0, 803, 834, 833, 834, 833, 863}, 6, 6},
  };
  for (const auto& f : fixed) {
    long double p = -1;
    ASSERT_EQ(FreemanHaltonExact(f.counts, f.rows, f.cols, p, Always), kComputed) << Show(f.counts, f.cols);
    EXPECT_NEAR(static_cast<double>(p / EveryTable(f.counts, f.rows, f.cols).P()), 1, 1e-9) << Show(f.counts, f.cols);
  }
}

// Rows and columns in any order are the same table.
TEST(FreemanHaltonExact, OrderOfRowsAndColumnsIsFree) {
  const std::vector<std::int32_t> table = {4, 7, 8, 3, 2, 3, 5, 7, 3, 3, 6, 5, 1, 2, 2};  // 3 x 5
  long double reference = -1;
  ASSERT_EQ(FreemanHaltonExact(table, 3, 5, reference, Always), kComputed);
  static const std::vector<int> row_orders[] = {{2, 1, 0}, {1, 0, 2}};
  static const std::vector<int> col_orders[] = {{4, 3, 2, 1, 0}, {2, 0, 4, 1, 3}};
  for (const auto& ro : row_orders)
    for (const auto& co : col_orders) {
      std::vector<std::int32_t> shuffled, transposed(15);
      for (int i : ro)
        for (int j : co) shuffled.push_back(table[static_cast<std::size_t>(i * 5 + j)]);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 5; ++j) transposed[static_cast<std::size_t>(j * 3 + i)] = shuffled[static_cast<std::size_t>(i * 5 + j)];
      long double p = -1, q = -1;
      ASSERT_EQ(FreemanHaltonExact(shuffled, 3, 5, p, Always), kComputed);
      ASSERT_EQ(FreemanHaltonExact(transposed, 5, 3, q, Always), kComputed);
      EXPECT_NEAR(static_cast<double>(p / reference), 1, 1e-12) << Show(shuffled, 5);
      EXPECT_NEAR(static_cast<double>(q / reference), 1, 1e-12) << Show(transposed, 3);
    }
}

// A 6 x 6 table of 100 is past a budget of 2e6: the test says so at once
// instead of running on.
TEST(FreemanHaltonExact, CancelAndBudgetLeaveP) {
  const std::vector<std::int32_t> big = {8, 2, 1, 0, 3, 1, 1, 6, 2, 3, 0, 1, 0, 1, 7, 2, 1, 0,
                                         2, 0, 1, 9, 1, 2, 1, 1, 0, 2, 6, 1, 0, 2, 1, 1, 1, 8};
  long double big_p = -1;
  EXPECT_EQ(FreemanHaltonExact(big, 6, 6, big_p, Always, {.work = 2000000}), kExactTooLarge);
  EXPECT_EQ(big_p, -1);

  const std::vector<std::int32_t> t = {3, 1, 0, 2, 0, 4, 1, 1, 2, 0, 3, 0, 1, 1, 0, 5};
  long double p = -1;
  int calls = 0;
  auto cancel_second = [&](long double) { return ++calls < 2; };
  EXPECT_EQ(FreemanHaltonExact(t, 4, 4, p, cancel_second), kExactCancelled);
  EXPECT_EQ(p, -1);
  EXPECT_EQ(FreemanHaltonExact(t, 4, 4, p, Always, {.work = 10}), kExactTooLarge);
  EXPECT_EQ(p, -1);

  // Found by fuzzing: a few huge counts among small ones ran for 15 s before
  // a budget of 8e6 stopped them; a column that alone splits past the
  // budget (here in 3e8 ways) stops the test at once.
  const std::vector<std::int32_t> huge = {6447710, 5, 5, 5, 5, 13, 5, 5, 5, 5, 3, 9999999, 5, 5, 5, 5, 5, 5};
  EXPECT_EQ(FreemanHaltonExact(huge, 6, 3, p, Always, {.work = 8000000}), kExactTooLarge);
  EXPECT_EQ(p, -1);
  // Within a budget that lets it run, a node of millions of splits still
  // hears the cancel.
  int polls = 0;
  EXPECT_EQ(FreemanHaltonExact(huge, 6, 3, p, [&](long double) { return ++polls < 20; }), kExactCancelled);
  EXPECT_EQ(p, -1);
}

// Each bound stops the network with its own status and leaves p; the
// memory at the first node kept. A bound that lets it finish changes
// nothing. The program's limits serve a call that names none.
TEST(FreemanHaltonExact, TimeAndMemoryBoundsSayWhichStopped) {
  using std::chrono::milliseconds;
  const std::vector<std::int32_t> t = {3, 1, 0, 2, 0, 4, 1, 1, 2, 0, 3, 0, 1, 1, 0, 5};
  const std::vector<std::int32_t> huge = {6447710, 5, 5, 5, 5, 13, 5, 5, 5, 5, 3, 9999999, 5, 5, 5, 5, 5, 5};
  struct Case {
    const char* what;
    const std::vector<std::int32_t>& counts;
    int rows, cols;
    ExactLimits limits;
    NumericStatus status;
  };
  const Case cases[] = {
      {"no time", t, 4, 4, {.time = milliseconds(0)}, kExactPastTime},
      {"no time, a column of millions", huge, 6, 3, {.time = milliseconds(0)}, kExactPastTime},
      {"no memory", t, 4, 4, {.bytes = 0}, kExactPastMemory},
      {"memory for a few nodes", t, 4, 4, {.bytes = 200}, kExactPastMemory},
      {"work before time and memory", t, 4, 4, {.work = 10, .time = milliseconds(0), .bytes = 0}, kExactTooLarge},
  };
  for (const Case& c : cases) {
    long double p = -1;
    EXPECT_EQ(FreemanHaltonExact(c.counts, c.rows, c.cols, p, Always, c.limits), c.status) << c.what;
    EXPECT_EQ(p, -1) << c.what;
  }
  long double p = -1;
  ASSERT_EQ(FreemanHaltonExact(t, 4, 4, p, Always, {.time = milliseconds(60000), .bytes = 1u << 20}), kComputed);
  long double unbounded = -1;
  ASSERT_EQ(FreemanHaltonExact(t, 4, 4, unbounded, Always), kComputed);
  EXPECT_EQ(p, unbounded);

  const ExactLimits before = CurrentExactLimits();
  EXPECT_EQ(before.work, ExactLimits{}.work);
  EXPECT_EQ(before.time, ExactLimits{}.time);
  EXPECT_EQ(before.bytes, ExactLimits{}.bytes);
  SetExactLimits({.bytes = 0});
  p = -1;
  EXPECT_EQ(FreemanHaltonExact(t, 4, 4, p, Always), kExactPastMemory);
  SetExactLimits(before);
  EXPECT_EQ(FreemanHaltonExact(t, 4, 4, p, Always), kComputed);
}

// The progress reported only grows, from 0 to 1.
TEST(FreemanHaltonExact, ProgressGrowsToOne) {
  const std::vector<std::int32_t> t = {5, 2, 1, 0, 1, 1, 6, 2, 1, 0, 0, 1, 5, 2, 1, 1, 0, 2, 6, 1, 0, 1, 1, 1, 7};
  std::vector<long double> seen;
  long double p = -1;
  ASSERT_EQ(FreemanHaltonExact(t, 5, 5, p, [&](long double done) {
              seen.push_back(done);
              return true;
            }),
            kComputed);
  ASSERT_FALSE(seen.empty());
  for (std::size_t k = 1; k < seen.size(); ++k) EXPECT_GE(seen[k], seen[k - 1]) << k;
  EXPECT_GE(seen.front(), 0);
  EXPECT_EQ(seen.back(), 1);
}
