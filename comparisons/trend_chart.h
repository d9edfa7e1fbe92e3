#pragma once
// The trend chart, from the graph texts of the last report (see
// trend_report.h): the proportion with the outcome at each level's score,
// and the fitted line through (mean score, overall proportion) with the
// slope. Before any computation, or after refused data, only the title.
//
// Drawn in the 1500 x 1000 plane on a canvas prepared by BeginChart.

#include "ui/graph_text.h"

class Canvas;

void DrawTrendChart(const GraphText& graph, Canvas& canvas);
