#pragma once
// The descriptors of the study-design sizes: matched case-control sets,
// non-inferiority and equivalence of two proportions, cluster designs.

#include <cstdint>

#include "samplesize/cluster_design_report.h"
#include "ui/analysis_descriptor.h"

inline constexpr std::uint16_t hcMatchedSetsSize = 160;
inline constexpr std::uint16_t hcMarginSize = 161;
inline constexpr std::uint16_t hcClusterDesignSize = 162;
inline constexpr std::uint16_t hcClusterDesignMeansSize = 164;

AnalysisDescriptor MatchedSetsSizeAnalysis();
AnalysisDescriptor MarginSizeAnalysis();
AnalysisDescriptor ClusterDesignAnalysis(ClusterOutcome outcome);
