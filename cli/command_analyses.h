#pragma once
// The analyses a runner command line may name.

#include <string_view>
#include <vector>

#include "analyses/analysis_list.h"
#include "ui/analysis_descriptor.h"

// The analyses a command line may name: a list the caller gives, or the
// program's own, of which a run builds only the descriptor it names.
class CommandAnalyses {
 public:
  explicit CommandAnalyses(const std::vector<AnalysisDescriptor>* given) : given_(given) {}

  const AnalysisDescriptor* Find(std::string_view name) const {
    if (!given_) return FindAnalysis(name);
    for (const AnalysisDescriptor& d : *given_)
      if (d.name == name) return &d;
    return nullptr;
  }
  const std::vector<AnalysisDescriptor>& All() const { return given_ ? *given_ : AllAnalyses(); }

 private:
  const std::vector<AnalysisDescriptor>* given_;  // nullptr: the program's list
};
