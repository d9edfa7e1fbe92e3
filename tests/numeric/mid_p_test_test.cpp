#include "numeric/mid_p_test.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

struct Case {
  std::int64_t a, b, c, d;
  double lower, one_sided, two_sided;
};

// R 4 with epitools: tests/numeric/data/make_mid_p_test.R (ormidp.test, and
// the lower tail from fisher.test's two one-sided p values). The two large
// tables' small tails are below what R keeps (it forms them as 1 minus the
// other): their rows are the exact sums of
// tests/numeric/data/make_mid_p_large.py (mpmath, 50 digits).
const Case kCases[] = {
    {10, 20, 5, 40, 0.98778705104643783, 0.012212948953562175, 0.02442589790712435},
    {10, 20, 30, 40, 0.19284455328615713, 0.19284455328615713, 0.38568910657231426},
    // zero cells, each corner
    {0, 20, 5, 40, 0.073957358743847401, 0.073957358743847401, 0.1479147174876948},
    {10, 0, 5, 40, 0.99999994866429631, 5.1335703687982459e-08, 1.0267140737596492e-07},
    {10, 20, 5, 0, 0.0046252371916508661, 0.0046252371916508661, 0.0092504743833017322},
    {1, 0, 0, 1, 0.75, 0.25, 0.5},
    {3, 1, 1, 3, 0.87142857142857144, 0.12857142857142856, 0.25714285714285712},
    {20, 5, 5, 20, 0.99998752635067234, 1.2473649327660041e-05, 2.4947298655320083e-05},
    // large counts, far tails
    {4000, 96000, 2500, 97500, 1.0, 9.1723940029489233e-81, 1.8344788005897847e-80},
    {250, 30000, 120, 1000000, 1.0, 3.6568941446234636e-286, 7.3137882892469272e-286},
};

}  // namespace

TEST(MidPExactTest, MatchesEpitoolsAndExactSums) {
  for (const Case& c : kCases) {
    MidPTest r;
    ASSERT_EQ(MidPExactTest(c.a, c.b, c.c, c.d, r), kComputed) << c.a << " " << c.b << " " << c.c << " " << c.d;
    const auto where = ::testing::Message() << c.a << " " << c.b << " " << c.c << " " << c.d;
    EXPECT_NEAR(static_cast<double>(r.lower), c.lower, 1e-9 * c.lower) << where;
    EXPECT_NEAR(static_cast<double>(r.one_sided), c.one_sided, 1e-9 * c.one_sided) << where;
    EXPECT_NEAR(static_cast<double>(r.two_sided), c.two_sided, 1e-9 * c.two_sided) << where;
    EXPECT_NEAR(static_cast<double>(r.lower + r.upper), 1, 1e-15) << where;
  }
}

TEST(MidPExactTest, DegenerateMarginsAndBadCells) {
  MidPTest r;
  // An empty row or column leaves a single table: each side holds half.
  for (const auto& cells : {std::array<std::int64_t, 4>{0, 0, 5, 7}, {3, 0, 4, 0}, {0, 3, 0, 4}}) {
    ASSERT_EQ(MidPExactTest(cells[0], cells[1], cells[2], cells[3], r), kComputed);
    EXPECT_EQ(r.one_sided, 0.5L);
    EXPECT_EQ(r.two_sided, 1);
  }
  MidPTest untouched{1, 2, 3, 4};
  EXPECT_EQ(MidPExactTest(0, 0, 0, 0, untouched), kMainNotComputed);
  EXPECT_EQ(MidPExactTest(-1, 2, 3, 4, untouched), kMainNotComputed);
  EXPECT_EQ(untouched.two_sided, 4);
}
