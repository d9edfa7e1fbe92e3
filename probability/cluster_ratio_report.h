#pragma once
// The ratio estimate of a proportion from a cluster survey, at the level in
// force (numeric/cluster_ratio.h): the proportion and its limits (clipped
// to 0-100%), persons and clusters, the variances under simple random and
// cluster sampling, and the design effect.
//
// Values: one row per cluster, (numerator, denominator); empty rows (0, 0)
// are skipped wherever they stand.
// Numbers recorded: proportion, proportion_lower, proportion_upper
// (percent), persons, clusters, variance_srs, variance_cluster,
// design_effect (not when the proportion is 100%).

#include "ui/analysis_descriptor.h"

inline constexpr int kClusterRows = 48;

ComputeOutcome ClusterRatioReport(const AnalysisValues& values, ReportSink& report, Interaction& ui);
