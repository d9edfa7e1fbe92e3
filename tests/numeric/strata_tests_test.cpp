// Edge cases of the stratified summaries and tests that the differential
// tests against R (tests/cohort, tests/casecontrol) do not reach: strata
// that carry nothing, too few strata, counts the exact tests refuse, and
// single strata whose exact tests have a closed form.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "numeric/exact_conditional_test.h"
#include "numeric/exact_odds_ratio.h"
#include "numeric/exact_rate_test.h"
#include "numeric/exact_stratum.h"
#include "numeric/mantel_haenszel_rate_difference.h"
#include "numeric/mantel_haenszel_risk_difference.h"
#include "numeric/woolf_homogeneity.h"

TEST(MantelHaenszelRiskDifference, StrataWithoutOneGroupAddNothing) {
  MantelHaenszelRiskDifference none;
  none.Add(0, 0, 5, 15);  // no exposed
  none.Add(4, 6, 0, 0);   // no unexposed
  EXPECT_FALSE(none.GreenlandRobins(1.96L).computed);
  EXPECT_FALSE(none.Sato(1.96L).computed);

  MantelHaenszelRiskDifference one, padded;
  one.Add(10, 90, 5, 95);
  padded.Add(10, 90, 5, 95);
  padded.Add(0, 0, 7, 3);
  const Estimate a = one.Sato(1.96L), b = padded.Sato(1.96L);
  ASSERT_TRUE(a.limits && b.limits);
  EXPECT_EQ(a.value, b.value);
  EXPECT_EQ(a.lower, b.lower);
  // One stratum: the plain risk difference 0.05 and, for Greenland and
  // Robins, its Wald limits 0.05 -+ 1.96 sqrt(0.1 0.9/100 + 0.05 0.95/100).
  const Estimate gr = one.GreenlandRobins(1.96L);
  EXPECT_NEAR(static_cast<double>(gr.value), 0.05, 1e-15);
  EXPECT_NEAR(static_cast<double>(gr.upper), 0.05 + 1.96 * 0.03708099243547831, 1e-15);
}

TEST(MantelHaenszelRateDifference, NoPersonTimeOnOneSideIsNoDifference) {
  MantelHaenszelRateDifference mh;
  mh.Add(3, 100, 2, 0);
  mh.Add(3, 0, 2, 100);
  EXPECT_FALSE(mh.Limits(1.96L).computed);
}

TEST(WoolfOddsHomogeneity, NeedsTwoStrataAndGivesZeroForEqualOnes) {
  struct Case {
    std::vector<OddsStratum> strata;
    NumericStatus status;
    long double chi;
    long df;
  };
  const Case cases[] = {
      {{{10, 20, 5, 25}}, kMainNotComputed, 0, 0},
      {{{10, 20, 5, 25}, {0, 0, 0, 0}}, kMainNotComputed, 0, 0},  // an empty stratum does not count
      {{{10, 20, 5, 25}, {10, 20, 5, 25}}, kComputed, 0, 1},
      {{{0, 20, 5, 25}, {0, 20, 5, 25}, {0, 20, 5, 25}}, kComputed, 0, 2},  // zero cells count with the half added
  };
  for (const Case& c : cases) {
    HomogeneityTest test;
    ASSERT_EQ(WoolfOddsHomogeneity(c.strata, test), c.status) << c.strata.size();
    if (c.status != kComputed) continue;
    EXPECT_NEAR(static_cast<double>(test.chi), static_cast<double>(c.chi), 1e-15);
    EXPECT_EQ(test.df, c.df);
    EXPECT_NEAR(static_cast<double>(test.p), 1, 1e-15);
  }
}

