#include <gtest/gtest.h>

#include <cmath>

#include "numeric/margin_size.h"
#include "numeric/matched_sets_size.h"
#include "numeric/normal_quantile.h"

namespace {

void ExpectRelative(long double got, long double want, double tolerance) {
  EXPECT_NEAR(static_cast<double>(got / want), 1.0, tolerance) << static_cast<double>(got);
}

}  // namespace

// Reference: scipy.stats.norm.ppf(p) (scipy 1.x, /usr/bin/python3).
TEST(NormalQuantile, MatchesScipy) {
  struct Case {
    long double p, z;
  };
  static const Case cases[] = {
      {1e-300L, -37.047096299361201L}, {1e-20L, -9.2623400897984087L}, {1e-05L, -4.2648907939228247L},
      {0.025L, -1.9599639845400545L},  {0.3L, -0.52440051270804089L},  {0.8L, 0.8416212335729143L},
      {0.975L, 1.959963984540054L},    {0.99999L, 4.2648907939238407L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.p));
    ExpectRelative(NormalQuantile(c.p), c.z, 1e-12);
  }
  EXPECT_EQ(NormalQuantile(0.5L), 0);
  EXPECT_EQ(NormalQuantile(0), 0);
  EXPECT_EQ(NormalQuantile(1), 0);
}

// Reference: R 4.x, epiR 2.0.57,
//   epi.sscc(OR, p0 = p0, n = NA, power = power, r = M, phi.coef = phi,
//            method = "matched", nfractional = TRUE, conf.level = level)$n.case
// (fleiss = FALSE: Dupont's sets without continuity correction), with za =
// qnorm(1 - (1 - level) / 2) and zb = qnorm(power) as printed by R.
TEST(DupontMatchedSets, MatchesEpiR) {
  struct Case {
    int m;
    long double odds_ratio, p0, phi, za, zb, sets;
  };
  static const Case cases[] = {
      {1, 2, 0.3L, 0.2L, 1.9599639845400536L, 0.84162123357291441L, 1.735181533056437e+02L},
      {3, 2, 0.2L, 0, 1.9599639845400536L, 1.2815515655446008L, 1.478365181628497e+02L},
      {1, 2, 0.1L, 0.01L, 1.9599639845400536L, 0.84162123357291441L, 2.806341195912384e+02L},
      {4, 0.5L, 0.3L, 0.2L, 1.9599639845400536L, 0.84162123357291441L, 1.298750307580802e+02L},
      {10, 3.5L, 0.05L, 0.1L, 2.5758293035488999L, 1.2815515655446008L, 1.152749785233039e+02L},
      {2, 1.5L, 0.8L, 0.5L, 1.9599639845400536L, 0.84162123357291441L, 8.522519666956935e+02L},
      {1, 0.2L, 0.6L, 0.3L, 1.6448536269514715L, 1.6448536269514715L, 4.312550624257741e+01L},
      {20, 1.2L, 0.4L, 0.05L, 3.2905267314919255L, 0.25334710313579978L, 1.619983570055299e+03L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "M " << c.m << " OR " << static_cast<double>(c.odds_ratio));
    long double sets = -1;
    ASSERT_EQ(DupontMatchedSets({c.m, c.odds_ratio, c.p0, c.phi}, c.za, c.zb, sets), kComputed);
    ExpectRelative(sets, c.sets, 1e-9);
  }
}

TEST(DupontMatchedSets, RefusesDesignsWithoutSets) {
  struct Case {
    MatchedSetsDesign design;
    const char* why;
  };
  static const Case cases[] = {
      {{1, 1, 0.3L, 0.2L}, "odds ratio 1"},
      {{0, 2, 0.3L, 0.2L}, "no controls"},
      {{1, 2, 0, 0.2L}, "no exposure"},
      {{1, 2, 1, 0.2L}, "every control exposed"},
      // p0- = (p0 q1 - phi sqrt(p1 q1 p0 q0)) / q1 < 0: a correlation the
      // exposure cannot have
      {{1, 2, 0.05L, 0.9L}, "correlation too strong"},
  };
  for (const auto& c : cases) {
    long double sets = -1;
    EXPECT_EQ(DupontMatchedSets(c.design, 1.96L, 0.84L, sets), kMainNotComputed) << c.why;
    EXPECT_EQ(sets, -1) << c.why;
  }
}

