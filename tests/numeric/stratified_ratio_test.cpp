/*
 * Checks the stratified risk and rate ratio summaries, their limits and the homogeneity chi-square
 * against values computed in R. Strata are added one by one to an accumulator, which is then asked
 * for its ratio, chi-square and two kinds of limits. One table type serves both risks and rates,
 * so the same case layout and comparison helper cover both. Other cases establish which parts of a
 * summary remain defined when cells, variance or person-time are zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "numeric/mantel_haenszel_rate.h"
#include "numeric/mantel_haenszel_risk.h"
#include "numeric/ratio_homogeneity.h"
#include "numeric/ratio_limits.h"

namespace {

constexpr long double kZ = 1.96L;

// The meaning of b and d depends on the accumulator: non-cases for risks, person-time for rates.
// In the rate rows they may therefore be fractional, as in 1200.5.
struct Stratum {
  long double a, b, c, d;  // cells, or a, pt1, c, pt0
};

// Expected summary: ratio, chi-square, test-based and Greenland-Robins limits.
struct Summary {
  const char* what;
  std::vector<Stratum> strata;
  double ratio, chi, tb_lower, tb_upper, gr_lower, gr_upper;
};

// The ratio and chi-square are held to a relative tolerance, the limits to an absolute one. The
// ASSERT leaves only this helper, so the caller's loop goes on to its next case.
void ExpectSummary(const Summary& s, const Estimate& ratio, long double chi, const Estimate& tb, const Estimate& gr) {
  EXPECT_NEAR(static_cast<double>(ratio.value), s.ratio, 1e-12 * s.ratio) << s.what;
  EXPECT_NEAR(static_cast<double>(chi), s.chi, 1e-11 * s.chi) << s.what;
  ASSERT_TRUE(tb.limits && gr.limits) << s.what;
  EXPECT_NEAR(static_cast<double>(tb.lower), s.tb_lower, 1e-12) << s.what;
  EXPECT_NEAR(static_cast<double>(tb.upper), s.tb_upper, 1e-12) << s.what;
  EXPECT_NEAR(static_cast<double>(gr.lower), s.gr_lower, 1e-12) << s.what;
  EXPECT_NEAR(static_cast<double>(gr.upper), s.gr_upper, 1e-12) << s.what;
}

}  // namespace

// References computed in R 4.2 from the published formulas (the script
// tests/numeric/data/make_stratified_ratio.R); the risk chi-square also
// equals mantelhaen.test(correct = FALSE)$statistic.
TEST(MantelHaenszelRisk, MatchesR) {
  // In the worked example the ratio is the sum of a n0 / N over the sum of c n1 / N: (5 + 10) /
  // (2.5 + 5) = 2. The chi-square has no continuity correction.
  static const Summary cases[] = {
      {"worked example", {{10, 90, 5, 95}, {20, 80, 10, 90}},
       2, 5.6857142857142859, 1.1313267256822148, 3.5356717994864941, 1.1149260528958334, 3.5876818822294729},
      {"three strata", {{12, 40, 8, 60}, {30, 25, 5, 45}, {3, 97, 2, 198}},
       3.4188998589562765, 24.035551410362189, 2.0914398069502389, 5.5889135354156325, 1.962484532601676,
       5.9561622277222446},
  };
  for (const auto& s : cases) {
    MantelHaenszelRisk mh;
    for (const auto& t : s.strata) mh.Add(t.a, t.b, t.c, t.d);
    // Terms divided by its total of 0 would be NaN and spoil the sums of the real strata.
    mh.Add(0, 0, 0, 0);  // an empty stratum adds nothing
    long double chi = 0;
    ASSERT_TRUE(mh.ChiSquare(chi)) << s.what;
    ExpectSummary(s, mh.Ratio(), chi, mh.TestBased(kZ), mh.GreenlandRobins(kZ));
  }
}

TEST(MantelHaenszelRate, MatchesR) {
  // For the worked example the exposed cases exceed their expected number by 2.5 + 5 = 7.5, and
  // the variance is 3.75 + 7.5 = 11.25, so chi-square is 7.5^2 / 11.25 = 5.
  static const Summary cases[] = {
      {"worked example", {{10, 1000, 5, 1000}, {20, 2000, 10, 2000}},
       2, 5, 1.0893453163771418, 3.6719302317311855, 1.0760971644186115, 3.7171364559455009},
      {"three strata", {{14, 1200.5, 6, 2000}, {9, 400, 11, 1500}, {2, 80, 1, 95.25}},
       3.3727586142653672, 16.22124907660244, 1.8665640263021901, 6.0943533196860109, 1.7985585559262551,
       6.3247874986438095},
  };
  for (const auto& s : cases) {
    MantelHaenszelRate mh;
    for (const auto& t : s.strata) mh.Add(t.a, t.b, t.c, t.d);
    long double chi = 0;
    ASSERT_TRUE(mh.ChiSquare(chi)) << s.what;
    ExpectSummary(s, mh.Ratio(), chi, mh.TestBased(kZ), mh.GreenlandRobins(kZ));
  }
}

// Summaries that are not defined, or only without limits: never a division
// by zero, a power of 0 or limits made up.
TEST(MantelHaenszel, UndefinedParts) {
  // The flags are independent: a ratio may exist without a chi-square, and a chi-square without a
  // ratio. The limits flag is compared with the test-based limits only.
  struct Case {
    const char* what;
    std::vector<Stratum> strata;
    bool rate;
    bool ratio, chi, limits;
  };
  // A chi-square of 0 counts as computed, yet gives no test-based limits because their exponent
  // divides by its square root. When everyone is ill the ratio is 1 but the variance is 0, so
  // there is no chi-square. With no unexposed time, plain sums would give 0 / 3; the ratio must be
  // reported as not computed instead of 0.
  static const Case cases[] = {
      {"no unexposed ill", {{10, 90, 0, 100}}, false, false, true, false},
      {"no exposed ill", {{0, 100, 5, 95}, {0, 50, 3, 40}}, false, true, true, false},
      {"equal risks: chi-square 0", {{10, 90, 10, 90}}, false, true, true, false},
      {"everyone ill: no variance", {{10, 0, 5, 0}}, false, true, false, false},
      {"no exposed cases", {{0, 1000, 5, 1000}, {0, 200, 2, 300}}, true, true, true, false},
      {"cases without unexposed time", {{5, 1000, 3, 0}}, true, false, false, false},
      {"equal rates", {{10, 1000, 20, 2000}}, true, true, true, false},
  };
  for (const auto& c : cases) {
    Estimate ratio, tb, gr;
    long double chi = -1;
    bool has_chi = false;
    if (c.rate) {
      MantelHaenszelRate mh;
      for (const auto& t : c.strata) mh.Add(t.a, t.b, t.c, t.d);
      ratio = mh.Ratio(), tb = mh.TestBased(kZ), gr = mh.GreenlandRobins(kZ), has_chi = mh.ChiSquare(chi);
    } else {
      MantelHaenszelRisk mh;
      for (const auto& t : c.strata) mh.Add(t.a, t.b, t.c, t.d);
      ratio = mh.Ratio(), tb = mh.TestBased(kZ), gr = mh.GreenlandRobins(kZ), has_chi = mh.ChiSquare(chi);
    }
    EXPECT_EQ(ratio.computed, c.ratio) << c.what;
    EXPECT_EQ(has_chi, c.chi) << c.what;
    EXPECT_EQ(tb.limits, c.limits) << c.what;
    // Both limit methods still carry the point estimate when they have no limits, so computed
    // follows the ratio alone.
    EXPECT_EQ(gr.computed, c.ratio) << c.what;
    EXPECT_EQ(tb.computed, c.ratio) << c.what;
  }
}

TEST(TestBasedLimits, BothSidesOfOne) {
  // ratio^(1 -+ 1.96/sqrt(4)): 2^0.02 and 2^1.98; 0.5^1.98 and 0.5^0.02.
  struct Case {
    long double ratio, chi;
    double lower, upper;
  };
  static const Case cases[] = {
      {2, 4, 1.0139594797900291, 3.9449308179734368},
      {0.5, 4, 0.25348986994750727, 0.9862327044933592},
  };
  for (const auto& c : cases) {
    const Estimate e = TestBasedLimits(c.ratio, c.chi, kZ);
    ASSERT_TRUE(e.limits);
    EXPECT_NEAR(static_cast<double>(e.lower), c.lower, 1e-15);
    EXPECT_NEAR(static_cast<double>(e.upper), c.upper, 1e-15);
  }
  EXPECT_FALSE(TestBasedLimits(2, 0, kZ).limits);
  EXPECT_FALSE(TestBasedLimits(0, 4, kZ).limits);
  // LogLimits likewise gives no limits when its second argument is 0.
  EXPECT_FALSE(LogLimits(2, 0, kZ).limits);
}

// Q against R 4.2 (the same script): w = 1 / (b / (a n1) + d / (c n0)).
TEST(RatioHomogeneity, InverseVarianceChiSquare) {
  struct Case {
    const char* what;
    std::vector<Stratum> strata;
    double q;
    int df;
  };
  // Equal ratios give Q = 0 because both strata have a ratio of 2. In the last case A = 0 makes
  // the ratio 0 and its variance term infinite; that stratum must change neither Q nor the degrees
  // of freedom, which stay at 2 for three usable strata.
  static const Case cases[] = {
      {"equal ratios", {{10, 90, 5, 95}, {20, 80, 10, 90}}, 0, 1},
      {"three strata", {{12, 40, 8, 60}, {30, 25, 5, 45}, {3, 97, 2, 198}}, 2.8340299827279516, 2},
      // A stratum without its ratio's limits (A = 0) carries no weight.
      {"one stratum left out", {{12, 40, 8, 60}, {30, 25, 5, 45}, {3, 97, 2, 198}, {0, 50, 4, 46}},
       2.8340299827279516, 2},
  };
  for (const auto& c : cases) {
    RatioHomogeneity h;
    for (const auto& t : c.strata) {
      const long double n1 = t.a + t.b, n0 = t.c + t.d;
      // Add takes the ratio itself and the variance of its logarithm. For {10, 90, 5, 95} these
      // are 0.1 / 0.05 = 2 and 0.09 + 0.19 = 0.28.
      h.Add((t.a / n1) / (t.c / n0), t.b / (t.a * n1) + t.d / (t.c * n0));
    }
    long double q = -1;
    int df = -1;
    ASSERT_TRUE(h.ChiSquare(q, df)) << c.what;
    EXPECT_NEAR(static_cast<double>(q), c.q, 1e-12) << c.what;
    EXPECT_EQ(df, c.df) << c.what;
  }
  RatioHomogeneity one;
  one.Add(2, 0.1L);
  long double q = 0;
  int df = 0;
  // A single stratum leaves no degrees of freedom, so there is nothing to compare.
  EXPECT_FALSE(one.ChiSquare(q, df));
}
