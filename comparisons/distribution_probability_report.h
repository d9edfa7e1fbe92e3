#pragma once
// The probability of a test statistic: a chi-square value or a Student t
// value with its degrees of freedom (two values: the statistic, >= 0, and
// the degrees of freedom, 1 to 255).
//
// The chi-square report gives the upper tail P(chi-square >= X). The t
// report gives the two-sided probability P(|T| >= t) and the upper tail
// P(T >= t), each under its own label. A statistic of 0 is valid data
// (probability 1, and 0.5 for the t upper tail).
//
// Numbers recorded: chi-square p; t p_two_sided and p_upper.

#include <vector>

#include "ui/analysis_descriptor.h"

// The chart's graph texts: the statistic, the degrees of freedom and the
// upper-tail probability that the chart shades.
enum DistributionProbabilitySlot : int {
  kDistributionValueSlot = 1,
  kDistributionDfSlot = 2,
  kDistributionTailSlot = 3,
};

// The chart's slots by name, as --json lists them (the descriptor's
// chart_slots).
std::vector<ChartSlot> DistributionProbabilityChartSlots();

// Refuse degrees of freedom below 1 (GetStr(kInvalidDataKey) and the field's range in
// an error box, nothing written).
ComputeOutcome ChiSquareProbabilityReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                          GraphText& graph);
ComputeOutcome StudentTProbabilityReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                         GraphText& graph);
