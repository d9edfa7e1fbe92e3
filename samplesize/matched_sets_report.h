#pragma once
// The size of a matched case-control study: sets of one case and M
// controls, for an odds ratio, the exposure among the controls and the
// correlation of exposure within a set (numeric/matched_sets_size.h,
// Dupont 1988, without continuity correction). The deviates are the exact
// normal quantiles of the chosen level (two-sided) and power.
//
// Values, in form order: M (controls per case), odds ratio, percentage
// exposed among the controls, correlation; choices: the significance level
// (0..4 of numeric/conf_level.h) and the power (0..5 of
// numeric/power_deviate.h).
//
// Numbers recorded: controls_per_case, odds_ratio, percent_controls,
// correlation, power, confidence, sets, controls, total.

#include <string>

#include "ui/analysis_descriptor.h"
#include "ui/report_method.h"

inline constexpr int kMatchedSetsTitleKey = 2200;
inline constexpr int kMatchedControlsLabelKey = 2201;
inline constexpr int kMatchedOddsRatioLabelKey = 2202;
inline constexpr int kMatchedExposedLabelKey = 2203;
inline constexpr int kMatchedCorrelationLabelKey = 2204;
inline constexpr int kMatchedCasesKey = 2205;
inline constexpr int kMatchedControlsKey = 2206;
inline constexpr ReportMethod kMethodMatchedSetsDupont{"sets", "dupont_1988", 2207};

std::string MatchedSetsTitle();

ComputeOutcome MatchedSetsReport(const AnalysisValues& values, ReportSink& report, Interaction& ui);
