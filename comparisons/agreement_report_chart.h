#pragma once
// More comparisons' charts in the report style, for the files a user
// exports, each from the report's recorded numbers and the entered values.
//
// Kappa: the observed and expected agreement as bars, then kappa and the
// weighted kappas with their limits as dots, the line at 0 (no agreement
// beyond chance).
// Two variances: each variance as a bar, the F ratio and its p under them.
// Capture-recapture: the estimated number with its limits, then each
// source's completeness and both sources' with their limits.
// Trend: each level's proportion with the outcome against its score (dots)
// and the fitted line through the mean score and the overall proportion
// with the report's slope.

struct ChartInput;
class Canvas;

void KappaReportChart(const ChartInput& input, Canvas& canvas);
void VariancesReportChart(const ChartInput& input, Canvas& canvas);
void CaptureReportChart(const ChartInput& input, Canvas& canvas);
void TrendReportChart(const ChartInput& input, Canvas& canvas);
