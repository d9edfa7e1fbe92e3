#pragma once
// The size of two groups for non-inferiority or equivalence of two
// proportions with a margin (numeric/margin_size.h, Chow, Shao and Wang
// 2008, 4.2). The confidence level is that of the two-sided interval of
// p1 - p2 set against the margin: each one-sided test is at half its
// alpha (2.5% for 95%). Group 1 takes the new treatment, group 2 the
// reference, r times as many.
//
// Values, in form order: r, the percentages of groups 1 and 2, the
// margin (percentage points); choices: the significance level (0..4 of
// numeric/conf_level.h), the power (0..5 of numeric/power_deviate.h), the
// test (0 non-inferiority, 1 equivalence).
//
// Numbers recorded: ratio, percent_group_1, percent_group_2, margin,
// power, confidence, group_1, group_2, total.

#include <string>

#include "ui/analysis_descriptor.h"
#include "ui/report_method.h"

inline constexpr int kMarginTitleKey = 2210;
inline constexpr int kMarginNewLabelKey = 2211;
inline constexpr int kMarginReferenceLabelKey = 2212;
inline constexpr int kMarginLabelKey = 2213;
inline constexpr int kMarginNonInferiorityKey = 2214;
inline constexpr int kMarginEquivalenceKey = 2215;
inline constexpr int kMarginTestKey = 2216;
inline constexpr ReportMethod kMethodMarginChowShaoWang{"group_1", "chow_shao_wang_4_2", 2217};
inline constexpr int kMarginNothingToShowKey = 2219;
inline constexpr int kMarginGroup1Key = 2220;
inline constexpr int kMarginGroup2Key = 2221;

std::string MarginSizeTitle();

ComputeOutcome MarginSizeReport(const AnalysisValues& values, ReportSink& report, Interaction& ui);
