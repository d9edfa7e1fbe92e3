#include "cli/analysis_list.h"

#include "cohort/cohort_descriptor.h"
#include "comparisons/comparison_descriptors.h"
#include "probability/fisher_descriptor.h"

const std::vector<AnalysisDescriptor>& AllAnalyses() {
  static const std::vector<AnalysisDescriptor> list = {
      FisherDescriptor(),
      CohortDescriptor(),
      CohortVaccineDescriptor(),
      MeansDescriptor(),
      PercentagesDescriptor(),
      RiditDescriptor(),
      RatesDescriptor(),
      VariancesDescriptor(),
      RxCDescriptor(),
  };
  return list;
}

const AnalysisDescriptor* FindAnalysis(std::string_view name) {
  for (const AnalysisDescriptor& d : AllAnalyses())
    if (d.name == name) return &d;
  return nullptr;
}
