#include "numeric/unconditional_exact.h"

#include <gtest/gtest.h>

#include <cmath>

// References: data/unconditional_exact.txt, written by
// data/make_unconditional_exact.py: the largest of scipy 1.10's
// own objective (the region of tables and its probability at pi) over
// barnard_exact's and boschloo_exact's answers, a grid of pi and a bounded
// refinement. Where shgo found the supremum the two agree; for 250/500
// against 230/500 barnard_exact gives 0.214586 and misses the largest
// value, 0.248180 at pi = 0.0038, where the tables of 2 or 3 against 0
// weigh most; for 7/12 against 1/8 it leaves out the mirror table 5/12
// against 7/8, whose |T| rounds an ulp below the observed one (0.058096
// for 0.058781). Tables whose groups are the columns, x1/n1 against x2/n2:
// equal and very unequal groups, zero cells, a whole group of successes,
// no difference at all, totals up to 1000.
TEST(UnconditionalExact, MatchesScipyObjectiveSupremum) {
  struct Case {
    std::int32_t x1, n1, x2, n2;
    double barnard_t, barnard_p, boschloo_fisher, boschloo_p;
  };
  static const Case cases[] = {
      {10, 100, 5, 100, 1.3423121104280487, 0.24453098738829748, 0.14138191518889034, 0.22924659848197002},
      {0, 10, 0, 10, 0.0, 1, 1.0, 1},
      {3, 3, 0, 3, 2.449489742783178, 0.031250000000000014, 0.05000000000000001, 0.031250000000000014},
      {7, 12, 1, 8, 2.0497289793748075, 0.058781088634353676, 0.05422719695165515, 0.055513621113051775},
      {0, 5, 5, 5, -3.162277660168379, 0.001953125, 0.003968253968253969, 0.001953125},
      {250, 500, 230, 500, 1.2659242088545826, 0.24818039136854853, 0.1145515772786089, 0.21458615935498745},
      {1, 500, 0, 500, 1.0005003753127737, 0.5297618242458104, 0.5, 0.9747749818214241},
      {60, 400, 40, 600, 4.303314829119352, 1.6657844339326727e-05, 1.6703210339517585e-05, 2.654789027259065e-05},
      {5, 15, 0, 985, 18.165441078631684, 6.7339633189993e-11, 3.639871501417847e-10, 2.5140854558736234e-10},
      {12, 20, 3, 30, 3.7796447300922718, 0.00013146829819632333, 0.0002427272637782329, 0.0002615683741623843},
      // Barnard's probability dips at pi = 1/2 between its two peaks, 0.4749
      // and its mirror 0.5251 (barnard_exact gives 0.088326): the peak next
      // to 1/2 is solved, not 1/2 taken for the top.
      {3, 7, 10, 12, -1.8309174892001152, 0.08966398534194352, 0.09468524251805985, 0.09456782503431489},
  };

  for (const auto& c : cases) {
    UnconditionalResult barnard, boschloo;
    ASSERT_EQ(BarnardTest(c.x1, c.n1, c.x2, c.n2, barnard), kComputed) << c.x1 << "/" << c.n1;
    ASSERT_EQ(BoschlooTest(c.x1, c.n1, c.x2, c.n2, boschloo), kComputed) << c.x1 << "/" << c.n1;
    const auto where = [&] { return std::to_string(c.x1) + "/" + std::to_string(c.n1) + " " +
                                    std::to_string(c.x2) + "/" + std::to_string(c.n2); };
    EXPECT_NEAR(static_cast<double>(barnard.statistic), c.barnard_t, 1e-12 * (1 + std::fabs(c.barnard_t))) << where();
    EXPECT_NEAR(static_cast<double>(barnard.p), c.barnard_p, 1e-9 * c.barnard_p) << where();
    EXPECT_NEAR(static_cast<double>(boschloo.statistic), c.boschloo_fisher, 1e-12 * c.boschloo_fisher) << where();
    EXPECT_NEAR(static_cast<double>(boschloo.p), c.boschloo_p, 1e-9 * c.boschloo_p) << where();
  }
}

// Past a total of 1000, an empty group or counts outside their groups:
// nothing is computed and the result keeps its values.
TEST(UnconditionalExact, RefusedTablesLeaveTheResult) {
  struct Case {
    std::int32_t x1, n1, x2, n2;
  };
  static const Case cases[] = {{5, 501, 3, 500}, {0, 0, 3, 10}, {4, 3, 1, 5}, {-1, 3, 1, 5}};
  for (const auto& c : cases) {
    UnconditionalResult r{7, 7};
    EXPECT_EQ(BarnardTest(c.x1, c.n1, c.x2, c.n2, r), kMainNotComputed) << c.x1 << "/" << c.n1;
    EXPECT_EQ(BoschlooTest(c.x1, c.n1, c.x2, c.n2, r), kMainNotComputed) << c.x1 << "/" << c.n1;
    EXPECT_EQ(r.p, 7);
  }
  UnconditionalResult r;
  EXPECT_EQ(BarnardTest(5, 500, 3, 500, r), kComputed);  // a total of 1000 is computed
}
