#include "numeric/two_by_two.h"

#include <gtest/gtest.h>

namespace {

constexpr double kZ = 1.96;

double D(long double v) { return static_cast<double>(v); }

}  // namespace

// Chi-squares against R's chisq.test(matrix(c(A, C, B, D), 2), correct = ...).
TEST(TwoByTwoChiSquare, MatchesR) {
  struct Case {
    long double a, b, c, d;
    double uncorrected, yates;
  };
  static const Case cases[] = {
      {10, 90, 5, 95, 1.8018018018, 1.15315315315},
      {12, 8, 3, 20, 10.3840993789, 8.41977613872},
  };
  for (const auto& c : cases) {
    long double chi = -1;
    EXPECT_EQ(ChiSquareUncorrected(c.a, c.b, c.c, c.d, chi), kComputed);
    EXPECT_NEAR(D(chi), c.uncorrected, 1e-9) << D(c.a);
    EXPECT_EQ(ChiSquareYates(c.a, c.b, c.c, c.d, chi), kComputed);
    EXPECT_NEAR(D(chi), c.yates, 1e-9) << D(c.a);
  }
}

// |AD - BC| <= N/2: the correction stops at 0, as R's chisq.test does
// (R 4.2: chisq.test(matrix(c(3,3,3,3), 2))$statistic is 0, p 1).
TEST(TwoByTwoChiSquare, YatesIsClippedAtZero) {
  struct Case {
    long double a, b, c, d;
  };
  const Case cases[] = {{5, 5, 5, 6}, {3, 3, 3, 3}, {10, 90, 10, 90}, {1, 19, 1, 19}};
  for (const Case& c : cases) {
    long double chi = -1;
    EXPECT_EQ(ChiSquareYates(c.a, c.b, c.c, c.d, chi), kComputed);
    EXPECT_EQ(chi, 0) << D(c.a) << " " << D(c.b) << " " << D(c.c) << " " << D(c.d);
  }
}

TEST(TwoByTwoChiSquare, EmptyMarginLeavesChi) {
  struct Case {
    long double a, b, c, d;
  };
  static const Case cases[] = {{0, 0, 5, 6}, {5, 6, 0, 0}, {0, 5, 0, 6}, {5, 0, 6, 0}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    long double chi = 42;
    EXPECT_EQ(ChiSquareUncorrected(c.a, c.b, c.c, c.d, chi), kMainNotComputed);
    EXPECT_EQ(ChiSquareYates(c.a, c.b, c.c, c.d, chi), kMainNotComputed);
    EXPECT_EQ(chi, 42);
  }
}

// Katz and Woolf limits by their textbook formulas, evaluated in R.
TEST(RiskAndOddsRatio, TableWithAllCells) {
  RiskRatioDiffResult risk;
  EXPECT_EQ(RiskRatioDiff(10, 90, 5, 95, kZ, risk), kComputed);
  EXPECT_NEAR(D(risk.RR), 2, 1e-15);
  EXPECT_NEAR(D(risk.RRLower), 0.708937907842, 1e-11);
  EXPECT_NEAR(D(risk.RRUpper), 5.64224307341, 1e-10);
  EXPECT_NEAR(D(risk.RD), 0.05, 1e-15);
  EXPECT_NEAR(D(risk.RDLower), -0.0226787451735, 1e-12);
  EXPECT_NEAR(D(risk.RDUpper), 0.122678745174, 1e-12);

  OddsRatioResult odds;
  EXPECT_EQ(OddsRatioCI(10, 90, 5, 95, kZ, odds), kComputed);
  EXPECT_NEAR(D(odds.OR), 950.0 / 450.0, 1e-15);
  EXPECT_NEAR(D(odds.Lower), 0.694639614017, 1e-11);
  EXPECT_NEAR(D(odds.Upper), 6.41597460542, 1e-10);
}

