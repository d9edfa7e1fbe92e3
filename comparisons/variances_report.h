#pragma once
// The comparison of two variances: the ratio F of the larger to the
// smaller, its one-sided probability on (n - 1) degrees of freedom of each,
// and the two-sided probability, twice the one-sided one but at most 1.
//
// Fields: variance 1, N 1, variance 2, N 2.
// Numbers recorded: variance_1, n_1, variance_2, n_2, f, p_one_sided,
// p_two_sided.

#include <vector>

#include "ui/analysis_descriptor.h"

// Graph texts: the larger and the smaller variance (2 decimals).
enum VariancesSlot : int {
  kSlotLargerVariance = 1,
  kSlotSmallerVariance = 2,
};

// The chart's slots by name, as --json lists them (the descriptor's
// chart_slots).
std::vector<ChartSlot> VariancesChartSlots();

ComputeOutcome VariancesReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
