#pragma once
// The charts of a test statistic's probability, from the graph texts of the
// last report (see distribution_probability_report.h): the density curve
// of the chi-square or t distribution with its degrees of freedom, the
// statistic marked on the axis and the upper tail beyond it shaded, with
// its probability. Before any computation only the title.
//
// Drawn in the 1500 x 1000 plane on a canvas prepared by BeginChart.

#include "ui/graph_text.h"

class Canvas;

void DrawChiSquareProbabilityChart(const GraphText& graph, Canvas& canvas);
void DrawStudentTProbabilityChart(const GraphText& graph, Canvas& canvas);
