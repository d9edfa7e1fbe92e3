/*
 * Both size functions refuse unusable inputs, find the persons per group for a simple random
 * sample, then share one helper that adds the clustering.
 */
#include "numeric/cluster_design_size.h"

namespace {

// A NaN fails these comparisons too, so it is refused.
bool ValidClusters(long double m, long double rho) { return m >= 1 && rho >= 0 && rho <= 1; }

ClusterSizes Clustered(long double unclustered, long double m, long double rho) {
  ClusterSizes s;
  s.design_effect = 1 + (m - 1) * rho;
  s.unclustered = unclustered;
  // With m = 20 and rho = 0.05 the effect is 1.95: 100 persons become 195, or 9.75 clusters, left
  // unrounded.
  s.clusters = unclustered * s.design_effect / m;
  return s;
}

}  // namespace

NumericStatus ClusterProportionsSize(long double p1, long double p2, long double m, long double rho, long double za,
                                     long double zb, ClusterSizes& sizes) {
  if (!ValidClusters(m, rho) || !(p1 > 0 && p1 < 1) || !(p2 > 0 && p2 < 1) || p1 == p2) return kMainNotComputed;
  const long double z = za + zb, d = p1 - p2;
  sizes = Clustered(z * z * (p1 * (1 - p1) + p2 * (1 - p2)) / (d * d), m, rho);
  return kComputed;
}

NumericStatus ClusterMeansSize(long double mean1, long double mean2, long double sd, long double m, long double rho,
                               long double za, long double zb, ClusterSizes& sizes) {
  // Equal means would make the divisor d * d zero.
  if (!ValidClusters(m, rho) || !(sd > 0) || mean1 == mean2) return kMainNotComputed;
  const long double z = za + zb, d = mean1 - mean2;
  // Squaring d makes the order of the groups irrelevant.
  sizes = Clustered(z * z * 2 * sd * sd / (d * d), m, rho);
  return kComputed;
}
