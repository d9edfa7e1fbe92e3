#pragma once
// The report of a two-source capture-recapture study in 1 to 10 strata,
// each a row of three counts: found by source 1 (N1), by source 2 (N2) and
// by both (M).
//
// For each stratum: the counts, the distinct subjects seen, Chapman's
// estimate (numeric/capture_recapture.h) and the completeness of each
// source with its interval. For the pooled strata: the subjects seen, the
// estimate with its confidence interval (N +- Z sqrt(V), the lower limit
// never below the number seen) and the completeness of each source and of
// both with their intervals. With two strata or more, the sum of the
// stratum estimates; from three strata on, the weighted correlation of the
// two sources' completeness across strata with its test (t on strata - 2
// degrees of freedom).
//
// A completeness interval is X / (N + S) to X / (N - S), S = Z sqrt(V), X
// the source's count; its upper end divides by no less than the number
// seen, so it never passes 100%, and reads GetStr(kUndefKey) when N - S <= 0.
//
// Numbers recorded: estimate_I and seen_I per stratum I; seen, estimate,
// estimate_lower, estimate_upper, completeness_1, completeness_2,
// completeness_both (percent, each with _lower and, when defined, _upper);
// with two strata sum_of_estimates; with three correlation (when defined),
// correlation_df and correlation_p (when defined).

#include <vector>

#include "ui/analysis_descriptor.h"

// The chart's graph texts: stratum I (1..10) has its estimate and limits in
// slots 3I - 2 to 3I; the pooled estimate and limits follow, then the
// number of strata.
enum CaptureSlot : int {
  kCaptureFirstStratumSlot = 1,
  kCapturePooledSlot = 31,
  kCapturePooledLowerSlot = 32,
  kCapturePooledUpperSlot = 33,
  kCaptureStrataSlot = 34,
};

// The chart's slots by name, as --json lists them (the descriptor's
// chart_slots).
std::vector<ChartSlot> CaptureChartSlots();

// Refuses (GetStr(kInvalidDataKey) and the rule of the counts in an error
// box) a stratum where source 1 or both found no one, or where both found
// more than a source; the stratum lines before it stay written.
ComputeOutcome CaptureReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
