#pragma once
// The one list of analyses: the menu's items, command table and state, the
// command-line runner and `kestravo list`, the fuzz target and the
// golden-report tests all read it. Each analysis folder provides a function
// returning its descriptor; the list holds one line per analysis.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/analysis_descriptor.h"

// Every analysis, in the order `kestravo list` shows them.
const std::vector<AnalysisDescriptor>& AllAnalyses();
// The analysis called `name`, or nullptr.
const AnalysisDescriptor* FindAnalysis(std::string_view name);
// The analysis that the menu command `command` opens, or nullptr.
const AnalysisDescriptor* FindByCommand(std::uint16_t command);
