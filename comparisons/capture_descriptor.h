#pragma once
// The descriptor of two-source capture-recapture (runner name "capture":
// rows of N1,N2,M, 1 to 10 strata).

#include "ui/analysis_descriptor.h"

AnalysisDescriptor CaptureDescriptor();
