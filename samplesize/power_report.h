#pragma once
// The power of a study comparing two groups of given size: a cohort study
// from the relative risk (Fleiss, continuity correction taken out of n) or
// a case-control study from the odds ratio (the exact inverse of Fleiss'
// corrected sample size, numeric/two_group_size.h), then the power of the same n at group ratios 1 to 5.
// Group 1 holds n subjects (the exposed, the cases), group 2 r times as
// many (numeric/two_group_size.h).
//
// Values, in form order: n, r, the relative risk or odds ratio, the
// percentage ill among the unexposed or exposed among the controls;
// choices: the significance level (0..4).
//
// Numbers recorded: group_1, ratio, relative_risk or odds_ratio,
// percent_unexposed or percent_controls, confidence, power, and power_ratio_1
// to power_ratio_5 (powers in percent; a power not computed is not
// recorded).

#include <string>

#include "ui/analysis_descriptor.h"

enum class PowerDesign { Cohort, CaseControl };

std::string PowerTitle(PowerDesign design);
// The label key of entry line 1 to 4 (n, r, the effect, the percentage).
int PowerLabelKey(PowerDesign design, int line);

ComputeOutcome PowerReport(PowerDesign design, const AnalysisValues& values, ReportSink& report,
                           Interaction& ui);
