#pragma once
// The screening test's and the screening method's charts in the report
// style, from the report's recorded numbers. Screening test: sensitivity,
// specificity and the predictive values as bars with their limits, in per
// cent, then the two likelihood ratios on a logarithmic axis with the line
// at 1. Vaccine efficacy by the screening method: the efficacy, the
// proportions vaccinated among the population and the cases as bars.

struct ChartInput;
class Canvas;

void ScreeningReportChart(const ChartInput& input, Canvas& canvas);
void VaccineScreeningReportChart(const ChartInput& input, Canvas& canvas);
