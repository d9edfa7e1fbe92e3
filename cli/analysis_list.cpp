#include "cli/analysis_list.h"

#include "cohort/cohort_descriptor.h"
#include "probability/fisher_descriptor.h"
#include "probability/survey_analyses.h"
#include "samplesize/samplesize_analyses.h"

const std::vector<AnalysisDescriptor>& AllAnalyses() {
  static const std::vector<AnalysisDescriptor> list = {
      FisherDescriptor(),
      CohortDescriptor(),
      CohortVaccineDescriptor(),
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
  };
  return list;
}

const AnalysisDescriptor* FindAnalysis(std::string_view name) {
  for (const AnalysisDescriptor& d : AllAnalyses())
    if (d.name == name) return &d;
  return nullptr;
}
