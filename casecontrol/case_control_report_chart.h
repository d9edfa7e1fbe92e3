#pragma once
// The case-control and matched tables' charts in the report style, for the
// files a user exports. Case-control: the exposure among cases and among
// controls as bars with their Wilson score limits (of the entered counts,
// at the level in force; the report records no limits for them), then the
// odds ratio on a logarithmic axis and the fraction on a linear one.
// Matched pairs and sets: the odds ratio and the fraction. Both read the
// odds ratio and the fraction from the report's recorded numbers.

struct ChartInput;
class Canvas;

void CaseControlReportChart(const ChartInput& input, Canvas& canvas);
void MatchedReportChart(const ChartInput& input, Canvas& canvas);