TEST(RiskAndOddsRatio, ZeroCellsSkipWhatCannotBeComputed) {
  struct Case {
    const char* what;
    std::int32_t a, b, c, d;
    NumericStatus risk_status;
    double rr, rd;
    NumericStatus odds_status;
    double odds_ratio;
  };
  static const Case cases[] = {
      {"A = 0", 0, 100, 5, 95, kNoRiskRatioLimits, 0, -0.05, kSecondaryNotComputed, 0},
      {"C = 0", 10, 90, 0, 100, kNoRiskRatio, 0, 0.1, kMainNotComputed, 7},
      {"exposed row empty", 0, 0, 5, 95, kNoRiskDifference + kNoRiskRatio, 0, 0, kMainNotComputed, 7},
      {"unexposed row empty", 10, 90, 0, 0, kNoRiskDifference + kNoRiskRatio, 0, 0, kMainNotComputed, 7},
      {"D = 0", 10, 90, 5, 0, kComputed, 0.1, 0.1 - 1, kSecondaryNotComputed, 0},
  };
  for (const auto& c : cases) {
    RiskRatioDiffResult risk{7, 7, 7, 7, 7, 7};
    EXPECT_EQ(RiskRatioDiff(c.a, c.b, c.c, c.d, kZ, risk), c.risk_status) << c.what;
    EXPECT_NEAR(D(risk.RR), c.rr, 1e-15) << c.what;
    EXPECT_NEAR(D(risk.RD), c.rd, 1e-15) << c.what;
    if (c.risk_status & (kNoRiskRatio | kNoRiskRatioLimits)) {
      EXPECT_EQ(risk.RRUpper, 0) << c.what;
      EXPECT_EQ(risk.RRLower, 0) << c.what;
    }
    OddsRatioResult odds{7, 7, 7};
    EXPECT_EQ(OddsRatioCI(c.a, c.b, c.c, c.d, kZ, odds), c.odds_status) << c.what;
    EXPECT_NEAR(D(odds.OR), c.odds_ratio, 1e-15) << c.what;
    EXPECT_EQ(odds.Upper, 7) << c.what;
    EXPECT_EQ(odds.Lower, 7) << c.what;
  }
}

TEST(RiskAndOddsRatio, LargeCountsDoNotOverflow) {
  // Products of four counts near 2^31 pass the range of 64-bit integers.
  long double chi = 0;
  const std::int32_t big = 2000000000;
  EXPECT_EQ(ChiSquareUncorrected(big, big / 2, big / 2, big, chi), kComputed);
  EXPECT_GT(chi, 0);
  RiskRatioDiffResult risk;
  EXPECT_EQ(RiskRatioDiff(big, big, big / 2, big, kZ, risk), kComputed);
  EXPECT_NEAR(D(risk.RR), 0.5 / (1.0 / 3.0), 1e-12);
}

// A = 20 cases in 1000 person-time, C = 10 in 2000: RR 4 with limits
// 4 exp(+-1.96 sqrt(1/20 + 1/10)), RD 0.015, ZStat (20 - 10)/sqrt(6.667),
// evaluated in R.
// Near the null in a large table A/Re - C/Ru loses most of its digits to
// cancellation; the difference is formed from exact products instead.
// Reference: Python's fractions.Fraction, 921065/1211272 - 934522/1228969.
TEST(RiskAndOddsRatio, ADifferenceNearTheNullKeepsItsDigits) {
  RiskRatioDiffResult r;
  RiskRatioDiff(921065, 290207, 934522, 294447, 1.96L, r);
  EXPECT_NEAR(D(r.RD) / 6.71765032500575042276e-13, 1, 1e-15);
}

TEST(RateRatioDiff, PersonTimeTable) {
  RateRatioDiffResult rate;
  EXPECT_EQ(RateRatioDiff(20, 1000, 10, 2000, kZ, rate), kComputed);
  EXPECT_NEAR(D(rate.RR), 4, 1e-15);
  EXPECT_NEAR(D(rate.RRLower), 1.87234119786, 1e-10);
  EXPECT_NEAR(D(rate.RRUpper), 8.5454510205, 1e-9);
  EXPECT_NEAR(D(rate.RD), 0.015, 1e-15);
  EXPECT_NEAR(D(rate.ZStat), 3.87298334621, 1e-10);
  EXPECT_NEAR(D(rate.RDLower), 0.00740895264143, 1e-12);
  EXPECT_NEAR(D(rate.RDUpper), 0.0225910473586, 1e-12);

  // The same table read the other way round: a negative difference keeps
  // its upper limit above its lower one.
  EXPECT_EQ(RateRatioDiff(10, 2000, 20, 1000, kZ, rate), kComputed);
  EXPECT_NEAR(D(rate.RD), -0.015, 1e-15);
  EXPECT_NEAR(D(rate.RDUpper), -0.00740895264143, 1e-12);
  EXPECT_NEAR(D(rate.RDLower), -0.0225910473586, 1e-12);
}

