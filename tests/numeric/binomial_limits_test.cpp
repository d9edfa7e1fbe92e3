#include "numeric/binomial_limits.h"

#include <gtest/gtest.h>

#include "numeric/binomial.h"
#include "numeric/incomplete_beta.h"

namespace {

bool Always() { return true; }

struct Case {
  std::int32_t x, n;
  double exact[2], mid_p[2], wilson[2], agresti_coull[2], jeffreys[2];
};

// R 4.2 at 95%: binom.test(x, n)$conf.int; the mid-p limits by uniroot on
// pbinom - dbinom / 2 (tol 1e-15); Wilson as prop.test(x, n, correct =
// FALSE) at z = 1.96; Agresti-Coull written out at z = 1.96; Jeffreys as
// qbeta(c(.025, .975), x + .5, n - x + .5), 0 at x = 0 and 1 at x = n.
const Case kCases[] = {
    {5, 50, {0.0332750935890225, 0.2181353664342023}, {0.0375724299835615, 0.2077912706589477},
     {0.0434751239915711, 0.2136049033478839}, {0.0391395051529583, 0.2179405221864967},
     {0.0391943643941838, 0.2053548280230477}},
    {0, 50, {0, 0.0711217364641976}, {0, 0.0581550791169723}, {0, 0.0713500341743187}, {0, 0.0852189976651556},
     {0, 0.0487584594440714}},
    {50, 50, {0.928878263535802, 1}, {0.941844920883028, 1}, {0.928649965825681, 1}, {0.914781002334844, 1},
     {0.951241540555929, 1}},
    // limits below 0.0001, where a numerical slope crossed p = 0
    {1, 10000, {2.53177759347469e-06, 5.57036997947047e-04}, {5.00203388759822e-06, 4.93084950937597e-04},
     {1.76522195268565e-05, 5.66283455744131e-04}, {0, 0.000626761143319884},
     {1.07899756756983e-05, 4.67322637464857e-04}},
    {9999, 10000, {0.999442963002053, 0.999997468222407}, {0.999506915049062, 0.999994997966112},
     {0.999433716544256, 0.999982347780473}, {0.99937323885668, 1}, {0.999532677362535, 0.999989210024324}},
    {1, 1, {0.025, 1}, {0.05, 1}, {0.206543291473893, 1}, {0.167494253827696, 1}, {0.146746316309575, 1}},
    {3, 7, {0.0989882784425079, 0.8159484323599170}, {0.122740846837961, 0.784012972388233},
     {0.158216922262627, 0.749545769590974}, {0.157518297051474, 0.750244394802127},
     {0.138864219104890, 0.765498750747906}},
};

// Relative to the limit, absolute near 0.
void ExpectClose(long double got, double want, const char* what, const Case& c) {
  // The floor of 1e-3 stops the tolerance from shrinking with the limit: 0.2 is held to 2e-10, but
  // 2.5e-06 to 1e-12 rather than 2.5e-15. Without it a wanted limit of 0 would allow no rounding
  // at all.
  EXPECT_NEAR(static_cast<double>(got), want, 1e-9 * std::max(want, 1e-3)) << what << " " << c.x << "/" << c.n;
}

}  // namespace

TEST(BinomialLimit, ExactAndMidPMatchR) {
  for (const Case& c : kCases) {
    for (const bool mid_p : {false, true}) {
      const double* want = mid_p ? c.mid_p : c.exact;
      long double lower = -1, upper = -1;
      // True as first argument asks for the lower limit, false for the upper. ASSERT_EQ leaves the
      // test when a search fails, so the starting -1 is not then compared as a limit.
      ASSERT_EQ(BinomialLimit(true, mid_p, c.x, c.n, 0.05L, Always, lower), kLimitFound) << c.x << "/" << c.n;
      ASSERT_EQ(BinomialLimit(false, mid_p, c.x, c.n, 0.05L, Always, upper), kLimitFound) << c.x << "/" << c.n;
      ExpectClose(lower, want[0], mid_p ? "mid-p lower" : "exact lower", c);
      ExpectClose(upper, want[1], mid_p ? "mid-p upper" : "exact upper", c);
    }
  }
}

