#pragma once
// The comparisons' charts in the report style, for the files a user
// exports.
//
// Means: each group's mean as a dot with its limits, mean +/- t s / sqrt(n)
// at the level in force (Student's t with n - 1 degrees of freedom, from
// the entered means, variances and sizes; the report records no limits),
// the analysis of variance's F and p under them.
// The r x c table: its counts as grouped bars (a group per row, a bar per
// column, from the chart slots), with the chi-square, its degrees of
// freedom and p (the recorded numbers) under them.

struct ChartInput;
class Canvas;

void MeansReportChart(const ChartInput& input, Canvas& canvas);
void RxCReportChart(const ChartInput& input, Canvas& canvas);
