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
// denominator is 0 reads GetStr(513).
//
// Graph texts: 1, 4, 7, 10 the four measures in percent (4, 1); 2, 3 / 5, 6 /
// 8, 9 / 11, 12 their lower and upper limits (1, 1); GetStr(513) for one
// not computed.
//
// Numbers recorded: sensitivity, specificity, positive_predictive_value,
// negative_predictive_value (percent, limits under _lower and _upper),
// positive_likelihood_ratio, negative_likelihood_ratio (with limits),
// youden_index, and at a prevalence predictive_value_positive_at_prevalence
// and predictive_value_negative_at_prevalence (percent).

#include <cstdint>

#include "ui/analysis_descriptor.h"

// Fields a, b, c, d and the prevalence in percent (0: none given).
ComputeOutcome ScreeningReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
