#pragma once
// The comparison of the rates of 2 to 10 groups: under equal rates each
// group expects a share of all the events proportional to its person-time;
// the observed and expected counts are tested by chi-square on k - 1
// degrees of freedom, with the share of groups expected below 5.
//
// Rows: events, person-time (or population) at risk.
// Numbers recorded: expected_I for each group I (from 1), chi_square, df,
// p, small_expected_percent.

#include "ui/analysis_descriptor.h"

ComputeOutcome RatesReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
