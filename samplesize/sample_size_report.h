#pragma once
// The sample size for comparing two groups: a cohort study from the
// relative risk, a case-control study from the odds ratio, a cohort study
// from two percentages. Fleiss' formula with continuity correction
// (numeric/two_group_size.h); group 1 is the first of the two groups the
// report names (the exposed, the cases, group 1), group 2 has r times as
// many subjects.
//
// Values, in form order: r (ratio of group 2 to group 1), then the relative
// risk and the percentage ill among the unexposed, the odds ratio and the
// percentage exposed among the controls, or the percentages of groups 1 and
// 2; choices: the significance level (0..4 of numeric/conf_level.h) and the
// power (0..5 of numeric/power_deviate.h).
//
// Numbers recorded: ratio, relative_risk or odds_ratio, percent_unexposed,
// percent_controls or percent_group_1 and percent_group_2, power,
// confidence, group_1, group_2, total.

#include <string>

#include "ui/analysis_descriptor.h"

enum class SizeDesign { Cohort, CaseControl, Percentages };

// The window's title; the label of entry line 1, 2 or 3 (with its "~").
std::string SampleSizeTitle(SizeDesign design);
std::string SampleSizeLabel(SizeDesign design, int line);

ComputeOutcome SampleSizeReport(SizeDesign design, const AnalysisValues& values, ReportSink& report,
                                Interaction& ui);
