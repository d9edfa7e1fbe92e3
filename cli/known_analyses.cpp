/*
 * Builds the registry once, on the first call, adding Fisher before the cohort analyses.
 */
#include "cli/known_analyses.h"

#include "cohort/cohort_analyses.h"
#include "probability/fisher_report.h"

const AnalysisRegistry& KnownAnalyses() {
  static const AnalysisRegistry registry = [] {
    AnalysisRegistry r;
    AddFisherAnalysis(r);
    AddCohortAnalyses(r);
    return r;
  }();
  return registry;
}
