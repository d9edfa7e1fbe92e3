#include "numeric/binomial.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

::testing::AssertionResult Near(long double actual, double expected) {
  const long double scale = std::max(std::fabs(static_cast<long double>(expected)), 1e-300L);
  if (std::fabs(actual - expected) <= 1e-11L * scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << static_cast<double>(actual) << " instead of " << expected;
}

}  // namespace

// Against R 4.2: dbinom(k, n, p), pbinom(k - 1, n, p, lower.tail = FALSE),
// pbinom(k, n, p), binom.test(k, n, p)$p.value, qbinom(0.025, n, p) and
// qbinom(0.975, n, p).
TEST(BinomialTerms, MatchesR) {
  struct Case {
    std::int32_t n, k;
    double p, eq, ge, le, two;
    std::int32_t low, high;
  };
  static const Case cases[] = {
      {100, 10, 0.1, 0.13186534682448817, 0.54870983455799727, 0.58315551226649132, 1, 5, 16},
      // Ties with the observed term count in the two-sided sum: P(X = 7)
      // equals P(X = 3) here.
      {10, 3, 0.5, 0.11718750000000014, 0.9453125, 0.17187500000000006, 0.34375000000000011, 2, 8},
      {30, 20, 0.5, 0.027981600724160755, 0.04936857335269447, 0.97861302737146616, 0.09873714670538894, 10, 20},
      {30, 20, 2.0 / 3, 0.15301524319249096, 0.58475959877100969, 0.56825564442148147, 1, 15, 25},
      {50, 0, 0.2, 1.4272476927059631e-05, 1, 1.4272476927059574e-05, 2.2530581056666672e-05, 5, 16},
      {12, 12, 0.3, 5.314409999999987e-07, 5.3144099999999849e-07, 1, 5.3144099999999849e-07, 1, 7},
      {1000, 3, 0.001, 0.061282509389840631, 0.080209342840201078, 0.9810731665496395, 0.080209342840201078, 0, 3},
      {999999, 500000, 0.5, 0.0007978843613317499, 0.5, 0.50079788436133166, 1, 499020, 500979},
      {999999, 1200, 0.001, 7.8373460140886595e-11, 4.588697936256754e-10, 0.9999999996195037, 8.1796293488412924e-10, 939, 1062},
      {7, 2, 0.25, 0.31146240234375006, 0.55505371093750022, 0.75640869140624978, 1, 0, 4},
      {200, 150, 0.7, 0.018953485823549096, 0.069545279853443942, 0.94940820597010522, 0.14233173709397881, 127, 152},
      {25, 1, 0.5, 7.4505805969238398e-07, 0.99999997019767761, 7.7486038208008024e-07, 1.5497207641601605e-06, 8, 17},
      // The largest 32-bit size, where a difference of log-gammas would keep
      // only 8 digits (two-sided from sum(d[d <= d0 * (1 + 1e-7)])
      // over 0:5000, binom.test needing a vector of n terms).
      {2147483647, 2000, 1e-6, 4.9978169603338218e-05, 0.99937561470657199, 0.00067436346303140194,
       0.0013516621099518471, 2057, 2239},
  };
  for (const auto& c : cases) {
    BinomialProbabilities r;
    ASSERT_EQ(BinomialTerms(c.n, c.k, 0.05L, c.p, r), kComputed) << c.n << " " << c.k;
    EXPECT_TRUE(Near(r.eq, c.eq)) << "eq " << c.n << " " << c.k << " " << c.p;
    EXPECT_TRUE(Near(r.ge, c.ge)) << "ge " << c.n << " " << c.k << " " << c.p;
    EXPECT_TRUE(Near(r.le, c.le)) << "le " << c.n << " " << c.k << " " << c.p;
    EXPECT_TRUE(Near(r.two, c.two)) << "two " << c.n << " " << c.k << " " << c.p;
    EXPECT_EQ(r.low, c.low) << c.n << " " << c.k << " " << c.p;
    EXPECT_EQ(r.high, c.high) << c.n << " " << c.k << " " << c.p;
  }
}

// The two-sided test of an expected proportion and its mid-p against R 4.2:
// binom.test(k, n, p)$p.value and that less dbinom(k, n, p) / 2: zero
// counts, all successes, a p of 1 (the test's ties), large n.
TEST(BinomialTerms, TwoSidedMidPMatchesR) {
  struct Case {
    std::int32_t n, k;
    double p, two, mid;
  };
  static const Case cases[] = {
      {50, 5, 0.2, 0.078830642152781294, 0.064065039997519183},
      {50, 0, 0.01, 1, 0.69749696643123171},
      {50, 50, 0.9, 0.0083736963432300311, 0.0057968087395699718},
      {200, 17, 0.05, 0.03284783614327437, 0.026992828135132773},
      {7, 3, 0.5, 1, 0.86328125},
      {1000, 480, 0.5, 0.21744829320414144, 0.21177780201854757},
      {999999, 12345, 0.0125, 0.16434089865368534, 0.16366087886960298},
      {1000, 2, 0.01, 0.0059677917815189972, 0.0048676980114126921},
      {100000, 0, 1e-4, 9.2275414954554353e-05, 6.9586797975073776e-05},
      // The most probable count is floor((n + 1) p) = 2, not floor(n p) = 1:
      // taking the observed 1 for the peak would give 1.
      {5, 1, 0.38, 0.65585436800000019, 0.51547917600000015},
  };
  for (const auto& c : cases) {
    BinomialProbabilities r;
    ASSERT_EQ(BinomialTerms(c.n, c.k, 0.05L, c.p, r), kComputed) << c.n << " " << c.k;
    EXPECT_TRUE(Near(r.two, c.two)) << "two " << c.n << " " << c.k << " " << c.p;
    EXPECT_TRUE(Near(r.two_mid, c.mid)) << "mid " << c.n << " " << c.k << " " << c.p;
  }
}

