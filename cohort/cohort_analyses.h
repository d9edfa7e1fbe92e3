#pragma once
// The cohort table's two readings for the command-line runner: "cohort"
// (exposure and illness) and "cohort-vaccine" (vaccination and illness).

#include "ui/analysis_registry.h"

void AddCohortAnalyses(AnalysisRegistry& registry);
