// Far tails of every distribution against Boost.Math's complements, which
// compute the asked tail directly in extended precision: each tail of ours
// must keep 13 significant digits down to 1e-300, never be formed as 1 - cdf.

#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <cstdint>
#include <string>

#include "numeric/binomial.h"
#include "numeric/distributions.h"
#include "numeric/normal_area.h"
#include "numeric/poisson.h"

namespace {

using boost::math::complement;
using boost::math::cdf;

constexpr long double kRelative = 1e-13L;
constexpr long double kSmallest = 1e-300L;

// Compares one tail; a reference below 1e-300 is only required to be matched
// by a value below 1e-290 (the far end of the grid).
void ExpectTail(long double ours, long double reference, const std::string& where) {
  if (reference < kSmallest) {
    EXPECT_LT(ours, 1e-290L) << where;
    return;
  }
  EXPECT_LE(std::fabs(ours - reference), kRelative * reference)
      << where << ": " << static_cast<double>(ours) << " against " << static_cast<double>(reference);
}

std::string Where(const char* what, long double x, long a, long b = 0) {
  return std::string(what) + "(" + std::to_string(static_cast<double>(x)) + "; " + std::to_string(a) + ", " +
         std::to_string(b) + ")";
}

constexpr long kDegrees[] = {1, 2, 3, 4, 5, 7, 10, 29, 40, 41, 199, 255, 256, 999, 1000, 1001, 5000};
constexpr long double kStatistics[] = {1e-3L, 0.1L, 0.5L, 0.9L, 1, 1.1L, 2, 5, 10, 50, 1e3L, 1e6L, 1e12L};

// Where Boost's own value is off by more than 1e-13 (by 6e-13 here), the
// reference is the incomplete beta function at 40 digits (mpmath 1.3,
// betainc(df2/2, df1/2, 0, df2/(df1 f + df2), regularized=True)).
struct ExactF {
  long double f;
  long df1, df2;
  long double upper;
};
constexpr ExactF kExactF[] = {
    {10, 4, 199, 2.148332917265203131871989e-7L},
    {10, 4, 255, 1.562195567246575196470904e-7L},
};

const ExactF* FindExact(long double f, long df1, long df2) {
  for (const ExactF& e : kExactF)
    if (e.f == f && e.df1 == df1 && e.df2 == df2) return &e;
  return nullptr;
}

TEST(DistributionTails, FBothTailsMatchBoostComplements) {
  for (const long df1 : kDegrees)
    for (const long df2 : kDegrees)
      for (const long double f : kStatistics) {
        const boost::math::fisher_f_distribution<long double> dist(df1, df2);
        const BetaTails tails = FTails(f, df1, df2);
        EXPECT_EQ(FProb(f, df1, df2), tails.upper);
        // F(df1, df2) <= f is F(df2, df1) >= 1/f: the mirrored exact value.
        const ExactF* upper = FindExact(f, df1, df2);
        const ExactF* lower = FindExact(1 / f, df2, df1);
        ExpectTail(tails.upper, upper ? upper->upper : cdf(complement(dist, f)), Where("F upper", f, df1, df2));
        ExpectTail(tails.lower, lower ? lower->upper : cdf(dist, f), Where("F lower", f, df1, df2));
      }
}

// The case that was formed as 1 minus a value near 1: odd numerator df.
TEST(DistributionTails, FarFTailOnOddDegreesIsItsOwnSmallNumber) {
  const boost::math::fisher_f_distribution<long double> dist(199, 255);
  const long double reference = cdf(complement(dist, 10.0L));
  EXPECT_LT(reference, 1e-59L);
  ExpectTail(FProb(10, 199, 255), reference, "F(10; 199, 255)");
}

TEST(DistributionTails, StudentTTwoSidedMatchesBoost) {
  for (const long df : kDegrees)
    for (const long double t : {1e-3L, 0.5L, 1.0L, 2.0L, 3.0L, 5.0L, 6.0L, 6.3L, 10.0L, 30.0L, 1e3L, 1e8L}) {
      const boost::math::students_t_distribution<long double> dist(df);
      ExpectTail(StudentTProb(t, df), 2 * cdf(complement(dist, t)), Where("t", t, df));
      ExpectTail(StudentTProb(-t, df), 2 * cdf(complement(dist, t)), Where("t", -t, df));
    }
}

TEST(DistributionTails, ChiSquareUpperMatchesBoost) {
  for (const long df : kDegrees)
    for (const long double x : {1e-3L, 0.5L, 1.0L, 3.84L, 10.0L, 100.0L, 1e3L, 5e3L, 1e4L}) {
      const boost::math::chi_squared_distribution<long double> dist(df);
      long double p = -1;
      ASSERT_EQ(ChiSquareProb(x, df, p), kComputed);
      ExpectTail(p, cdf(complement(dist, x)), Where("chi-square", x, df));
    }
}

TEST(DistributionTails, NormalTailsMatchBoost) {
  const boost::math::normal_distribution<long double> dist;
  for (const long double z : {0.0L, 0.5L, 1.96L, 5.0L, 10.0L, 20.0L, 37.0L}) {
    ExpectTail(NormalUpperTail(z), cdf(complement(dist, z)), Where("normal upper", z, 0));
    ExpectTail(NormalLowerTail(-z), cdf(dist, -z), Where("normal lower", -z, 0));
  }
}

TEST(DistributionTails, PoissonTailsMatchBoost) {
  for (const long double lambda : {0.5L, 3.0L, 10.0L, 100.0L, 1000.0L})
    for (const long k : {0L, 1L, 5L, 20L, 200L, 2000L, 5000L}) {
      PoissonProbabilities p;
      ASSERT_EQ(PoissonTerms(k, lambda, p), kComputed);
      const boost::math::poisson_distribution<long double> dist(lambda);
      ExpectTail(p.at_most, cdf(dist, static_cast<long double>(k)), Where("Poisson <=", lambda, k));
      ExpectTail(p.more, cdf(complement(dist, static_cast<long double>(k))), Where("Poisson >", lambda, k));
    }
}

TEST(DistributionTails, BinomialTailsMatchBoost) {
  struct Case {
    std::int32_t n, k;
    long double p;
  };
  static const Case cases[] = {{10, 3, 0.5L},   {100, 1, 0.3L},     {1000, 900, 0.5L},
                               {20000, 100, 0.5L}, {999999, 500000, 0.5L}, {50, 49, 0.01L}};
  for (const Case& c : cases) {
    BinomialProbabilities out;
    ASSERT_EQ(BinomialTerms(c.n, c.k, 0.05L, c.p, out), kComputed);
    const boost::math::binomial_distribution<long double> dist(c.n, c.p);
    const std::string where = Where("binomial", c.p, c.n, c.k);
    ExpectTail(out.le, cdf(dist, static_cast<long double>(c.k)), where + " <=");
    ExpectTail(out.ge, c.k == 0 ? 1 : cdf(complement(dist, static_cast<long double>(c.k - 1))), where + " >=");
  }
}

}  // namespace
