/*
 * Compares binomial and Poisson confidence limits with reference values from R, and checks which
 * inputs are refused. The binomial function gives a lower limit only, so the upper one comes from
 * a second call on the failures; the Poisson function gives both at once. Outputs start at -1,
 * which no limit can be, to show whether a call wrote its result or left it alone.
 */
#include "numeric/exact_limits.h"

#include <gtest/gtest.h>

// Upper limits are asked as 1 minus the lower limit of the failures.
TEST(BinomialLowerLimit, MatchesR) {
  struct Case {
    std::int32_t x, n;
    long double alpha;
    bool mid_p;
    double lower, upper;
  };
  // Exact: R 4.2 binom.test(x, n, conf.level = 1 - alpha)$conf.int. Mid-p:
  // uniroot(tol = 1e-15) on pbinom(x, n, p, lower.tail = FALSE) +
  // dbinom(x, n, p) / 2 and on pbinom(x - 1, n, p) + dbinom(x, n, p) / 2.
  static const Case cases[] = {
      {20, 30, 0.05L, false, 0.47187995521011955, 0.82712577847396074},
      {1, 999999, 0.05L, false, 2.5317832981626878e-08, 5.5716362267957367e-06},
      {7, 7, 0.05L, false, 0.59038360277499657, 1},
      {3, 50, 0.01L, false, 0.0068724853329516448, 0.20270626946864323},
      {20, 30, 0.05L, true, 0.48581484166317207, 0.81667683474220454},
      {3, 50, 0.05L, true, 0.015487252721315278, 0.15463784443065565},
  };
  for (const auto& c : cases) {
    long double lower = -1, complement = -1;
    ASSERT_EQ(BinomialLowerLimit(c.x, c.n, c.alpha, c.mid_p, lower), kComputed) << c.x << "/" << c.n;
    ASSERT_EQ(BinomialLowerLimit(c.n - c.x, c.n, c.alpha, c.mid_p, complement), kComputed) << c.x << "/" << c.n;
    // The lower limit can be as small as 2.5e-08, so its tolerance is relative. The upper one is a
    // difference from 1, which loses relative digits when it is small, so its tolerance is
    // absolute.
    EXPECT_NEAR(static_cast<double>(lower), c.lower, 1e-11 * c.lower) << c.x << "/" << c.n;
    EXPECT_NEAR(static_cast<double>(1 - complement), c.upper, 1e-11) << c.x << "/" << c.n;
  }
}

TEST(BinomialLowerLimit, EdgesAndRefusals) {
  long double lower = -1;
  EXPECT_EQ(BinomialLowerLimit(0, 10, 0.05L, false, lower), kComputed);
  // No successes is a valid case whose lower limit is exactly 0, not a refusal.
  EXPECT_EQ(lower, 0);
  lower = -1;
  // Refused in turn are more successes than trials, no trials, and an alpha of 0; the output keeps
  // its -1 through all three.
  EXPECT_EQ(BinomialLowerLimit(11, 10, 0.05L, false, lower), kMainNotComputed);
  EXPECT_EQ(BinomialLowerLimit(1, 0, 0.05L, false, lower), kMainNotComputed);
  EXPECT_EQ(BinomialLowerLimit(1, 10, 0, false, lower), kMainNotComputed);
  EXPECT_EQ(lower, -1);
}

// R 4.2: qchisq(alpha / 2, 2 x) / 2 and qchisq(1 - alpha / 2, 2 x + 2) / 2.
TEST(PoissonLimits, MatchesR) {
  struct Case {
    std::int32_t x;
    long double alpha;
    double lower, upper;
  };
  static const Case cases[] = {
      {0, 0.05L, 0, 3.6888794541139354},
      {1, 0.05L, 0.025317807984289876, 5.5716433909388989},
      {20, 0.05L, 12.216519585403942, 30.888377902674595},
      {5000, 0.05L, 4862.3591886948989, 5140.5489485350045},
      {3, 0.01L, 0.3378633887277333, 10.977477495329765},
  };
  for (const auto& c : cases) {
    long double lower = -1, upper = -1;
    ASSERT_EQ(PoissonLimits(c.x, c.alpha, lower, upper), kComputed) << c.x;
    // Scaled by the upper limit, because the lower one is 0 for a count of 0 and would leave no
    // tolerance at all.
    EXPECT_NEAR(static_cast<double>(lower), c.lower, 1e-11 * c.upper) << c.x;
    EXPECT_NEAR(static_cast<double>(upper), c.upper, 1e-11 * c.upper) << c.x;
  }
  long double lower = -1, upper = -1;
  EXPECT_EQ(PoissonLimits(-1, 0.05L, lower, upper), kMainNotComputed);
  EXPECT_EQ(lower, -1);
}
