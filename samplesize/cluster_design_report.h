#pragma once
// The size of a cluster design comparing two groups, as clusters and
// persons: two percentages or two means, clusters of m persons, the
// intracluster correlation (numeric/cluster_design_size.h, Donner and
// Klar 2000). Both groups have as many clusters. The deviates are the
// exact normal quantiles of the chosen level (two-sided) and power.
//
// Values, in form order: m (persons per cluster), the intracluster
// correlation, then the percentages of groups 1 and 2, or the means of
// groups 1 and 2 and the standard deviation of a person's value; choices:
// the significance level (0..4 of numeric/conf_level.h) and the power
// (0..5 of numeric/power_deviate.h).
//
// Numbers recorded: cluster_size, icc, percent_group_1 and
// percent_group_2 or mean_1, mean_2 and sd, power, confidence,
// design_effect, unclustered_per_group, clusters_per_group,
// persons_per_group, clusters, total (persons).

#include <string>

#include "ui/analysis_descriptor.h"
#include "ui/report_method.h"

enum class ClusterOutcome { Percentages, Means };

inline constexpr int kClusterPercentsTitleKey = 2250;
inline constexpr int kClusterMeansTitleKey = 2251;
inline constexpr int kClusterSizeLabelKey = 2252;
inline constexpr int kClusterIccLabelKey = 2253;
inline constexpr int kClusterPercent1LabelKey = 2254;
inline constexpr int kClusterPercent2LabelKey = 2255;
inline constexpr int kClusterMean1LabelKey = 2256;
inline constexpr int kClusterMean2LabelKey = 2257;
inline constexpr int kClusterSdLabelKey = 2258;
inline constexpr int kClusterDesignEffectKey = 2259;
inline constexpr int kClusterUnclusteredKey = 2260;
inline constexpr int kClusterClustersPerGroupKey = 2261;
inline constexpr int kClusterPersonsPerGroupKey = 2262;
inline constexpr int kClusterTotalClustersKey = 2263;
inline constexpr int kClusterTotalPersonsKey = 2264;
inline constexpr ReportMethod kMethodClusterDonnerKlar{"clusters_per_group", "donner_klar_2000", 2265};
inline constexpr int kClusterSameValuesKey = 2268;

std::string ClusterDesignTitle(ClusterOutcome outcome);

ComputeOutcome ClusterDesignReport(ClusterOutcome outcome, const AnalysisValues& values, ReportSink& report,
                                   Interaction& ui);
