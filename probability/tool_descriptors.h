#pragma once
// The probability and sampling tools of the Probability and Surveys menus:
// Poisson probabilities, the normal curve, random-number tables, random
// samples, permutations and combinations.

#include "ui/analysis_descriptor.h"

AnalysisDescriptor PoissonDescriptor();
AnalysisDescriptor NormalDescriptor();
AnalysisDescriptor RandomTableDescriptor();
AnalysisDescriptor RandomSampleDescriptor();
AnalysisDescriptor PermCombDescriptor();
