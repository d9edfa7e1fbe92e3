#pragma once
// The charts of the case-control table and of the matched analyses, from
// the graph texts of their last report (case_control_report.h): the
// proportions exposed among cases and controls as bars on a scale of 0 to K
// (the unmatched table only), the odds ratio with its limits on a scale
// reaching its upper limit or 1, and the attributable or preventive fraction
// with its limits on a scale reaching 100% or its upper limit. A text that is
// not a number (a value not computed, "∞") draws no bar.
//
// Drawn in the 1500 x 1000 plane on a canvas prepared by BeginChart.

#include <string>

#include "casecontrol/odds_fraction.h"
#include "ui/graph_text.h"

class Canvas;

void DrawCaseControlChart(const GraphText& graph, Reading reading, Canvas& canvas);
// The odds-ratio and fraction panels under `title`.
void DrawMatchedChart(const GraphText& graph, Reading reading, const std::string& title, Canvas& canvas);
