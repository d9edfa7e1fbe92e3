/*
 * Checks the matched-pair and 1:2 matched-set odds ratio routines against R output and hand-worked
 * formulas. Each test passes cell counts and output variables to a routine, then compares the
 * status and the values written. Outputs are often preset to 7, so a later comparison shows
 * whether the routine wrote to them or left them alone. The 1:2 tests cover ratios above and below
 * one, swapped exposure coding, and inputs where the limits or the ratio do not exist.
 */
#include "numeric/matched_pairs.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(MatchedPairs, McNemarAndOddsRatio) {
  // R: mcnemar.test(matrix(c(10, 15, 4, 30), 2))$statistic (b = 4, c = 15).
  long double chi = -1;
  // The expected statistic carries the continuity correction: (|4 - 15| - 1)^2 / (4 + 15) = 100 /
  // 19 = 5.263. Without the 1 it would be 121 / 19 = 6.368.
  EXPECT_EQ(McNemarChi(4, 15, chi), kComputed);
  EXPECT_NEAR(static_cast<double>(chi), 5.26315789474, 1e-11);

  long double odds_ratio = -1;
  EXPECT_EQ(MatchedPairsOR(15, 4, odds_ratio, chi), kComputed);
  EXPECT_NEAR(static_cast<double>(odds_ratio), 3.75, 1e-15);
  EXPECT_NEAR(static_cast<double>(chi), 5.26315789474, 1e-11);

  // No control-exposed pairs: the ratio is left, the test still computed.
  odds_ratio = 7;
  EXPECT_EQ(MatchedPairsOR(6, 0, odds_ratio, chi), kComputed);
  EXPECT_EQ(odds_ratio, 7);
  EXPECT_NEAR(static_cast<double>(chi), 25.0 / 6.0, 1e-15);

  chi = 7;
  // With no discordant pairs the statistic is 0 / 0. The two routines report this with different
  // codes, and both must leave chi as it was.
  EXPECT_EQ(McNemarChi(0, 0, chi), kMainNotComputed);
  EXPECT_EQ(MatchedPairsOR(0, 0, odds_ratio, chi), kSecondaryNotComputed);
  EXPECT_EQ(chi, 7);
}

TEST(Matched12OR, LimitsOnBothSidesOfOne) {
  struct Case {
    std::int32_t n1, n2, n3, n4;
    double odds_ratio, zstat, upper, lower;
  };
  // OR = (N1 + 2 N2)/(N4 + 2 N3); ZStat = (|T| - 0.5) / sqrt(2 (N1+N2+N3+N4));
  // limits OR^(1 +- 1.96/ZStat), worked by hand.
  const double z1 = 12.5 / std::sqrt(40.0);
  const double z2 = 16.5 / std::sqrt(40.0);
  // A ratio below one reverses the exponents: raising 0.32 to a power above 1 makes it smaller, so
  // 1 + 1.96/ZStat gives the lower limit there and the upper limit for 20/7. T is the numerator of
  // OR minus its denominator: 20 - 7 = 13 in one row, 8 - 25 = -17 in the other.
  const Case cases[] = {
      {10, 5, 2, 3, 20.0 / 7.0, z1, std::pow(20.0 / 7.0, 1 + 1.96 / z1),
       std::pow(20.0 / 7.0, 1 - 1.96 / z1)},
      {2, 3, 10, 5, 0.32, z2, std::pow(0.32, 1 - 1.96 / z2), std::pow(0.32, 1 + 1.96 / z2)},
  };
  for (const auto& c : cases) {
    Matched12Result r;
    EXPECT_EQ(Matched12OR(c.n1, c.n2, c.n3, c.n4, 1.96L, r), kComputed);
    EXPECT_NEAR(static_cast<double>(r.OR), c.odds_ratio, 1e-15);
    EXPECT_NEAR(static_cast<double>(r.ZStat), c.zstat, 1e-15);
    EXPECT_NEAR(static_cast<double>(r.Upper), c.upper, 1e-12);
    EXPECT_NEAR(static_cast<double>(r.Lower), c.lower, 1e-12);
    EXPECT_GT(r.Upper, r.OR);
    EXPECT_LT(r.Lower, r.OR);
  }
  // The rounded figures: 2.857 (8.09, 1.009) and 0.32 (0.753, 0.136).
  Matched12Result r;
  Matched12OR(10, 5, 2, 3, 1.96L, r);
  EXPECT_NEAR(static_cast<double>(r.Upper), 8.09, 0.005);
  EXPECT_NEAR(static_cast<double>(r.Lower), 1.009, 0.0005);
  Matched12OR(2, 3, 10, 5, 1.96L, r);
  EXPECT_NEAR(static_cast<double>(r.Upper), 0.753, 0.0005);
  EXPECT_NEAR(static_cast<double>(r.Lower), 0.136, 0.0005);
}

// Exchanging exposure and non-exposure (N1..N4 read backwards) inverts the
// ratio and leaves the test unchanged, whichever way the sets are coded.
TEST(Matched12OR, MirroredSetsGiveTheSameTest) {
  const std::int32_t sets[][4] = {{10, 5, 2, 3}, {3, 2, 5, 10}, {4, 0, 1, 1}, {1, 1, 1, 3}};
  for (const auto& s : sets) {
    Matched12Result direct, mirrored;
    ASSERT_EQ(Matched12OR(s[0], s[1], s[2], s[3], 1.96L, direct), kComputed);
    ASSERT_EQ(Matched12OR(s[3], s[2], s[1], s[0], 1.96L, mirrored), kComputed);
    // Exact equality holds because mirroring only changes the sign of T and keeps the total: {4,
    // 0, 1, 1} has T = 4 - 3 = 1, its mirror has 3 - 4 = -1.
    EXPECT_EQ(direct.ZStat, mirrored.ZStat) << s[0] << s[1] << s[2] << s[3];
    EXPECT_NEAR(static_cast<double>(direct.OR * mirrored.OR), 1, 1e-15);
  }
}

TEST(Matched12OR, NoLimitsOrNoRatio) {
  struct Case {
    const char* what;
    std::int32_t n1, n2, n3, n4;
    NumericStatus status;
    double odds_ratio;
  };
  static const Case cases[] = {
      {"T = 0", 2, 1, 1, 2, kComputed, 1},
      {"ratio 0", 0, 0, 3, 4, kComputed, 0},
      {"no unexposed case", 3, 4, 0, 0, kMainNotComputed, 7},
  };
  for (const auto& c : cases) {
    Matched12Result r{7, 7, 7, 7};
    EXPECT_EQ(Matched12OR(c.n1, c.n2, c.n3, c.n4, 1.96L, r), c.status) << c.what;
    EXPECT_EQ(static_cast<double>(r.OR), c.odds_ratio) << c.what;
    // Limits that do not exist are written as 0 when the ratio was computed; when it was not, the
    // preset 7 must survive.
    const double limits = c.status == kComputed ? 0 : 7;
    EXPECT_EQ(static_cast<double>(r.Upper), limits) << c.what;
    EXPECT_EQ(static_cast<double>(r.Lower), limits) << c.what;
  }
}
