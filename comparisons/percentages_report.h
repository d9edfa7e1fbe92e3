#pragma once
// The comparison of 2 to 10 percentages: each group's percentage of its
// denominator becomes a count with the attribute (rounded half to even)
// and one without, and the k x 2 table is tested by chi-square on k - 1
// degrees of freedom, with the share of cells expected below 5 (a 2 x 2
// table with such a cell is Yates-corrected).
//
// Rows: percent (0 to 100), denominator.
// Numbers recorded: chi_square (yates_chi_square), df, p,
// small_expected_percent.

#include "ui/analysis_descriptor.h"

ComputeOutcome PercentagesReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                 GraphText& graph);
