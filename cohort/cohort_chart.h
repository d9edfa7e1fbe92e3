#pragma once
// The cohort table's chart, from the graph texts of its last report (see
// cohort_report.h): the two attack rates as bars on a scale of 0 to K, the
// risk ratio with its limits, the risk difference with its limits (only when
// the ratio is above 1) and the attributable or preventive fraction with its
// limits. Every number shown is a graph text; a text that is not a number
// (a value that could not be computed) draws no bar.
//
// Drawn in the 1500 x 1000 plane on a canvas prepared by BeginChart.

#include "ui/graph_text.h"

class Canvas;

void DrawCohortChart(const GraphText& graph, char Mode, Canvas& canvas);

// The person-time table's chart (see person_time_report.h): the same
// sections, headed by the rates, with the ratio's caption without a colon.
void DrawPersonTimeChart(const GraphText& graph, Canvas& canvas);
