#include "cli/analysis_list.h"

#include "casecontrol/casecontrol_descriptors.h"
#include "cohort/cohort_descriptor.h"
#include "cohort/person_time_descriptor.h"
#include "cohort/standard_descriptors.h"
#include "cohort/strata_descriptor.h"
#include "comparisons/capture_descriptor.h"
#include "comparisons/comparison_descriptors.h"
#include "comparisons/distribution_probability_descriptor.h"
#include "comparisons/kappa_descriptor.h"
#include "comparisons/trend_descriptor.h"
#include "probability/binomial_descriptor.h"
#include "probability/fisher_descriptor.h"
#include "probability/survey_analyses.h"
#include "probability/tool_descriptors.h"
#include "samplesize/samplesize_analyses.h"

const std::vector<AnalysisDescriptor>& AllAnalyses() {
  static const std::vector<AnalysisDescriptor> list = {
      FisherDescriptor(),
      CohortDescriptor(),
      CohortVaccineDescriptor(),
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

const AnalysisDescriptor* FindAnalysis(std::string_view name) {
  for (const AnalysisDescriptor& d : AllAnalyses())
    if (d.name == name) return &d;
  return nullptr;
}
