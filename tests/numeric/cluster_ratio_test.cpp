#include "numeric/cluster_ratio.h"

#include <gtest/gtest.h>

using Clusters = std::vector<std::pair<std::int32_t, std::int32_t>>;

// References written out in R 4.2 (sum, the ratio-estimator variance).
TEST(ClusterRatio, RatioEstimatorVariance) {
  struct Case {
    Clusters clusters;
    std::int32_t total, k;
    double p, lower, upper, var_srs, var_cluster, deff;
  };
  static const Case cases[] = {
      // equal sizes: the variance of the clusters' proportions / K
      {{{3, 10}, {5, 10}, {2, 10}}, 30, 3, 1.0 / 3, 0.16047758101045, 0.50618908565622, 0.00740740740741,
       0.00777777777778, 1.05},
      // unequal sizes: 5.0% to 18.5% (the equal-size variance gave -110%
      // to 134%)
      {{{2, 2}, {10, 100}}, 102, 2, 12.0 / 102, 0.04982698961938, 0.18546712802768, 0.00101770812131,
       0.00119730367213, 1.17647058823529},
      // an empty row between filled ones is skipped, the rows after it used
      {{{3, 10}, {5, 10}, {0, 0}, {2, 10}}, 30, 3, 1.0 / 3, 0.16047758101045, 0.50618908565622, 0.00740740740741,
       0.00777777777778, 1.05},
      // equal proportions: no variance, limits at P
      {{{2, 10}, {4, 20}}, 30, 2, 0.2, 0.2, 0.2, 0.00533333333, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clusters.size());
    ClusterRatioResult r;
    ASSERT_EQ(ClusterRatio(c.clusters, 1.96L, r), kComputed);
    EXPECT_EQ(r.total, c.total);
    EXPECT_EQ(r.clusters, c.k);
    EXPECT_NEAR(static_cast<double>(r.p), c.p, 1e-12);
    EXPECT_NEAR(static_cast<double>(r.lower), c.lower, 1e-8);
    EXPECT_NEAR(static_cast<double>(r.upper), c.upper, 1e-8);
    EXPECT_NEAR(static_cast<double>(r.var_srs), c.var_srs, 1e-10);
    EXPECT_NEAR(static_cast<double>(r.var_cluster), c.var_cluster, 1e-10);
    EXPECT_TRUE(r.has_deff);
    EXPECT_NEAR(static_cast<double>(r.deff), c.deff, 1e-7);
  }
}

TEST(ClusterRatio, LimitsClippedAndNoDesignEffectAtOne) {
  ClusterRatioResult r;
  // P - 1.96 SE is below 0
  ASSERT_EQ(ClusterRatio({{1, 10}, {0, 10}, {0, 10}}, 1.96L, r), kComputed);
  EXPECT_EQ(r.lower, 0);
  EXPECT_GT(r.upper, r.p);
  ASSERT_EQ(ClusterRatio({{10, 10}, {5, 5}}, 1.96L, r), kComputed);
  EXPECT_EQ(r.p, 1);
  EXPECT_EQ(r.lower, 1);
  EXPECT_EQ(r.upper, 1);
  EXPECT_FALSE(r.has_deff);
}

TEST(ClusterRatio, RefusalsNameTheFirstBadCluster) {
  struct Case {
    Clusters clusters;
    NumericStatus status;
    std::int32_t first_above;
  };
  static const Case cases[] = {
      {{{3, 10}}, kClusterFewerThanTwo, 0},
      {{{0, 10}, {0, 10}}, kClusterNoNumerator, 0},
      {{{3, 10}, {0, 0}, {12, 10}, {11, 10}}, kClusterAboveDenominator, 3},
      // a numerator typed without its denominator
      {{{3, 10}, {4, 0}}, kClusterAboveDenominator, 2},
      {{}, kClusterFewerThanTwo | kClusterNoNumerator, 0},
  };
  for (const auto& c : cases) {
    ClusterRatioResult r;
    r.p = 7;
    EXPECT_EQ(ClusterRatio(c.clusters, 1.96L, r), c.status) << c.clusters.size();
    EXPECT_EQ(r.first_above, c.first_above);
    EXPECT_EQ(r.p, 7);
  }
}
