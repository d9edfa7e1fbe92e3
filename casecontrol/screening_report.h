#pragma once
// The evaluation of a screening or diagnostic test from its two-by-two
// table against disease: sensitivity, specificity and the positive and
// negative predictive values, in percent with score limits (continuity
// corrected). After them the likelihood ratios of a positive and of a
// negative result with log limits, Youden's index and, when the user gives
// a prevalence, the predictive values at that prevalence.
//
// Cells: a test positive and diseased, b positive and not diseased, c
// negative and diseased, d negative and not diseased. A measure whose
// denominator is 0 reads GetStr(kUndefKey).
//
// Graph texts: 1, 4, 7, 10 the four measures in percent (4, 1); 2, 3 / 5, 6 /
// 8, 9 / 11, 12 their lower and upper limits (1, 1); GetStr(kUndefKey) for one
// not computed.
//
// Numbers recorded: sensitivity, specificity, positive_predictive_value,
// negative_predictive_value (percent, limits under _lower and _upper),
// positive_likelihood_ratio, negative_likelihood_ratio (with limits),
// youden_index, and at a prevalence predictive_value_positive_at_prevalence
// and predictive_value_negative_at_prevalence (percent); sensitivity_exact
// and specificity_exact (_lower and _upper only, percent), accuracy
// (percent, with limits), diagnostic_odds_ratio (with limits), and given
// an apparent prevalence, true_prevalence (percent, with limits).

#include <cstdint>
#include <vector>

#include "ui/analysis_descriptor.h"
#include "ui/report_method.h"

// The chart's slots: each measure in percent, its lower and upper limits in
// the two slots after it.
enum ScreeningSlot : int {
  kSlotSensitivity = 1,
  kSlotSpecificity = 4,
  kSlotPositivePredictive = 7,
  kSlotNegativePredictive = 10,
};

// The chart's slots by name, as --json lists them (the descriptor's
// chart_slots).
std::vector<ChartSlot> ScreeningChartSlots();

// Text keys of the lines after the likelihood ratios.
enum ScreeningTextKey {
  kSensitivityExact = 2150,
  kSpecificityExact = 2151,
  kAccuracy = 2152,
  kDiagnosticOddsRatio = 2153,
  kApparentPrevalenceLabel = 2154,
  kTestedLabel = 2155,
  kTruePrevalenceHead = 2156,
  kTruePrevalence = 2157,
  kTestedWord = 2158,
  kNoTruePrevalence = 2159,
};

// The methods of those lines (ui/report_method.h), texts of this range.
inline constexpr ReportMethod kMethodScreeningExact{"sensitivity_exact_lower", "clopper_pearson", 2170};
inline constexpr ReportMethod kMethodDiagnosticOddsRatio{"diagnostic_odds_ratio", "woolf_log", 2171};
inline constexpr ReportMethod kMethodTruePrevalence{"true_prevalence", "rogan_gladen_delta", 2172};

// The options after the prevalence: the apparent prevalence in percent
// (--apparent, 0: none) and the number tested behind it (--tested, 0: the
// apparent prevalence is known exactly), placed under the prevalence.
std::vector<FieldSpec> ApparentPrevalenceFields();

// Fields a, b, c, d, the prevalence in percent (0: none given), the
// apparent prevalence in percent (0: none) and its number tested.
ComputeOutcome ScreeningReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
