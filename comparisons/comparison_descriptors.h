#pragma once
// The descriptors of the comparisons of groups and tables: means,
// percentages, ridits, rates, two variances and the r x c table.

#include "ui/analysis_descriptor.h"

AnalysisDescriptor MeansDescriptor();
AnalysisDescriptor PercentagesDescriptor();
AnalysisDescriptor RiditDescriptor();
AnalysisDescriptor RatesDescriptor();
AnalysisDescriptor VariancesDescriptor();
AnalysisDescriptor RxCDescriptor();
