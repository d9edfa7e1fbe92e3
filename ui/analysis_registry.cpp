/*
 * Keeps the analyses in a vector searched by name; a replacement is assigned into the old slot and
 * keeps its place, while an append may move elements and invalidate pointers from Find.
 */
#include "ui/analysis_registry.h"

#include <algorithm>

void AnalysisRegistry::Add(Analysis analysis) {
  auto same = std::find_if(analyses_.begin(), analyses_.end(),
                           [&](const Analysis& a) { return a.name == analysis.name; });
  if (same != analyses_.end())
    *same = std::move(analysis);
  else
    analyses_.push_back(std::move(analysis));
}

const Analysis* AnalysisRegistry::Find(const std::string& name) const {
  auto it = std::find_if(analyses_.begin(), analyses_.end(), [&](const Analysis& a) { return a.name == name; });
  return it == analyses_.end() ? nullptr : &*it;
}
