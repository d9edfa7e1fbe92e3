#pragma once
// The report of the agreement of two observers: a square table of k x k
// counts (k = 2..6), observer 2 by row and observer 1 by column, one value
// row per table row.
//
// After the table echo it writes the observed and expected agreement,
// Cohen's kappa, its standard error under chance agreement, Z and the
// one-sided probability of Z; then the standard error of kappa around the
// estimate and its confidence interval, and from three categories on the
// weighted kappas with linear and quadratic weights, each with Z, its
// one-sided probability and its confidence interval (numeric/kappa.h).
//
// Numbers recorded: observed_agreement, expected_agreement, kappa,
// kappa_se, z, p_one_sided, kappa_se_nonnull, kappa_lower, kappa_upper;
// from three categories linear_kappa and quadratic_kappa, each also with
// _se, _z, _p_one_sided, _se_nonnull, _lower and _upper; with two, after
// them, pabak, pabak_lower, pabak_upper, prevalence_index, bias_index.

#include <vector>

#include "ui/analysis_descriptor.h"

// The chart's graph texts: kappa and its limits, the observed and the
// expected agreement, and the weighted kappas (empty below three
// categories).
enum KappaSlot : int {
  kKappaValueSlot = 1,
  kKappaLowerSlot = 2,
  kKappaUpperSlot = 3,
  kKappaObservedSlot = 4,
  kKappaExpectedSlot = 5,
  kKappaLinearSlot = 6,
  kKappaLinearLowerSlot = 7,
  kKappaLinearUpperSlot = 8,
  kKappaQuadraticSlot = 9,
  kKappaQuadraticLowerSlot = 10,
  kKappaQuadraticUpperSlot = 11,
};

// The chart's slots by name, as --json lists them (the descriptor's
// chart_slots).
std::vector<ChartSlot> KappaChartSlots();

// Refuses (GetStr(kInvalidDataKey) and GetStr(kNoRowColumnGroupKey) in an error box) an empty table and
// one whose subjects all lie in one row and one column (expected agreement
// 1, kappa 0 / 0). A standard error of 0 leaves Z and its probability
// GetStr(kUndefKey).
ComputeOutcome KappaReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