TEST(BinomialLimit, EachLimitSolvesItsTailEquationToTenDigits) {
  // The search starts near the Wilson limit; far from it (a count of 1, a
  // level of 50 % or 99.99 %, n up to 999 999) it must still find the root:
  // the tail equation changes sign within 1e-10 of the limit, relative.
  struct Case {
    std::int32_t x, n;
  };
  const Case cases[] = {{1, 2}, {1, 999999}, {2, 7}, {50000, 999999}, {499999, 999999}, {999998, 999999},
                        {3, 100000}, {99990, 100000}, {17, 40}};
  for (const Case& c : cases) {
    for (const long double alpha : {0.5L, 0.05L, 0.0001L}) {
      for (const bool mid_p : {false, true}) {
        for (const bool lower : {true, false}) {
          long double limit = -1;
          ASSERT_EQ(BinomialLimit(lower, mid_p, c.x, c.n, alpha, Always, limit), kLimitFound)
              << c.x << "/" << c.n << " " << static_cast<double>(alpha);
          const auto f = [&](long double p) {
            const long double tail = lower ? BinomialAtLeast(c.n, c.x, p) : BinomialAtMost(c.n, c.x, p);
            return tail - (mid_p ? 0.5L * BinomialPoint(c.n, c.x, p) : 0) - alpha / 2;
          };
          const long double below = f(limit * (1 - 1e-10L)), above = f(limit * (1 + 1e-10L));
          EXPECT_TRUE((below < 0) != (above < 0))
              << c.x << "/" << c.n << " alpha " << static_cast<double>(alpha) << (mid_p ? " mid-p" : " exact")
              << (lower ? " lower " : " upper ") << static_cast<double>(limit);
        }
      }
    }
  }
}

TEST(BinomialLimit, StopsWhenAskedAndIsBounded) {
  int calls = 0;
  long double limit = 0.5L;
  // The callback agrees twice and refuses on its third call. A count of exactly 3 shows that the
  // search does not ask again after the refusal, and `limit` must keep its earlier 0.5.
  EXPECT_EQ(BinomialLimit(false, false, 5, 50, 0.05L, [&] { return ++calls < 3; }, limit), kLimitStopped);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(limit, 0.5L);
  // A search costs a bounded number of evaluations, however far the limit.
  calls = 0;
  // For small p, P(X >= 1) - P(X = 1) / 2 is about n p / 2. Setting that to alpha / 2 = 0.00005
  // with n = 999999 puts the limit near 1e-10, so the search has to cover many orders of
  // magnitude.
  ASSERT_EQ(BinomialLimit(true, true, 1, 999999, 0.0001L, [&] { return ++calls > 0; }, limit), kLimitFound);
  EXPECT_LT(calls, 200);
  EXPECT_GT(limit, 0);
  EXPECT_LT(limit, 1e-6L);
}

TEST(ApproximateIntervals, MatchR) {
  for (const Case& c : kCases) {
    const Estimate w = WilsonInterval(c.x, c.n, 1.96L);
    const Estimate ac = AgrestiCoullInterval(c.x, c.n, 1.96L);
    const Estimate j = JeffreysInterval(c.x, c.n, 0.05L);
    for (const Estimate* e : {&w, &ac, &j}) {
      EXPECT_TRUE(e->computed && e->limits);
      // The estimate is x / n itself, not the middle of the interval: for 0 of 50 it is 0,
      // although the Wilson limits run from 0 to 0.071.
      EXPECT_EQ(e->value, static_cast<long double>(c.x) / c.n);
    }
    ExpectClose(w.lower, c.wilson[0], "Wilson lower", c);
    ExpectClose(w.upper, c.wilson[1], "Wilson upper", c);
    ExpectClose(ac.lower, c.agresti_coull[0], "Agresti-Coull lower", c);
    ExpectClose(ac.upper, c.agresti_coull[1], "Agresti-Coull upper", c);
    ExpectClose(j.lower, c.jeffreys[0], "Jeffreys lower", c);
    ExpectClose(j.upper, c.jeffreys[1], "Jeffreys upper", c);
  }
}

