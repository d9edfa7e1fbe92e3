#include "numeric/contingency_monte_carlo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

bool Always(long double) { return true; }

struct Table {
  std::vector<std::int32_t> counts;
  int rows, cols;
};

}  // namespace

// The Monte Carlo p against the exact p where one is known, and against R's
// own simulation where none is, within four standard errors of the two
// estimates together. R 4.2: fisher.test(m)$p.value (workspace = 2e8 where
// it needs more), else set.seed(1); fisher.test(m, simulate.p.value = TRUE,
// B = 2e5)$p.value, whose standard error is sqrt(p (1 - p) / 2e5).
TEST(MonteCarloExact, AgreesWithTheExactAndRsSimulatedP) {
  struct Case {
    Table table;
    double reference;
    bool reference_simulated;
  };
  const Case cases[] = {
      {{{3, 1, 6, 2, 7, 1, 5, 2, 2}, 3, 3}, 0.03105607144, false},
      {{{17066, 14464, 788, 126, 37, 48, 38, 5, 1, 1}, 2, 5}, 0.03336465292, false},  // Agresti 2007, table 2.7
      // past this program's network, exact in R
      {{{20, 15, 10, 5, 10, 12, 14, 20, 8, 9, 15, 22}, 3, 4}, 0.001632338548, false},
      // past both
      {{{30, 25, 20, 15, 2, 1, 22, 27, 25, 18, 1, 2, 25, 24, 28, 20, 3, 0, 20, 22, 25, 24, 2, 2}, 4, 6},
       0.859395703, true},
      {{{12, 10, 8, 6, 2, 1, 9, 11, 10, 7, 1, 2, 11, 9, 9, 8, 3, 0, 10, 10, 11, 9, 2, 2, 8, 12, 10, 11, 1, 1}, 5, 6},
       0.9975100124, true},
  };
  for (const auto& c : cases) {
    MonteCarloResult r;
    ASSERT_EQ(MonteCarloExact(c.table.counts, c.table.rows, c.table.cols, kMonteCarloSeed, kMonteCarloReplicates,
                              Always, r),
              kComputed)
        << c.reference;
    EXPECT_EQ(r.replicates, kMonteCarloReplicates);
    EXPECT_EQ(r.seed, kMonteCarloSeed);
    EXPECT_NEAR(static_cast<double>(r.se), std::sqrt(static_cast<double>(r.p * (1 - r.p)) / kMonteCarloReplicates),
                1e-15);
    const double reference_se = c.reference_simulated ? std::sqrt(c.reference * (1 - c.reference) / 2e5) : 0;
    const double spread = std::sqrt(static_cast<double>(r.se * r.se) + reference_se * reference_se);
    EXPECT_NEAR(static_cast<double>(r.p), c.reference, 4 * spread + 1.0 / kMonteCarloReplicates) << c.reference;
  }
}

// The seed gives the tables: the same seed the same p, another another; a
// stop request, a bad table or one past kMonteCarloMaxTotal leave the
// result as it was.
TEST(MonteCarloExact, SeededAndRefused) {
  const std::vector<std::int32_t> table{3, 1, 6, 2, 7, 1, 5, 2, 2};
  MonteCarloResult first, again, other;
  ASSERT_EQ(MonteCarloExact(table, 3, 3, 7, 2000, Always, first), kComputed);
  ASSERT_EQ(MonteCarloExact(table, 3, 3, 7, 2000, Always, again), kComputed);
  ASSERT_EQ(MonteCarloExact(table, 3, 3, 8, 2000, Always, other), kComputed);
  EXPECT_EQ(first.p, again.p);
  EXPECT_NE(first.p, other.p);

  struct Refused {
    std::vector<std::int32_t> counts;
    int rows, cols;
  };
  const Refused refused[] = {
      {{0, 0, 3, 4}, 2, 2},                      // an empty row
      {{1, 2, 3}, 1, 3},                         // one row
      {{60000, 1, 40000, 1}, 2, 2},              // more than 100 000 subjects
  };
  for (const auto& r : refused) {
    MonteCarloResult result{7, 7, 7, 7};
    EXPECT_EQ(MonteCarloExact(r.counts, r.rows, r.cols, 1, 100, Always, result), kMainNotComputed) << r.counts[0];
    EXPECT_EQ(result.p, 7);
  }
  MonteCarloResult stopped{7, 7, 7, 7};
  EXPECT_EQ(MonteCarloExact(table, 3, 3, 1, 100, [](long double) { return false; }, stopped), kMainNotComputed);
  EXPECT_EQ(stopped.p, 7);
}

// R 4.2, the test written out with cov.wt(cor = TRUE, method = "ML") on the
// scores row(m), col(m) weighted by the counts: r, (N - 1) r^2 and
// pchisq(m2, 1, lower.tail = FALSE). Agresti, An Introduction to
// Categorical Data Analysis, 2nd ed. (2007), section 2.5, prints M^2 = 1.83 for
// the malformation table with scores 1 to 5.
TEST(LinearByLinear, MatchesR) {
  struct Case {
    Table table;
    double r, m2, p;
  };
  const Case cases[] = {
      {{{3, 1, 6, 2, 7, 1, 5, 2, 2}, 3, 3}, -0.31818181818, 2.83471074380, 0.09224741038},
      {{{20, 15, 10, 5, 10, 12, 14, 20, 8, 9, 15, 22}, 3, 4}, 0.3302943880, 17.34600686, 3.115521973e-05},
      {{{17066, 14464, 788, 126, 37, 48, 38, 5, 1, 1}, 2, 5}, 0.007490842429, 1.827759638373, 0.176392395174},
      {{{40, 32, 25, 18, 12, 9, 30, 35, 28, 22, 15, 10, 22, 25, 33, 30, 20, 14,
         15, 20, 25, 35, 30, 22, 10, 14, 20, 28, 36, 30, 6, 9, 14, 20, 30, 40}, 6, 6},
       0.3814202676, 119.7312091, 7.244029498e-28},
  };
  for (const auto& c : cases) {
    LinearAssociationResult r;
    ASSERT_EQ(LinearByLinear(c.table.counts, c.table.rows, c.table.cols, r), kComputed) << c.m2;
    EXPECT_NEAR(static_cast<double>(r.correlation), c.r, 1e-9 * std::fabs(c.r)) << c.m2;
    EXPECT_NEAR(static_cast<double>(r.m2), c.m2, 1e-9 * c.m2);
    EXPECT_NEAR(static_cast<double>(r.p), c.p, 1e-8 * c.p) << c.m2;
  }
  // Everyone in one column: no spread of the column scores.
  LinearAssociationResult r;
  EXPECT_EQ(LinearByLinear(std::vector<std::int32_t>{5, 0, 7, 0}, 2, 2, r), kMainNotComputed);
}
