#pragma once
// The report-style chart of Fleiss' kappa: the share of the ratings in
// each category as bars, kappa with its test at the foot; drawn from the
// numbers the report recorded.

struct ChartInput;
class Canvas;

void FleissKappaReportChart(const ChartInput& input, Canvas& canvas);
