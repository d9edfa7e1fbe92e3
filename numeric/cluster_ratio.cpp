/*
 * Estimates a proportion over clusters in two passes: the first totals and validates, the second
 * sums squared residuals about the pooled ratio. Work goes into a local copy, assigned to result
 * only on success.
 */
#include "numeric/cluster_ratio.h"

#include <algorithm>
#include <cmath>

NumericStatus ClusterRatio(const std::vector<std::pair<std::int32_t, std::int32_t>>& clusters, long double z,
                           ClusterRatioResult& result) {
  ClusterRatioResult r;
  long double numerators = 0, denominators = 0;
  NumericStatus status = 0;
  for (std::size_t i = 0; i < clusters.size(); ++i) {
    const auto [a, m] = clusters[i];
    if (a == 0 && m == 0) continue;
    ++r.clusters;
    numerators += a;
    denominators += m;
    if (a > m && r.first_above == 0) {
      // The position counts skipped empty rows too, so it matches the caller's list.
      r.first_above = static_cast<std::int32_t>(i + 1);
      status |= kClusterAboveDenominator;
    }
  }
  if (r.clusters < 2) status |= kClusterFewerThanTwo;
  if (numerators == 0) status |= kClusterNoNumerator;
  // Past this check there are at least two clusters and a positive denominator, so the divisions
  // below are defined.
  if (status != 0) {
    result.first_above = r.first_above;
    return status;
  }
  r.total = static_cast<std::int32_t>(denominators);
  r.p = numerators / denominators;
  long double s = 0;
  for (const auto& [a, m] : clusters) {
    if (a == 0 && m == 0) continue;
    const long double e = a - r.p * m;
    s += e * e;
  }
  const long double k = r.clusters;
  // Clusters 2/10 and 4/10 give p = 0.3, residuals -1 and 1, s = 2, and a variance of 2 / (1 *
  // 400) * 2 = 0.01.
  r.var_cluster = k / ((k - 1) * denominators * denominators) * s;
  r.var_srs = r.p * (1 - r.p) / denominators;
  r.has_deff = r.var_srs > 0;
  if (r.has_deff) r.deff = r.var_cluster / r.var_srs;
  const long double half = z * std::sqrt(r.var_cluster);
  r.lower = std::max(r.p - half, 0.0L);
  r.upper = std::min(r.p + half, 1.0L);
  result = r;
  return kComputed;
}
