#pragma once
// The cohort and person-time tables' charts in the report style, for the
// files a user exports: the two attack (or incidence) rates as bars with
// their limits, then the ratio on a logarithmic axis, the difference and the
// attributable (or preventive) fraction on linear axes, each with its line
// of no effect and its value and limits written beside it.
//
// The ratios, differences and fractions are the report's recorded numbers
// (the names of --json). The attack rates' limits are not in the report:
// they are the Wilson score limits of the entered counts, at the level in
// force; the person-time rates' are the exact (Poisson) limits the report
// records.

struct ChartInput;
class Canvas;

void CohortReportChart(const ChartInput& input, char Mode, Canvas& canvas);
void PersonTimeReportChart(const ChartInput& input, Canvas& canvas);
