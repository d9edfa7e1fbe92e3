#pragma once
// The stratified cohort analyses: `cohort-strata A,B,C,D ...` (menu command
// 1069) and `person-time-strata A,PT1,C,PT0 ...` (1071), 2 to 10 strata.

#include "ui/analysis_descriptor.h"

AnalysisDescriptor CohortStrataDescriptor();
AnalysisDescriptor PersonTimeStrataDescriptor();
