#pragma once
// The screening-method chart: the percentage of cases vaccinated (PCV,
// upwards) against the percentage of the population vaccinated (PPV, across)
// for efficacies of 95, 90, 80, 70, 60, 50 and 40%, and the user's point
// among the curves with its PPV, PCV and efficacy (GetStr(kUndefKey) when the data
// were refused). Read from the graph texts of vaccine_screening_report.h.
//
// Drawn in the 1500 x 1000 plane on a canvas prepared by BeginChart.

#include "ui/graph_text.h"

class Canvas;

void DrawVaccineScreeningChart(const GraphText& graph, Canvas& canvas);
