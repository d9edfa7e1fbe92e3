#pragma once
// The one list of analyses: the menu's command table and menu state, the
// command-line runner and `kestravo list`, the fuzz target and the
// golden-report tests all read it. Each analysis folder provides a function
// returning its descriptor; the list holds one line per analysis.

#include <string_view>
#include <vector>

#include "ui/analysis_descriptor.h"

// Every analysis, in the order `kestravo list` shows them.
const std::vector<AnalysisDescriptor>& AllAnalyses();
// The analysis called `name`, or nullptr.
const AnalysisDescriptor* FindAnalysis(std::string_view name);
