#pragma once
// The ratio estimate of a proportion from a cluster survey: numerators a_i
// (respondents with the characteristic) and denominators m_i (examined) of
// K clusters. P = sum a / sum m; its variance is the ratio estimator's
//   var(P) = K / ((K - 1) M^2) sum (a_i - P m_i)^2,  M = sum m
// (Bennett, Woods, Liyanage and Smith, World Health Statistics Quarterly 44
// (1991) 98-106; the ratio estimator of Cochran, Sampling Techniques, 3rd
// ed. (1977), chapter 6, on cluster totals), which
// for clusters of equal size is sum (p_i - P)^2 / (K (K - 1)); the design
// effect compares it with P (1 - P) / M, the variance under simple random
// sampling of M persons.

#include <cstdint>
#include <utility>
#include <vector>

#include "numeric/status.h"

// Flags of ClusterRatio; any of them leaves the result untouched.
inline constexpr NumericStatus kClusterFewerThanTwo = 1;   // fewer than two clusters
inline constexpr NumericStatus kClusterNoNumerator = 2;    // every numerator 0
inline constexpr NumericStatus kClusterAboveDenominator = 4;  // a numerator above its denominator

struct ClusterRatioResult {
  std::int32_t total = 0;    // persons examined, sum m
  std::int32_t clusters = 0; // K
  long double p = 0;
  long double lower = 0, upper = 0;  // P -/+ z sqrt(var), clipped to [0, 1]
  long double var_srs = 0, var_cluster = 0;
  long double deff = 0;
  bool has_deff = false;     // false when P = 1 (no variance to compare with)
  // With kClusterAboveDenominator: the first such cluster, from 1.
  std::int32_t first_above = 0;
};

// Clusters whose numerator and denominator are both 0 are empty rows and
// skipped; every other one is used, wherever it stands.
NumericStatus ClusterRatio(const std::vector<std::pair<std::int32_t, std::int32_t>>& clusters, long double z,
                           ClusterRatioResult& result);
