// Kappa, linear trend, capture-recapture and the chi-square and t
// densities, against R.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numeric/capture_recapture.h"
#include "numeric/densities.h"
#include "numeric/kappa.h"
#include "numeric/linear_trend.h"

namespace {

// EXPECT_NEAR on extended-precision values, compared as doubles.
#define EXPECT_CLOSE(a, b, tolerance) \
  EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), static_cast<double>(tolerance))

TEST(KappaTest, WeightedKappasAgainstR) {
  // R vcd::Kappa(matrix(c(20,5,1, 4,15,6, 2,3,14), 3, byrow = TRUE)):
  // value and ASE of the unweighted, "Equal-Spacing" and "Fleiss-Cohen"
  // kappas; the SEs under chance agreement from the formula of Fleiss,
  // Cohen and Everitt (1969) written out in R.
  const std::vector<long double> table{20, 5, 1, 4, 15, 6, 2, 3, 14};
  struct Case {
    KappaWeights weights;
    long double kappa, se, null_se;
  } cases[] = {
      {KappaWeights::Identity, 0.5476923076923077L, 0.0823868430696523L, 0.0846466275986279L},
      {KappaWeights::Linear, 0.608391608391609L, 0.077932176167686L, 0.0939910650160523L},
      {KappaWeights::Quadratic, 0.6703296703296704L, 0.0822526902250311L, 0.11940816358521L},
  };
  // The Identity row can be checked by hand: agreement is 49/70 = 0.7, chance agreement from the
  // margins is (26 x 26 + 25 x 23 + 19 x 21) / 70² = 0.33673, so kappa is 0.36327 / 0.66327 =
  // 0.54769.
  for (const Case& c : cases) {
    WeightedKappaResult r;
    ASSERT_EQ(WeightedKappa(table, 3, c.weights, r), kComputed);
    EXPECT_CLOSE(r.Kappa, c.kappa, 1e-13L);
    EXPECT_CLOSE(r.SE, c.se, 1e-13L);
    EXPECT_CLOSE(r.NullSE, c.null_se, 1e-13L);
  }
  KappaResult plain;
  ASSERT_EQ(KappaStat(table, 3, plain), kComputed);
  // KappaStat's SE is the one under chance agreement: it matches null_se of the Identity row, not
  // its se of 0.0824.
  EXPECT_CLOSE(plain.SE, 0.0846466275986279L, 1e-13L);
}

// Categories count from 0, so (0, 3) of 4 is the far corner. One step off the diagonal weighs 1 -
// 1/3 when linear and 1 - (1/3)² = 8/9 when quadratic. At 1e-18, below the spacing of doubles
// here, both sides must round to the same double.
TEST(KappaTest, WeightsFallFromTheDiagonalToTheEnds) {
  EXPECT_EQ(KappaWeight(KappaWeights::Linear, 0, 3, 4), 0);
  EXPECT_CLOSE(KappaWeight(KappaWeights::Linear, 1, 2, 4), 2 / 3.0L, 1e-18L);
  EXPECT_CLOSE(KappaWeight(KappaWeights::Quadratic, 2, 1, 4), 8 / 9.0L, 1e-18L);
  EXPECT_EQ(KappaWeight(KappaWeights::Identity, 1, 2, 4), 0);
  EXPECT_EQ(KappaWeight(KappaWeights::Quadratic, 3, 3, 4), 1);
}

