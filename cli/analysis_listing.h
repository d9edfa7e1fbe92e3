#pragma once
// `kestravo list`: every analysis with its values, rows and options, as
// text under the headings of the menus, or as a JSON array.

#include <iosfwd>
#include <vector>

#include "analyses/analysis_list.h"
#include "ui/analysis_descriptor.h"

// Every analysis, under the headings of the menus when `menus` covers the
// list (the program's own list), as they stand otherwise.
void WriteAnalysisList(const std::vector<AnalysisDescriptor>& analyses, const std::vector<AnalysisMenu>& menus,
                       std::ostream& out);
// Every analysis as a JSON array, with what WriteAnalysisList shows and
// the menu each stands in.
void WriteAnalysisListJson(const std::vector<AnalysisDescriptor>& analyses, const std::vector<AnalysisMenu>& menus,
                           std::ostream& out);
