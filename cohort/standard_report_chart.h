#pragma once
// The standardised analyses' charts in the report style, read from the
// report's recorded numbers (ui/chart_input.h): the SMR with its exact,
// mid-p and Byar limits on a log axis with the line of 1, and for indirect
// standardisation the crude and standardised rates over it; for direct
// standardisation each group's crude and standardised rates, then the
// ratio and the difference of the two standardised rates.

#include "ui/chart_input.h"

class Canvas;

void SmrReportChart(const ChartInput& input, Canvas& canvas);
void IndirectStandardReportChart(const ChartInput& input, Canvas& canvas);
void DirectStandardReportChart(const ChartInput& input, Canvas& canvas);
