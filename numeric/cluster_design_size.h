#pragma once
// The size of a cluster-randomised trial or of a comparison of two cluster
// surveys: two groups of k clusters of m persons each, the outcome
// correlated within a cluster by the intracluster correlation rho.
// Donner and Klar, Design and Analysis of Cluster Randomization Trials in
// Health Research (2000), 5.2 and 5.3: the persons a simple random sample
// needs in each group, times the design effect 1 + (m - 1) rho,
//   two proportions  n = (za + zb)^2 (p1 q1 + p2 q2) / (p1 - p2)^2
//   two means        n = (za + zb)^2 2 sd^2 / (mean1 - mean2)^2
// and k = n (1 + (m - 1) rho) / m clusters in each group.

#include "numeric/status.h"

struct ClusterSizes {
  long double design_effect = 1;  // 1 + (m - 1) rho
  long double unclustered = 0;    // persons per group without clustering, fractional
  long double clusters = 0;       // clusters per group, fractional
};

// m >= 1, rho in [0, 1]; the proportions in (0, 1) and different, or sd >
// 0 and the means different; za the two-sided deviate, zb the power's.
// kMainNotComputed (sizes kept) otherwise.
NumericStatus ClusterProportionsSize(long double p1, long double p2, long double m, long double rho, long double za,
                                     long double zb, ClusterSizes& sizes);
NumericStatus ClusterMeansSize(long double mean1, long double mean2, long double sd, long double m, long double rho,
                               long double za, long double zb, ClusterSizes& sizes);