// R 4.2: pbeta(x, a, b) on both sides of the switch of the continued fraction.
TEST(RegularizedBeta, MatchesR) {
  struct Beta {
    long double a, b, x;
    double value;
  };
  // Some rows can be checked by hand. For a = 2, b = 3, x = 0.4 the value is P(X >= 2) in 4 trials
  // at 0.4, which is 1 - 0.1296 - 0.3456 = 0.5248. With a = b = 1 the result is x itself.
  static const Beta cases[] = {
      {0.5L, 0.5L, 0.25L, 0.333333333333333}, {2, 3, 0.4L, 0.5248}, {5.5L, 45.5L, 0.9L, 1},
      {5.5L, 45.5L, 0.05L, 0.0638507746319028}, {1, 1, 0.7L, 0.7}};
  for (const auto& c : cases)
    EXPECT_NEAR(static_cast<double>(RegularizedBeta(c.a, c.b, c.x)), c.value, 1e-12) << c.a << " " << c.b << " " << c.x;
  EXPECT_EQ(RegularizedBeta(2, 3, 0), 0);
  EXPECT_EQ(RegularizedBeta(2, 3, 1), 1);
}

// Blaker's limits against his own functions, translated to scipy 1.10 and
// searched finely (data/make_blaker_limits.py, whose output these are): a
// count of 0 and of n, one of one, small and large n, three levels. The
// limits fall at jumps of the acceptability or between them; both sides
// agree to 1e-9 relative. Each lies within the exact limits.
TEST(BlakerLimit, MatchesBlakersFunctions) {
  struct Blaker {
    std::int32_t x, n;
    long double alpha;
    double lower, upper;
  };
  static const Blaker cases[] = {
      {5, 50, 0.05L, 0.04023659040211458, 0.21489352152520602},
      {0, 50, 0.05L, 0.0, 0.06416460115566835},
      {50, 50, 0.05L, 0.9358353988443316, 1.0},
      {1, 10, 0.05L, 0.005116196891823707, 0.4444470860615949},
      {3, 7, 0.05L, 0.12875639280424275, 0.7746784159675522},
      {17, 200, 0.05L, 0.050349124980530735, 0.1309022391761553},
      {999, 1000, 0.05L, 0.994472615292052, 0.999948708021091},
      {1, 1, 0.05L, 0.05000000000000005, 1.0},
      {250, 500, 0.05L, 0.4559196597605524, 0.5440803402394476},
      {5, 50, 0.01L, 0.026309794258226268, 0.25129803560413166},
      {2, 30, 0.1L, 0.01786898332554046, 0.19423824487834696},
      {12345, 999999, 0.05L, 0.012129550294978584, 0.012563052576383682},
  };
  for (const auto& c : cases) {
    long double lower = -1, upper = -1, exact_lower = 0, exact_upper = 1;
    ASSERT_EQ(BlakerLimit(true, c.x, c.n, c.alpha, Always, lower), kLimitFound) << c.x << "/" << c.n;
    ASSERT_EQ(BlakerLimit(false, c.x, c.n, c.alpha, Always, upper), kLimitFound) << c.x << "/" << c.n;
    EXPECT_NEAR(static_cast<double>(lower), c.lower, 1e-9 * c.lower) << c.x << "/" << c.n << " " << c.alpha;
    EXPECT_NEAR(static_cast<double>(upper), c.upper, 1e-9 * c.upper) << c.x << "/" << c.n << " " << c.alpha;
    BinomialLimit(true, false, c.x, c.n, c.alpha, Always, exact_lower);
    BinomialLimit(false, false, c.x, c.n, c.alpha, Always, exact_upper);
    EXPECT_GE(lower, exact_lower) << c.x << "/" << c.n;
    EXPECT_LE(upper, exact_upper) << c.x << "/" << c.n;
  }
  // Stopped from the first evaluation: the limit is untouched.
  long double limit = 7;
  EXPECT_EQ(BlakerLimit(true, 5, 50, 0.05L, [] { return false; }, limit), kLimitStopped);
  EXPECT_EQ(BlakerLimit(false, 5, 50, 0.05L, [] { return false; }, limit), kLimitStopped);
  EXPECT_EQ(limit, 7);
}
