#pragma once
// The charts of the standardised analyses, from the graph texts of their
// last report: for the SMR and indirect standardisation three panels of the
// SMR, one per method of limits (exact, mid-p, Byar), each with the line of
// an SMR of 1; for direct standardisation the two groups' standardised
// rates with their gamma limits and the ratio of the two with its limits.
// A value that was not computed draws no bar.
//
// Drawn in the 1500 x 1000 plane on a canvas prepared by BeginChart.

#include "ui/graph_text.h"

class Canvas;

void DrawSmrChart(const GraphText& graph, Canvas& canvas);
void DrawIndirectStandardChart(const GraphText& graph, Canvas& canvas);
void DrawDirectStandardChart(const GraphText& graph, Canvas& canvas);
