#pragma once
// The kappa chart, from the graph texts of the last report (see
// kappa_report.h): the observed and the expected agreement as bars on a
// scale of 0 to 1, then kappa and, from three categories, the two weighted
// kappas, each with its confidence interval on a scale of -1 to 1.
// Before any computation, or after refused data, only the title.
//
// Drawn in the 1500 x 1000 plane on a canvas prepared by BeginChart.

#include "ui/graph_text.h"

class Canvas;

void DrawKappaChart(const GraphText& graph, Canvas& canvas);
