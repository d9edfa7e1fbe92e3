#pragma once
// The screening test's chart: it has none of its own, so the chart screen
// shows the placeholder box.
//
// Drawn in the 1500 x 1000 plane on a canvas prepared by BeginChart.

#include "ui/graph_text.h"

class Canvas;

void DrawScreeningChart(const GraphText& graph, Canvas& canvas);
