#pragma once
// The descriptor of the trend analysis (runner name "trend": rows of
// SCORE,ILL+,ILL-, 2 to 10 levels).

#include "ui/analysis_descriptor.h"

AnalysisDescriptor TrendDescriptor();
