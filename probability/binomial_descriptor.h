#pragma once
// The binomial probabilities tool: `binomial K N P` (menu command 1046).

#include "ui/analysis_descriptor.h"

AnalysisDescriptor BinomialDescriptor();
