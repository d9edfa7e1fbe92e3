#include "numeric/true_prevalence.h"

#include <gtest/gtest.h>

#include <cmath>

// tests/numeric/data/make_true_prevalence.R: epiR 2.0.57 epi.prev()$tp for
// the estimate (before clipping), Rogan and Gladen's delta-method limits
// written out in R, clipped to [0, 1]. Se and Sp from the counts of a
// validation table, AP from pos of n tested.
TEST(RoganGladen, MatchesEpiPrevAndTheDeltaMethod) {
  struct Case {
    double pos, n, se_x, diseased, sp_x, healthy, conf, unclipped, tp, lower, upper;
  };
  static const Case cases[] = {
      {75, 500, 90, 100, 180, 200, 0.95, 0.062500000000000056, 0.062500000000000056, 0, 0.12515485943500648},
      {25, 500, 90, 100, 180, 200, 0.95, -0.062499999999999917, 0, 0, 0},
      {23450, 100000, 9000, 10000, 95000, 100000, 0.99, 0.21705882352941161, 0.21705882352941161,
       0.21225749831002041, 0.2218601487488028},
      {2, 20, 10, 10, 45, 50, 0.90, 0, 0, 0, 0.14506245466720677},
  };
  int row = 0;
  for (const Case& c : cases) {
    ++row;
    const long double z = c.conf == 0.99 ? 2.5758293035489004L : c.conf == 0.90 ? 1.6448536269514722L
                                                                               : 1.959963984540054L;
    TruePrevalenceInput in{c.pos / c.n, static_cast<std::int32_t>(c.n), c.se_x / c.diseased,
                           static_cast<std::int32_t>(c.diseased), c.sp_x / c.healthy,
                           static_cast<std::int32_t>(c.healthy)};
    Estimate e;
    long double unclipped = -9;
    ASSERT_EQ(RoganGladen(in, z, e, unclipped), kComputed) << row;
    EXPECT_NEAR(static_cast<double>(unclipped), c.unclipped, 1e-12) << row;
    EXPECT_NEAR(static_cast<double>(e.value), c.tp, 1e-12) << row;
    EXPECT_NEAR(static_cast<double>(e.lower), c.lower, 1e-9 * c.lower + 1e-15) << row;
    EXPECT_NEAR(static_cast<double>(e.upper), c.upper, 1e-9 * c.upper + 1e-15) << row;
  }
}

// An apparent prevalence known exactly (n = 0 tested) leaves only the
// variance of Se and Sp: Se = Sp = 0.9 from 100 and 200 people, AP 0.5,
// TP 0.5, Var = (0.09 x 0.25 / 100 + 0.09 x 0.25 / 200) / 0.64.
TEST(RoganGladen, KnownApparentPrevalenceAndRefusals) {
  Estimate e;
  long double unclipped = 0;
  ASSERT_EQ(RoganGladen({0.5L, 0, 0.9L, 100, 0.9L, 200}, 1.96L, e, unclipped), kComputed);
  const double half = 1.96 * std::sqrt((0.09 * 0.25 / 100 + 0.09 * 0.25 / 200) / 0.64);
  EXPECT_NEAR(static_cast<double>(e.lower), 0.5 - half, 1e-15);
  EXPECT_NEAR(static_cast<double>(e.upper), 0.5 + half, 1e-15);

  struct Refused {
    TruePrevalenceInput in;
    const char* why;
  };
  const Refused refused[] = {
      {{0.3L, 100, 0.5L, 10, 0.5L, 10}, "Se + Sp = 1: the test tells nothing"},
      {{0.3L, 100, 0.4L, 10, 0.3L, 10}, "Se + Sp below 1"},
      {{1.2L, 100, 0.9L, 10, 0.9L, 10}, "AP above 1"},
      {{0.3L, 100, 0.9L, 0, 0.9L, 10}, "no diseased behind Se"},
  };
  for (const Refused& r : refused) {
    Estimate untouched = Estimate::Of(7);
    EXPECT_EQ(RoganGladen(r.in, 1.96L, untouched, unclipped), kMainNotComputed) << r.why;
    EXPECT_EQ(untouched.value, 7) << r.why;
  }
}
