#pragma once
// Sample size and power for comparing two means (numeric/two_means_size.h):
// group 1 of n subjects, group 2 r times as many. The sizes and powers are
// those of the t test (pooled, or Welch's with unequal SDs); the normal
// approximation follows them, labelled.
//
// Size values, in form order: r, mean 1, mean 2, SD 1, SD 2; choices: the
// significance level (0..4) and the power (0..5). Numbers recorded: ratio,
// mean_1, mean_2, sd_1, sd_2, power, confidence, group_1, group_2, total
// (the t test; left out past numeric's kMaxTSize), normal_group_1,
// normal_group_2, normal_total.
// Power values: n, then those of the size; choices: the significance level.
// Numbers recorded: group_1, ratio, mean_1, mean_2, sd_1, sd_2, confidence,
// power, power_ratio_1 to power_ratio_5 (percent, the t test; one whose
// test has no degrees of freedom is not recorded), normal_power.

#include <string>

#include "ui/analysis_descriptor.h"

std::string TwoMeansSizeTitle();
std::string TwoMeansPowerTitle();

ComputeOutcome TwoMeansSizeReport(const AnalysisValues& values, ReportSink& report, Interaction& ui);
ComputeOutcome TwoMeansPowerReport(const AnalysisValues& values, ReportSink& report, Interaction& ui);
