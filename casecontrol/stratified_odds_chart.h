#pragma once
// The stratified odds-ratio chart, from the graph texts of the last report
// (stratified_odds_report.h): for each stratum and the totals, the
// percentages exposed among cases and controls as bars of 0 to 100%, and the
// odds ratio as a bar with its limits over it; below them the
// Mantel-Haenszel odds ratio with its limits, all on one odds-ratio scale
// reaching the largest upper limit shown (and 1 at least), with a dotted
// line at 1. A text that is not a number draws no bar.
//
// Drawn in the 1500 x 1000 plane on a canvas prepared by BeginChart.

#include "ui/graph_text.h"

class Canvas;

void DrawStratifiedOddsChart(const GraphText& graph, Canvas& canvas);
