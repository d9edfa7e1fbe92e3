#pragma once
// The descriptors of the survey proportion and cluster ratio analyses.

#include "ui/analysis_descriptor.h"

AnalysisDescriptor ProportionAnalysis();         // "proportion"
AnalysisDescriptor ProportionClusterAnalysis();  // "proportion-cluster"
AnalysisDescriptor ClusterRatioAnalysis();       // "cluster-ratio"
