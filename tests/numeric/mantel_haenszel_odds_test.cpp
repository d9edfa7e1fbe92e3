#include "numeric/mantel_haenszel_odds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

double D(long double v) { return static_cast<double>(v); }

struct StrataCase {
  std::string name;
  std::vector<OddsStratum> strata;
  double chi, chi_p, ratio, rbg_lower, rbg_upper;  // R's mantelhaen.test
  double bd, bd_p;                                 // Breslow-Day-Tarone
};

// R 4.2 mantelhaen.test(x, correct = FALSE): statistic, p.value, estimate
// and conf.int (the Robins-Breslow-Greenland interval); statsmodels 0.13
// StratifiedTable(...).test_equal_odds(adjust = True): statistic, pvalue.
const std::vector<StrataCase>& Cases() {
  static const std::vector<StrataCase> cases = {
      {"two strata",
       {{10, 90, 5, 95}, {20, 80, 10, 90}},
       5.6857142857, 0.0171035758, 2.2, 1.1391453215, 4.2487994363, 0.0081975558, 0.9278578274},
      {"three strata",
       {{12, 30, 4, 50}, {3, 17, 6, 25}, {8, 8, 2, 12}},
       7.4535949869, 0.0063309877, 2.8864990930, 1.3259984873, 6.2834739961, 4.8531649988, 0.0883382132},
      {"ratio below one",
       {{2, 30, 14, 50}, {3, 17, 6, 25}},
       3.1109445088, 0.0777678505, 0.3940792003, 0.1375754867, 1.1288233089, 1.0777120743, 0.2992099450},
      {"zero cells stay in the sums",
       {{0, 5, 3, 10}, {4, 0, 2, 7}, {6, 9, 1, 3}},
       1.5686064337, 0.2104095088, 2.3727413526, 0.6045999214, 9.3117801162, 6.6521617824, 0.0359336574},
  };
  return cases;
}

}  // namespace

TEST(MantelHaenszelOdds, MatchesReferences) {
  for (const StrataCase& c : Cases()) {
    const MantelHaenszelOddsSums sums = SumOddsStrata(c.strata);
    long double chi = -1;
    ASSERT_EQ(MantelHaenszelChi(sums, chi), kComputed) << c.name;
    EXPECT_NEAR(D(chi), c.chi, 1e-9) << c.name;
    const Estimate rbg = RobinsBreslowGreenland(sums, 1.959963984540054L);
    ASSERT_TRUE(rbg.computed && rbg.limits) << c.name;
    EXPECT_NEAR(D(rbg.value), c.ratio, 1e-9) << c.name;
    EXPECT_NEAR(D(rbg.lower), c.rbg_lower, 1e-9) << c.name;
    EXPECT_NEAR(D(rbg.upper), c.rbg_upper, 1e-9) << c.name;
    HomogeneityTest bd;
    ASSERT_EQ(BreslowDayTarone(c.strata, rbg.value, bd), kComputed) << c.name;
    EXPECT_NEAR(D(bd.chi), c.bd, 1e-8) << c.name;
    EXPECT_NEAR(D(bd.p), c.bd_p, 1e-8) << c.name;
    EXPECT_EQ(bd.df, static_cast<long>(c.strata.size()) - 1) << c.name;
  }
}

// A common ratio of exactly 1 fits each stratum's cell as (A+B)(A+C)/N (the
// quadratic degenerates); worked by hand: 37.4523809524, p 9e-10.
TEST(MantelHaenszelOdds, HomogeneityAtRatioOne) {
  const std::vector<OddsStratum> strata = {{20, 10, 5, 30}, {5, 30, 20, 10}};
  HomogeneityTest bd;
  ASSERT_EQ(BreslowDayTarone(strata, SumOddsStrata(strata).R / SumOddsStrata(strata).S, bd), kComputed);
  EXPECT_NEAR(D(bd.chi), 37.4523809524, 1e-8);
  EXPECT_EQ(bd.df, 1);
}

// What cannot be computed is flagged, never a number made up from 0/0.
TEST(MantelHaenszelOdds, UndefinedSummaries) {
  long double chi = -1;
  // No stratum with B C > 0: no denominator, no ratio.
  const std::vector<OddsStratum> no_denominator = {{3, 0, 2, 4}, {5, 2, 0, 1}};
  EXPECT_FALSE(RobinsBreslowGreenland(SumOddsStrata(no_denominator), 1.96L).computed);
  // No stratum with A D > 0: the ratio is 0, its log limits undefined.
  const Estimate zero = RobinsBreslowGreenland(SumOddsStrata(std::vector<OddsStratum>{{0, 3, 2, 4}, {5, 2, 1, 0}}), 1.96L);
  EXPECT_TRUE(zero.computed);
  EXPECT_FALSE(zero.limits);
  EXPECT_EQ(D(zero.value), 0);
  // One-person and one-sided strata have no variance.
  EXPECT_EQ(MantelHaenszelChi(SumOddsStrata(std::vector<OddsStratum>{{1, 0, 0, 0}, {0, 0, 4, 3}}), chi),
            kMainNotComputed);
  // Test-based limits need a positive chi-square and ratio.
  struct Limits {
    long double ratio, chi;
    bool limits;
  };
  for (const Limits& l : {Limits{2, 0, false}, Limits{0, 4, false}, Limits{2, 4, true}, Limits{0.5L, 4, true}}) {
    const Estimate e = TestBasedLimits(l.ratio, l.chi, 1.96L);
    EXPECT_EQ(e.limits, l.limits) << D(l.ratio) << " " << D(l.chi);
    if (e.limits) {
      EXPECT_LT(e.lower, e.value);
      EXPECT_GT(e.upper, e.value);
    }
  }
  // Breslow-Day needs two informative strata and a finite positive ratio.
  HomogeneityTest bd;
  const std::vector<OddsStratum> one_informative = {{10, 90, 5, 95}, {0, 0, 4, 6}};
  EXPECT_EQ(BreslowDayTarone(one_informative, 2, bd), kMainNotComputed);
  EXPECT_EQ(BreslowDayTarone(Cases()[0].strata, 0, bd), kMainNotComputed);
  EXPECT_EQ(BreslowDayTarone(Cases()[0].strata, INFINITY, bd), kMainNotComputed);
}

// An empty stratum adds nothing to any sum.
TEST(MantelHaenszelOdds, EmptyStratumAddsNothing) {
  std::vector<OddsStratum> strata = Cases()[0].strata;
  const MantelHaenszelOddsSums before = SumOddsStrata(strata);
  strata.push_back({0, 0, 0, 0});
  const MantelHaenszelOddsSums after = SumOddsStrata(strata);
  EXPECT_EQ(before.R, after.R);
  EXPECT_EQ(before.V, after.V);
  EXPECT_EQ(before.QS, after.QS);
}