// Reference: the formulas of Chow, Shao and Wang (2008) 4.2.2-4.2.3 written
// out in Python with scipy.stats.norm.ppf:
//   za = ppf(1 - alpha); zb = ppf(power) or, for equivalence, ppf(1 - (1 - power) / 2)
//   n1 = (za + zb)**2 * (p1 q1 + p2 q2 / r) / distance**2
// The first case is their example (85% and 65%, margin 10%: 25 each).
TEST(MarginGroup1Size, MatchesDirectComputation) {
  struct Case {
    MarginTest test;
    long double p1, p2, margin, ratio, alpha, power, n1;
  };
  static const Case cases[] = {
      {MarginTest::NonInferiority, 0.85L, 0.65L, 0.1L, 1, 0.05L, 0.8L, 2.438675352630020e+01L},
      {MarginTest::NonInferiority, 0.6L, 0.6L, 0.1L, 1, 0.025L, 0.9L, 5.043563069491496e+02L},
      {MarginTest::NonInferiority, 0.3L, 0.35L, 0.1L, 2, 0.05L, 0.8L, 8.006411615465591e+02L},
      {MarginTest::Equivalence, 0.75L, 0.75L, 0.1L, 1, 0.05L, 0.8L, 3.211442756500489e+02L},
      {MarginTest::Equivalence, 0.7L, 0.75L, 0.15L, 0.5L, 0.05L, 0.9L, 6.330971682583272e+02L},
      {MarginTest::NonInferiority, 0.999L, 0.999L, 0.001L, 1, 0.05L, 0.8L, 1.235274934957551e+04L},
      {MarginTest::Equivalence, 0.02L, 0.01L, 0.05L, 3, 0.01L, 0.99L, 3.439485692143946e+02L},
      {MarginTest::NonInferiority, 0.5L, 0.5L, 0.01L, 1, 0.025L, 0.6L, 2.449372985414435e+04L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.p1) << " " << static_cast<double>(c.p2));
    long double n1 = -1;
    ASSERT_EQ(MarginGroup1Size({c.test, c.p1, c.p2, c.margin, c.ratio}, c.alpha, c.power, n1), kComputed);
    ExpectRelative(n1, c.n1, 1e-9);
  }
}

TEST(MarginGroup1Size, RefusesDifferencesPastTheMargin) {
  struct Case {
    MarginDesign design;
    const char* why;
  };
  static const Case cases[] = {
      {{MarginTest::NonInferiority, 0.5L, 0.6L, 0.1L, 1}, "p1 - p2 = -d: nothing to show"},
      {{MarginTest::NonInferiority, 0.4L, 0.6L, 0.1L, 1}, "new treatment worse than the margin"},
      {{MarginTest::Equivalence, 0.7L, 0.6L, 0.1L, 1}, "|p1 - p2| = d"},
      {{MarginTest::Equivalence, 0.6L, 0.8L, 0.1L, 1}, "|p1 - p2| > d"},
      {{MarginTest::NonInferiority, 0, 0.6L, 0.1L, 1}, "p1 = 0"},
      {{MarginTest::NonInferiority, 0.6L, 0.6L, 0, 1}, "no margin"},
      {{MarginTest::NonInferiority, 0.6L, 0.6L, 0.1L, 0}, "ratio 0"},
  };
  for (const auto& c : cases) {
    long double n1 = -1;
    EXPECT_EQ(MarginGroup1Size(c.design, 0.05L, 0.8L, n1), kMainNotComputed) << c.why;
    EXPECT_EQ(n1, -1) << c.why;
  }
}
