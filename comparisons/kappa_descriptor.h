#pragma once
// The descriptor of the kappa analysis (runner name "kappa": k rows of k
// counts, k = 2 to 6, observer 2 by row and observer 1 by column).

#include "ui/analysis_descriptor.h"

AnalysisDescriptor KappaDescriptor();
