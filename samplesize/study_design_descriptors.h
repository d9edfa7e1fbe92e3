#pragma once
// The descriptors of the study-design sizes: matched case-control sets,
// non-inferiority and equivalence of two proportions, cluster designs.

#include "samplesize/cluster_design_report.h"
#include "ui/analysis_descriptor.h"

AnalysisDescriptor MatchedSetsSizeDescriptor();
AnalysisDescriptor MarginSizeDescriptor();
AnalysisDescriptor ClusterDesignDescriptor(ClusterOutcome outcome);
