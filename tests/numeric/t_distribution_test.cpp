#include "numeric/t_distribution.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectRelative(long double got, double want, double tolerance, const char* what) {
  EXPECT_NEAR(static_cast<double>(got), want, tolerance * std::fabs(want)) << what;
}

}  // namespace

// R 4.2: 2 * pt(-abs(t), df), exact to about 1e-15; fractional df, one df,
// below one, a far tail and a df where t is all but normal.
TEST(StudentTTwoSided, MatchesR) {
  struct Case {
    long double t, df;
    double p;
  };
  static const Case cases[] = {
      {2, 10.9756097560975609765L, 0.070861319024146677},  // Welch's df of 10,9,10 12,1,10
      {0, 5, 1},
      {1.5L, 1, 0.3743340836219976},
      {3.2L, 0.5L, 0.35598892571418528},
      {40, 3, 3.438068078915854e-05},
      {-12, 250.5L, 1.6359985527115591e-26},
      {2.5L, 1e6L, 0.012419489502163233},
  };
  for (const auto& c : cases) ExpectRelative(StudentTTwoSided(c.t, c.df), c.p, 1e-12, "two-sided");
  EXPECT_EQ(StudentTTwoSided(INFINITY, 4), 0);
}

// R 4.2: qt(1 - alpha / 2, df).
TEST(StudentTCritical, MatchesR) {
  struct Case {
    long double alpha, df;
    double t;
  };
  static const Case cases[] = {
      {0.05L, 10.5L, 2.2138402929187873}, {0.01L, 2, 9.9248432009182892},   {0.001L, 7.25L, 5.3029920138007043},
      {0.2L, 1, 3.0776835371752544},      {0.05L, 1e5L, 1.9599877075346088},
  };
  for (const auto& c : cases) ExpectRelative(StudentTCritical(c.alpha, c.df), c.t, 1e-12, "critical");
}

// mpmath 1.3 at 30 digits, the tail as the mixture over V ~ chi-square(df):
//   quad(lambda v: ncdf(delta - t*sqrt(v/df)) * chi2 density(v), [0, inf])
// Both signs of t and of the noncentrality, 0, far lower tails, a tail
// near 1 and a large df. (R's pt(t, df, ncp, lower.tail = FALSE) stops its
// series at 1e-12 absolute and is off by 2e-8 relative in the 3.9e-6 tail.)
TEST(NoncentralTUpper, MatchesTheMixtureIntegral) {
  struct Case {
    long double t, df, delta;
    double p;
  };
  static const Case cases[] = {
      {2, 8, 2.5L, 0.69380007703279365544},
      {-1, 5.5L, 1, 0.96991449201200709414},
      {1, 3, -2, 0.0030052475953985059968},
      {0, 10, 0, 0.5},
      {2.2281388519649L, 10, -2.7386L, 3.8790726048401189918e-6},
      {1.96L, 1000, 2.8L, 0.79945725870576832065},
      {4, 20, 10, 0.9999997518064377003},
      {0.5L, 2.5L, 0.3L, 0.44062376578163500323},
      {8, 6, 1, 0.00092696104485516482948},
  };
  for (const auto& c : cases) ExpectRelative(NoncentralTUpper(c.t, c.df, c.delta), c.p, 1e-11, "noncentral");
}