// Far tails whose terms lie below the extended range (P(X = 100) for
// n = 20000, p = 0.5 is about 1e-5749) must read as the tails they are, not
// reversed, and no probability may leave [0, 1].
TEST(BinomialTerms, FarTailsKeepTheirSide) {
  struct Case {
    std::int32_t n, k;
    long double p;
    bool upper_is_one;  // P(X >= k) is 1 to working precision, else P(X <= k) is
  };
  static const Case cases[] = {
      {20000, 100, 0.5L, true},
      {20000, 19900, 0.5L, false},
      {999999, 10, 0.5L, true},
      {999999, 999990, 0.5L, false},
      {999999, 999999, 0.001L, false},
      {999999, 0, 0.99L, true},
  };
  for (const auto& c : cases) {
    BinomialProbabilities r;
    ASSERT_EQ(BinomialTerms(c.n, c.k, 0.05L, c.p, r), kComputed) << c.n << " " << c.k;
    const long double big = c.upper_is_one ? r.ge : r.le;
    const long double small = c.upper_is_one ? r.le : r.ge;
    EXPECT_EQ(big, 1) << c.n << " " << c.k;
    EXPECT_GE(small, 0) << c.n << " " << c.k;
    EXPECT_LT(small, 1e-300L) << c.n << " " << c.k;
    EXPECT_GE(r.two, 0) << c.n << " " << c.k;
    EXPECT_LT(r.two, 1e-300L) << c.n << " " << c.k;
  }
}

// Over a grid of sizes, counts and proportions every result is a
// probability and the tails agree: P(X >= k) + P(X <= k) = 1 + P(X = k).
TEST(BinomialTerms, TailsAreConsistentEverywhere) {
  static const std::int32_t sizes[] = {1, 2, 9, 100, 5000, 999999};
  static const long double proportions[] = {1e-5L, 0.01L, 0.3L, 0.5L, 0.9L, 0.99999L};
  for (std::int32_t n : sizes) {
    for (long double p : proportions) {
      for (std::int32_t k : {0, 1, n / 3, n / 2, n - 1, n}) {
        if (k < 0) continue;
        BinomialProbabilities r;
        ASSERT_EQ(BinomialTerms(n, k, 0.05L, p, r), kComputed);
        for (long double v : {r.eq, r.ge, r.le, r.two}) {
          EXPECT_TRUE(v >= 0 && v <= 1) << n << " " << k << " " << static_cast<double>(p);
        }
        EXPECT_NEAR(static_cast<double>(r.ge + r.le - r.eq), 1, 1e-12) << n << " " << k;
        EXPECT_GE(r.two, r.eq * (1 - 1e-12L)) << n << " " << k;
        EXPECT_LE(r.low, r.high) << n << " " << k;
      }
    }
  }
}

TEST(BinomialTerms, CertainSuccess) {
  BinomialProbabilities r;
  ASSERT_EQ(BinomialTerms(8, 8, 0.05L, 1, r), kComputed);
  EXPECT_EQ(r.eq, 1);
  EXPECT_EQ(r.ge, 1);
  EXPECT_EQ(r.le, 1);
  EXPECT_EQ(r.two, 1);
  EXPECT_EQ(r.low, 8);
  EXPECT_EQ(r.high, 8);
  ASSERT_EQ(BinomialTerms(8, 5, 0.05L, 1, r), kComputed);
  EXPECT_EQ(r.eq, 0);
  EXPECT_EQ(r.ge, 1);
  EXPECT_EQ(r.le, 0);
  EXPECT_EQ(r.two, 0);
}

TEST(BinomialTerms, RefusedInputLeavesTheOutput) {
  struct Case {
    std::int32_t n, k;
    long double alpha, p;
    NumericStatus status;
  };
  static const Case cases[] = {
      {10, 3, 0, 0.5L, kBinomialBadAlpha},
      {10, 3, 1, 0.5L, kBinomialBadAlpha},
      {10, 11, 0.05L, 0.5L, kBinomialAboveTrials},
      {10, 3, 0.05L, 0, kBinomialBadProportion},
      {10, 3, 0.05L, 1.0001L, kBinomialBadProportion},
      {0, 0, 0.05L, 0.5L, kBinomialNoTrials},
      {10, -1, 0.05L, 0.5L, kBinomialNoTrials},
      {0, 1, 0.05L, -1, kBinomialAboveTrials + kBinomialBadProportion + kBinomialNoTrials},
      {10, 3, 0.05L, NAN, kBinomialBadProportion},
  };
  for (const auto& c : cases) {
    BinomialProbabilities r;
    r.eq = 7;
    r.low = 9;
    EXPECT_EQ(BinomialTerms(c.n, c.k, c.alpha, c.p, r), c.status) << c.n << " " << c.k;
    EXPECT_EQ(r.eq, 7);
    EXPECT_EQ(r.low, 9);
  }
}
