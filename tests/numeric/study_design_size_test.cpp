#include <gtest/gtest.h>

#include <cmath>

#include "numeric/cluster_design_size.h"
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

// Reference: R, epiR 2.0.57, epi.sscompc(treat = mean1, control = mean2,
// n = NA, sigma = sd, power, r = 1, design = 1 + (m - 1) rho,
// nfractional = TRUE, conf.level)$n.treat: the persons of a group, here
// the persons of a simple random sample times the design effect.
TEST(ClusterMeansSize, MatchesEpiR) {
  struct Case {
    long double mean1, mean2, sd, m, rho, za, zb, persons;
  };
  static const Case cases[] = {
      {10, 12, 4, 20, 0.05L, 1.9599639845400536L, 0.84162123357291441L, 1.224425238558457e+02L},
      {0, 1, 1, 1, 0, 1.9599639845400536L, 1.2815515655446008L, 2.101484612288124e+01L},
      {100, 90, 15, 50, 0.01L, 2.5758293035488999L, 0.84162123357291441L, 7.830748160448535e+01L},
      {5.5L, 5, 1, 2, 0.5L, 1.6448536269514715L, 0.25334710313579978L, 4.323799214044620e+01L},
      {-3, 3, 10, 1000, 0.001L, 3.2905267314919255L, 1.6448536269514715L, 2.705088921429736e+02L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "m " << static_cast<double>(c.m) << " rho " << static_cast<double>(c.rho));
    ClusterSizes s;
    ASSERT_EQ(ClusterMeansSize(c.mean1, c.mean2, c.sd, c.m, c.rho, c.za, c.zb, s), kComputed);
    ExpectRelative(s.unclustered * s.design_effect, c.persons, 1e-9);
    ExpectRelative(s.clusters * c.m, c.persons, 1e-9);
  }
}

// Reference: Donner and Klar (2000) 5.2 written out in Python with
// scipy.stats.norm.ppf: n = (za + zb)**2 (p1 q1 + p2 q2) / (p1 - p2)**2,
// k = n (1 + (m - 1) rho) / m. With m = 1 the design is a simple random
// sample and k = n.
TEST(ClusterProportionsSize, MatchesDirectComputation) {
  struct Case {
    long double p1, p2, m, rho, za, zb, unclustered, clusters;
  };
  static const Case cases[] = {
      {0.2L, 0.3L, 20, 0.05L, 1.959963984540054L, 0.8416212335729143L, 2.904085501709164e+02L,
       2.831483364166435e+01L},
      {0.5L, 0.4L, 1, 0, 1.959963984540054L, 1.2815515655446004L, 5.148637300105906e+02L, 5.148637300105906e+02L},
      {0.01L, 0.03L, 100, 0.01L, 2.5758293035489004L, 0.8416212335729143L, 1.138699396933233e+03L,
       2.266011799897134e+01L},
      {0.9L, 0.6L, 5, 0.5L, 1.6448536269514722L, 0.25334710313579972L, 1.321160870958079e+01L,
       7.926965225748472e+00L},
      {0.001L, 0.002L, 1000, 0.001L, 3.2905267314919255L, 1.6448536269514722L, 7.295214795111412e+04L,
       1.458313437542771e+02L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.p1) << " " << static_cast<double>(c.p2));
    ClusterSizes s;
    ASSERT_EQ(ClusterProportionsSize(c.p1, c.p2, c.m, c.rho, c.za, c.zb, s), kComputed);
    ExpectRelative(s.unclustered, c.unclustered, 1e-9);
    ExpectRelative(s.clusters, c.clusters, 1e-9);
  }
}

TEST(ClusterDesignSize, RefusesDesignsWithoutADifference) {
  ClusterSizes s;
  s.clusters = -1;
  EXPECT_EQ(ClusterProportionsSize(0.3L, 0.3L, 10, 0.1L, 1.96L, 0.84L, s), kMainNotComputed);
  EXPECT_EQ(ClusterProportionsSize(0, 0.3L, 10, 0.1L, 1.96L, 0.84L, s), kMainNotComputed);
  EXPECT_EQ(ClusterProportionsSize(0.2L, 0.3L, 0, 0.1L, 1.96L, 0.84L, s), kMainNotComputed);
  EXPECT_EQ(ClusterProportionsSize(0.2L, 0.3L, 10, 1.5L, 1.96L, 0.84L, s), kMainNotComputed);
  EXPECT_EQ(ClusterMeansSize(5, 5, 1, 10, 0.1L, 1.96L, 0.84L, s), kMainNotComputed);
  EXPECT_EQ(ClusterMeansSize(5, 6, 0, 10, 0.1L, 1.96L, 0.84L, s), kMainNotComputed);
  EXPECT_EQ(s.clusters, -1);
}
