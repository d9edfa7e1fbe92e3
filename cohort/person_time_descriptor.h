#pragma once
// The person-time table: `person-time A PT1 C PT0` (menu command 1023).

#include "ui/analysis_descriptor.h"

AnalysisDescriptor PersonTimeDescriptor();
