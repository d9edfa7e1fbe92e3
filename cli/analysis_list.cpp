/*
 * Gathers the descriptors from the analysis folders into one table, built once and shared by every
 * caller, and finds entries in it by name or by menu command. Both lookups walk the table from the
 * front and hand out pointers into it, so the first match wins and nothing is copied. Those
 * pointers stay good because the table is const and lives until the program ends.
 */
#include "cli/analysis_list.h"

#include "casecontrol/casecontrol_descriptors.h"
#include "cohort/cohort_descriptor.h"
#include "cohort/cross_sectional_descriptor.h"
#include "cohort/person_time_descriptor.h"
#include "cohort/standard_descriptors.h"
#include "cohort/strata_descriptor.h"
#include "comparisons/capture_descriptor.h"
#include "comparisons/comparison_descriptors.h"
#include "comparisons/distribution_probability_descriptor.h"
#include "comparisons/fleiss_kappa_descriptor.h"
#include "comparisons/kappa_descriptor.h"
#include "comparisons/trend_descriptor.h"
#include "probability/binomial_descriptor.h"
#include "probability/fisher_descriptor.h"
#include "probability/survey_analyses.h"
#include "probability/tool_descriptors.h"
#include "samplesize/samplesize_analyses.h"
#include "samplesize/study_design_analyses.h"

const std::vector<AnalysisDescriptor>& AllAnalyses() {
  // Built on the first call; the language makes that initialisation happen once even when threads
  // arrive together. The order matters beyond display: WriteAnalysisList and WriteAnalysisListJson
  // match entries to menus by position, so a new entry has to stand within its menu's run and be
  // added to that menu's count.
  static const std::vector<AnalysisDescriptor> list = {
      FisherDescriptor(),
      CohortDescriptor(),
      CohortVaccineDescriptor(),
      CrossSectionalDescriptor(),
      CohortStrataDescriptor(),
      PersonTimeDescriptor(),
      PersonTimeStrataDescriptor(),
      SmrDescriptor(),
      IndirectStandardDescriptor(),
      DirectStandardDescriptor(),
      BinomialDescriptor(),
      StratifiedOddsDescriptor(),
      CaseControlDescriptor(),
      CaseControlVaccineDescriptor(),
      MatchedPairsDescriptor(),
      MatchedPairsVaccineDescriptor(),
      Matched12Descriptor(),
      Matched12VaccineDescriptor(),
      VaccineScreeningDescriptor(),
      ScreeningDescriptor(),
      MeansDescriptor(),
      PercentagesDescriptor(),
      RiditDescriptor(),
      RatesDescriptor(),
      VariancesDescriptor(),
      RxCDescriptor(),
      TrendDescriptor(),
      KappaDescriptor(),
      FleissKappaDescriptor(),
      ChiSquareProbabilityDescriptor(),
      StudentTProbabilityDescriptor(),
      CaptureDescriptor(),
      SampleSizeCohortAnalysis(),
      SampleSizeCaseControlAnalysis(),
      SampleSizePercentsAnalysis(),
      PowerCohortAnalysis(),
      PowerCaseControlAnalysis(),
      SurveySizeAnalysis(),
      MeanIntervalAnalysis(),
      MedianRankAnalysis(),
      TwoMeansSizeAnalysis(),
      TwoMeansPowerAnalysis(),
      MatchedSetsSizeAnalysis(),
      MarginSizeAnalysis(),
      ClusterDesignAnalysis(ClusterOutcome::Percentages),
      ClusterDesignAnalysis(ClusterOutcome::Means),
      ProportionAnalysis(),
      ProportionClusterAnalysis(),
      ClusterRatioAnalysis(),
      PoissonDescriptor(),
      NormalDescriptor(),
      RandomTableDescriptor(),
      RandomSampleDescriptor(),
      PermCombDescriptor(),
  };
  return list;
}

// The comparison is exact, case included, so a partial name finds nothing.
const AnalysisDescriptor* FindAnalysis(std::string_view name) {
  for (const AnalysisDescriptor& d : AllAnalyses())
    if (d.name == name) return &d;
  return nullptr;
}

const AnalysisDescriptor* FindByCommand(std::uint16_t command) {
  // Command 0 never opens an analysis. Without this test, a descriptor whose command is 0 would be
  // returned for it.
  if (command == 0) return nullptr;
  for (const AnalysisDescriptor& d : AllAnalyses())
    if (d.command == command) return &d;
  return nullptr;
}