TEST(KappaTest, UndefinedKappaWritesNothing) {
  // With no subjects the proportions are 0/0; with all nine in one cell chance agreement is
  // already 1, so kappa's denominator 1 - 1 vanishes.
  const std::vector<long double> empty{0, 0, 0, 0}, one_cell{0, 0, 0, 9};
  for (const auto& table : {empty, one_cell}) {
    // Kappa is the fourth field, so it must still read 4 after the refusal.
    KappaResult r{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(KappaStat(table, 2, r), kMainNotComputed);
    EXPECT_EQ(r.Kappa, 4);
    WeightedKappaResult w;
    EXPECT_EQ(WeightedKappa(table, 2, KappaWeights::Linear, w), kMainNotComputed);
  }
}

TEST(LinearTrendTest, AgainstR) {
  // R: prop.trend.test(c(15, 10, 30, 20), c(40, 50, 60, 45), score = c(0, 1,
  // 2.5, 4)) 3.709945; prop.test (association) 11.271181; (N - 1) cor^2 on
  // the 195 subjects 3.690919.
  const std::vector<long double> scores{0, 1, 2.5, 4}, cases{15, 10, 30, 20}, totals{40, 50, 60, 45};
  LinearTrendResult r;
  ASSERT_EQ(LinearTrend(scores, cases, totals, r), kComputed);
  EXPECT_CLOSE(r.Trend, 3.70994453248811L, 1e-11L);
  EXPECT_CLOSE(r.Association, 11.2711805555556L, 1e-11L);
  EXPECT_CLOSE(r.Departure, r.Association - r.Trend, 1e-15L);
  // The Mantel form is the trend statistic times (N - 1) / N: 3.709945 x 194 / 195 = 3.690919.
  EXPECT_CLOSE(r.MantelTrend, 3.69091917591125L, 1e-11L);
}

// The first row has an empty level, no cases and equal scores at once, and the second is all cases
// with equal scores. Their statuses fix the order: empty level, then no variation, then equal
// scores.
TEST(LinearTrendTest, RefusalsInTheirOrder) {
  struct Case {
    std::vector<long double> scores, cases, totals;
    NumericStatus status;
  } cases[] = {
      {{1, 1}, {0, 0}, {5, 0}, kTrendEmptyLevel},
      {{1, 1}, {5, 6}, {5, 6}, kTrendNoVariation},
      {{1, 2}, {0, 0}, {5, 6}, kTrendNoVariation},
      {{3, 3}, {1, 2}, {5, 6}, kTrendEqualScores},
  };
  for (const Case& c : cases) {
    LinearTrendResult r;
    EXPECT_EQ(LinearTrend(c.scores, c.cases, c.totals, r), c.status);
  }
}

TEST(CaptureRecaptureTest, ChapmanEstimateAndItsRefusals) {
  CaptureRecaptureResult r;
  ASSERT_EQ(CaptureRecapture(60, 50, 30, r), kComputed);
  EXPECT_EQ(r.Estimate, 99);  // 99.35
  // 61 x 51 x (60 - 30) x (50 - 30) / (31² x 32) = 60.698.
  EXPECT_CLOSE(r.Variance, 60.6984911550468L, 1e-12L);
  EXPECT_EQ(r.Seen, 80);
  // 219.5, 5.5 and 26.5 round away from zero, as every count of the program.
  ASSERT_EQ(CaptureRecapture(20, 20, 1, r), kComputed);
  EXPECT_EQ(r.Estimate, 220);
  ASSERT_EQ(CaptureRecapture(2, 4, 1, r), kComputed);  // 3 x 5 / 2 - 1 = 6.5
  // Rounding half to even would give 6 here and 26 below, while 219.5 gives 220 under both rules.
  EXPECT_EQ(r.Estimate, 7);
  ASSERT_EQ(CaptureRecapture(24, 21, 19, r), kComputed);  // 25 x 22 / 20 - 1 = 26.5
  EXPECT_EQ(r.Estimate, 27);
  // Six recaptured cannot come from a second sample of five; the variance would have the negative
  // factor 5 - 6.
  EXPECT_EQ(CaptureRecapture(10, 5, 6, r), kSecondaryNotComputed);
  EXPECT_EQ(CaptureRecapture(0, 0, 0, r), kMainNotComputed);  // 1 x 1 / 1 - 1 = 0
}

TEST(DensitiesTest, AgainstR) {
  // R: dchisq(c(0.5, 3, 10), c(1, 3, 10)); dt(c(0, 1.5, -3), c(1, 5, 30)).
  EXPECT_CLOSE(ChiSquareDensity(0.5L, 1), 0.4393912894677224L, 1e-15L);
  EXPECT_CLOSE(ChiSquareDensity(3, 3), 0.1541803298037693L, 1e-15L);
  EXPECT_CLOSE(ChiSquareDensity(10, 10), 0.0877336848839254L, 1e-15L);
  EXPECT_CLOSE(StudentTDensity(0, 1), 0.3183098861837907L, 1e-15L);
  EXPECT_CLOSE(StudentTDensity(1.5L, 5), 0.1245173446463551L, 1e-15L);
  EXPECT_CLOSE(StudentTDensity(-3, 30), 0.0067790627460931L, 1e-15L);
  // At 0 the density follows x^(df/2 - 1): infinite for 1 degree of freedom, 1/2 for 2, and 0
  // above that.
  EXPECT_EQ(ChiSquareDensity(0, 2), 0.5L);
  EXPECT_EQ(ChiSquareDensity(0, 4), 0);
  EXPECT_TRUE(std::isinf(ChiSquareDensity(0, 1)));
  // Below 0 the density must be 0; the formula itself would take the square root of -1 here.
  EXPECT_EQ(ChiSquareDensity(-1, 3), 0);
}

}  // namespace
