#pragma once
// The capture-recapture chart, from the graph texts of the last report
// (see capture_report.h): each stratum's estimate and the pooled estimate
// as marks with their confidence intervals as bars, on a scale from 0 to
// the largest upper limit. Before any computation, or after refused data,
// only the title.
//
// Drawn in the 1500 x 1000 plane on a canvas prepared by BeginChart.

#include "ui/graph_text.h"

class Canvas;

void DrawCaptureChart(const GraphText& graph, Canvas& canvas);
