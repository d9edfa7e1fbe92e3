#pragma once
// The descriptors of the probability of a test statistic: "chi2-prob X DF"
// and "t-prob T DF".

#include "ui/analysis_descriptor.h"

AnalysisDescriptor ChiSquareProbabilityDescriptor();
AnalysisDescriptor StudentTProbabilityDescriptor();
