#pragma once
// The chart of the stratified cohort and person-time analyses, from the
// graph texts of their last report (strata_slots.h): for each stratum the
// two rates as bars on a scale of 0 to 100 and the ratio as a bar with its
// limits over it; then the pooled data and the Mantel-Haenszel summary;
// below them the ratio axis with the line of ratio 1. A text that is not a
// number (a value not computed) draws no bar; with no upper limit at all the
// ratio axis spans 0 to 1.
//
// Drawn in the 1500 x 1000 plane on a canvas prepared by BeginChart.

#include "ui/graph_text.h"

class Canvas;

void DrawCohortStrataChart(const GraphText& graph, Canvas& canvas);
void DrawPersonTimeStrataChart(const GraphText& graph, Canvas& canvas);
