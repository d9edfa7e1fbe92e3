#pragma once
// The cohort two-by-two table's two readings as analyses: "cohort"
// (exposure and illness, command 1003, help context 25) and
// "cohort-vaccine" (vaccination and illness, command 1054, help context 75).

#include "ui/analysis_descriptor.h"

AnalysisDescriptor CohortDescriptor();
AnalysisDescriptor CohortVaccineDescriptor();
