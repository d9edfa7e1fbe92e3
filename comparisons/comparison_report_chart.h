#pragma once
// The comparisons' charts in the report style, for the files a user
// exports.
//
// Means: each group's mean as a dot with its limits, mean +/- t s / sqrt(n)
// at the level in force (Student's t with n - 1 degrees of freedom, from
// the entered means, variances and sizes; the report records no limits),
// the analysis of variance's F and p under them.
// Percentages: each group's percentage as a dot with its Wilson score
// limits (of the entered percentage of its denominator, rounded to a count).
// Rates: each group's rate, per the power of ten that puts the highest at 1
// or more, with its exact Poisson limits. Both with the chi-square's p.
// The r x c table: its counts as grouped bars (a group per row, a bar per
// column, from the chart slots), with the chi-square, its degrees of
// freedom and p (the recorded numbers) under them.

struct ChartInput;
class Canvas;

void MeansReportChart(const ChartInput& input, Canvas& canvas);
void PercentagesReportChart(const ChartInput& input, Canvas& canvas);
void RatesReportChart(const ChartInput& input, Canvas& canvas);
void RxCReportChart(const ChartInput& input, Canvas& canvas);
