#pragma once
// The chi-square and Student t probabilities' charts in the report style:
// the density curve of the distribution with the entered degrees of
// freedom, the upper tail beyond the entered value shaded, the value marked
// and the recorded probabilities under the plot.

struct ChartInput;
class Canvas;

void ChiSquareReportChart(const ChartInput& input, Canvas& canvas);
void StudentTReportChart(const ChartInput& input, Canvas& canvas);
