#pragma once
// The descriptors of the survey proportion and cluster ratio analyses.

#include "ui/analysis_descriptor.h"

AnalysisDescriptor ProportionDescriptor();         // "proportion"
AnalysisDescriptor ProportionClusterDescriptor();  // "proportion-cluster"
AnalysisDescriptor ClusterRatioDescriptor();       // "cluster-ratio"
