#pragma once
// The cross-sectional table's chart in the report style: the three
// prevalences as bars with their exact limits, then the prevalence ratio and
// the prevalence odds ratio on logarithmic axes, all read from the report's
// recorded numbers.

struct ChartInput;
class Canvas;

void CrossSectionalReportChart(const ChartInput& input, Canvas& canvas);
