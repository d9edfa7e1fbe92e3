/*
 * Hands the canvas to ShowNotImplemented and reads none of the graph texts.
 */
#include "casecontrol/screening_chart.h"

#include "graphics/graphics.h"

void DrawScreeningChart(const GraphText& graph, Canvas& canvas) {
  (void)graph;
  ShowNotImplemented(canvas);
}