// Rates equal but for the twelfth digit of a large person-time: A and its
// expectation agree to 20 digits, so the plain differences cancel, ZStat came
// out 0 and the limits were lost. Reference from exact rational arithmetic
// (Python fractions); A PT0 - C PT1 = -0.0029296875 exactly.
TEST(RateRatioDiff, NearlyEqualRatesKeepTheirSign) {
  RateRatioDiffResult rate;
  EXPECT_EQ(RateRatioDiff(819755183, 1639510366.0009765625L, 3, 6, kZ, rate), kComputed);
  EXPECT_NEAR(D(rate.RD), -2.9782138626607e-13, 1e-24);
  EXPECT_NEAR(D(rate.ZStat), -1.0316835432994e-12, 1e-23);
  EXPECT_LT(rate.RDLower, rate.RD);
  EXPECT_GT(rate.RDUpper, rate.RD);
}

TEST(RateRatioDiff, SkippedResults) {
  struct Case {
    const char* what;
    long double a, pt1, c, pt0;
    NumericStatus status;
    double rr;
  };
  static const Case cases[] = {
      {"no cases", 0, 1000, 0, 2000, kNoRateDifference + kNoRateRatio, 0},
      {"no exposed time", 5, 0, 10, 2000, kNoRateDifference + kNoRateRatio, 0},
      {"A = 0", 0, 1000, 10, 2000, kNoRateRatioLimits, 0},
      {"C = 0", 10, 1000, 0, 2000, kNoRateRatio, 0},
      {"equal rates", 10, 1000, 20, 2000, kNoRateDifferenceLimits, 1},
      // Cases in no unexposed person-time: the ratio was a division by zero
      // that read 0 with limits 0, 0.
      {"no unexposed time", 10, 1000, 5, 0, kNoRateDifference + kNoRateRatio, 0},
  };
  for (const auto& c : cases) {
    RateRatioDiffResult rate{7, 7, 7, 7, 7, 7, 7};
    EXPECT_EQ(RateRatioDiff(c.a, c.pt1, c.c, c.pt0, kZ, rate), c.status) << c.what;
    EXPECT_NEAR(D(rate.RR), c.rr, 1e-15) << c.what;
    EXPECT_EQ(rate.RRUpper == 0, (c.status & (kNoRateRatio | kNoRateRatioLimits)) != 0) << c.what;
    EXPECT_EQ(rate.RDUpper == 0, (c.status & (kNoRateDifference | kNoRateDifferenceLimits)) != 0)
        << c.what;
  }
}

TEST(TestAccuracy, RatiosAndEmptyDenominators) {
  TestAccuracyResult r;
  EXPECT_EQ(TestAccuracy(90, 20, 10, 80, r), kComputed);
  EXPECT_NEAR(D(r.Sens), 0.9, 1e-15);
  EXPECT_NEAR(D(r.Spec), 0.8, 1e-15);
  EXPECT_NEAR(D(r.PPV), 90.0 / 110.0, 1e-15);
  EXPECT_NEAR(D(r.NPV), 80.0 / 90.0, 1e-15);

  struct Case {
    std::int32_t a, b, c, d;
    NumericStatus status;
  };
  static const Case cases[] = {
      {0, 5, 0, 5, kNoSensitivity},
      {5, 0, 5, 0, kNoSpecificity},
      {0, 0, 5, 5, kNoPositivePredictive},
      {5, 5, 0, 0, kNoNegativePredictive},
      {0, 0, 0, 0, kNoSensitivity + kNoSpecificity + kNoPositivePredictive + kNoNegativePredictive},
  };
  for (const auto& c : cases) {
    TestAccuracyResult kept{7, 7, 7, 7};
    const NumericStatus status = TestAccuracy(c.a, c.b, c.c, c.d, kept);
    EXPECT_EQ(status, c.status) << c.a << c.b << c.c << c.d;
    EXPECT_EQ(kept.Sens == 7, (status & kNoSensitivity) != 0);
    EXPECT_EQ(kept.Spec == 7, (status & kNoSpecificity) != 0);
    EXPECT_EQ(kept.PPV == 7, (status & kNoPositivePredictive) != 0);
    EXPECT_EQ(kept.NPV == 7, (status & kNoNegativePredictive) != 0);
  }
}
