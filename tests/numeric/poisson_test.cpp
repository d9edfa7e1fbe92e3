#include "numeric/poisson.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Case {
  long k;
  long double lambda;
  long double less, at_most, equal, at_least, more;
};

// Reference values: scipy 1.10 stats.poisson (pmf, cdf, sf).
const Case kCases[] = {
    {3, 0.5L, 0.9856123220330293L, 0.9982483774437092L, 0.012636055410679865L, 0.014387677966970684L,
     0.001751622556290824L},
    {0, 2, 0, 0.1353352832366127L, 0.13533528323661267L, 1, 0.8646647167633873L},
    {30, 10, 0.9999997490048799L, 0.9999999201620534L, 1.7115717355368203e-07L, 2.509951201527959e-07L,
     7.983794659911252e-08L},
    {99999, 99999.999L, 0.4983191742325411L, 0.49958073945485565L, 0.0012615652224140309L,
     0.501680825767459L, 0.5004192605451443L},
};

void ExpectClose(long double actual, long double expected, const char* what, const Case& c) {
  // Relative precision, so that a small tail computed as a difference of
  // numbers near 1 is caught.
  const long double tolerance = 1e-10L * std::fabs(expected) + 1e-300L;
  EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected), static_cast<double>(tolerance))
      << what << " k " << c.k << " lambda " << static_cast<double>(c.lambda);
}

}  // namespace

TEST(PoissonTerms, MatchesReferenceInBothTails) {
  for (const Case& c : kCases) {
    PoissonProbabilities p;
    ASSERT_EQ(PoissonTerms(c.k, c.lambda, p), kComputed);
    ExpectClose(p.less, c.less, "less", c);
    ExpectClose(p.at_most, c.at_most, "at most", c);
    ExpectClose(p.equal, c.equal, "equal", c);
    ExpectClose(p.at_least, c.at_least, "at least", c);
    ExpectClose(p.more, c.more, "more", c);
  }
}

TEST(PoissonTerms, FarTailsKeepTheirPrecisionAndNeverReverse) {
  // scipy 1.10: poisson.sf(40, 10) = 1.7773417493499637e-13, poisson.cdf(0, 50)
  // = e^-50 = 1.9287498479639183e-22.
  PoissonProbabilities p;
  ASSERT_EQ(PoissonTerms(40, 10, p), kComputed);
  EXPECT_NEAR(static_cast<double>(p.more / 1.7773417493499637e-13L), 1.0, 1e-9);
  ASSERT_EQ(PoissonTerms(0, 50, p), kComputed);
  EXPECT_NEAR(static_cast<double>(p.at_most / 1.9287498479639183e-22L), 1.0, 1e-9);

  // Counts and expectations at the ends of the fields' ranges: every
  // probability a number in [0, 1] and the tails in order.
  const long ks[] = {0, 1, 5000, 99999};
  const long double lambdas[] = {0.001L, 10, 5000, 99999.999L};
  for (long k : ks) {
    for (long double lambda : lambdas) {
      ASSERT_EQ(PoissonTerms(k, lambda, p), kComputed);
      for (long double v : {p.less, p.at_most, p.equal, p.at_least, p.more}) {
        EXPECT_TRUE(v >= 0 && v <= 1) << "k " << k << " lambda " << static_cast<double>(lambda);
      }
      EXPECT_LE(p.less, p.at_most) << k;
      EXPECT_LE(p.more, p.at_least) << k;
    }
  }
  // k = 5000, lambda = 10: nothing of the upper tail survives in extended
  // precision; the lower one is whole.
  ASSERT_EQ(PoissonTerms(5000, 10, p), kComputed);
  EXPECT_EQ(p.at_most, 1);
  EXPECT_EQ(p.more, 0);
  EXPECT_EQ(p.equal, 0);
}

TEST(PoissonTerms, NothingExpectedPutsAllTheProbabilityAtZero) {
  PoissonProbabilities p;
  ASSERT_EQ(PoissonTerms(0, 0, p), kComputed);
  EXPECT_EQ(p.equal, 1);
  EXPECT_EQ(p.less, 0);
  EXPECT_EQ(p.at_least, 1);
  EXPECT_EQ(p.more, 0);
  ASSERT_EQ(PoissonTerms(3, 0, p), kComputed);
  EXPECT_EQ(p.equal, 0);
  EXPECT_EQ(p.less, 1);
  EXPECT_EQ(p.at_most, 1);
  EXPECT_EQ(p.at_least, 0);
  EXPECT_EQ(p.more, 0);
}

TEST(PoissonTerms, NegativeArgumentsAreRefused) {
  PoissonProbabilities p;
  p.equal = 0.5L;
  EXPECT_EQ(PoissonTerms(-1, 1, p), kMainNotComputed);
  EXPECT_EQ(PoissonTerms(1, -1, p), kMainNotComputed);
  EXPECT_EQ(p.equal, 0.5L);
}