// One table: the exact conditional test is Fisher's. R: fisher.test(
// matrix(c(10, 5, 90, 95), 2)) gives p = 0.28276383037778091, and
// alternative = "greater" 0.14138191518889054.
TEST(ExactConditionalTest, OfOneTableIsFishers) {
  const std::vector<TExactStratum> strata = {ExactStratumFromCells(10, 90, 5, 95)};
  ExactOddsRatio exact;
  ASSERT_EQ(exact.ExactCheck(strata), kExactChecked);
  exact.ExactBuild(strata);
  ExactConditionalTest test;
  ASSERT_EQ(ExactConditionalTestOf(exact, test), kComputed);
  EXPECT_NEAR(static_cast<double>(test.two_sided), 0.28276383037778091, 1e-12);
  EXPECT_NEAR(static_cast<double>(test.one_sided()), 0.14138191518889054, 1e-12);
}

// One stratum of equal person-time: the exposed cases of 9 are binomial
// (9, 1/2), P(X >= 7) = 46/512 and the two-sided p 92/512.
TEST(ExactRateTest, OfOneStratumIsTheBinomialTest) {
  const RateStratum one[] = {{7, 500, 2, 500}};
  ExactConditionalTest test;
  ASSERT_EQ(ExactRateTest(one, test), kComputed);
  EXPECT_NEAR(static_cast<double>(test.greater), 46.0 / 512, 1e-15);
  EXPECT_NEAR(static_cast<double>(test.two_sided), 92.0 / 512, 1e-15);
  EXPECT_NEAR(static_cast<double>(test.less), 502.0 / 512, 1e-15);  // P(X <= 7) = 1 - P(X >= 8)
}

// Found by fuzzing: two strata of a hundred thousand cases, the observed
// sum near the middle, multiplied their 21 000 terms each (4e8
// multiply-adds, 3 s, 90 s under the sanitizers) though the p-values need
// a few hundred. Reference: /usr/bin/python3, scipy binom.pmf of each
// stratum and fftconvolve, summed as the test sums (accurate to about
// 1e-15 at these sizes).
TEST(ExactRateTest, LargeStrataNearTheMiddle) {
  const RateStratum strata[] = {{2, 0.482261387045090409706L, 99999, 0.482352941176470588236L},
                                {99999, 99999999.9L, 30, 99999999.9L}};
  ExactConditionalTest test;
  ASSERT_EQ(ExactRateTest(strata, test), kComputed);
  EXPECT_NEAR(static_cast<double>(test.less), 0.48438638917208565, 1e-12);
  EXPECT_NEAR(static_cast<double>(test.greater), 0.5173960719721933, 1e-12);
  EXPECT_NEAR(static_cast<double>(test.two_sided), 0.9678968736335329, 1e-12);
}

// The product runs to the deadline of the exact tests' limits and no
// further: a deadline already passed refuses what the default computes.
TEST(ExactRateTest, StopsAtItsDeadline) {
  const RateStratum strata[] = {{5500, 1, 4500, 1}, {5500, 1, 4500, 1}};
  ExactConditionalTest test{0.25, 0.5, 0.75};
  ExactLimits passed;
  passed.time = std::chrono::milliseconds(0);
  EXPECT_EQ(ExactRateTest(strata, test, passed), kMainNotComputed);
  EXPECT_EQ(test.two_sided, 0.75L);
  EXPECT_EQ(ExactRateTest(strata, test), kComputed);
}

TEST(ExactRateTest, RefusesWhatItCannotSum) {
  const std::vector<std::vector<RateStratum>> refused = {
      {},                                              // no stratum
      {{3, 0, 2, 100}, {0, 100, 0, 100}},              // none with person-time on both sides and cases
      {{2.5, 100, 2, 100}},                            // a count that is not whole
      {{2e7, 1, 2e7, 1}, {2e7, 1, 2e7, 1}},            // more work than a few seconds
  };
  for (const auto& strata : refused) {
    ExactConditionalTest test{0.25, 0.5, 0.75};
    EXPECT_EQ(ExactRateTest(strata, test), kMainNotComputed) << strata.size();
    EXPECT_EQ(test.two_sided, 0.75L);
  }
}
