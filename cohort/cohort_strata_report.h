#pragma once
// The stratified cohort analysis: 2 to 10 strata, each a two-by-two table of
// exposure by illness (a exposed ill, b exposed not ill, c unexposed ill,
// d unexposed not ill, 0 to 99999 each). Each stratum's counts and risk
// ratio with Katz limits; the crude risk ratio of the pooled table; the
// Mantel-Haenszel chi-square and summary risk ratio with test-based limits;
// then the Greenland-Robins limits of the summary and the inverse-variance
// test of homogeneity of the stratum risk ratios.
//
// A stratum whose own ratio or limits cannot be computed shows GetStr(kUndefKey)
// for them and stays in the sums. Only a summary that is not defined (no ill
// unexposed in any exposed stratum, or a chi-square without variance) ends
// the report with GetStr(kInvalidDataKey).
//
// Numbers recorded: chi_square, chi_square_p, crude_risk_ratio,
// mh_risk_ratio (each with _lower and _upper when computed),
// mh_risk_ratio_gr_lower, mh_risk_ratio_gr_upper, homogeneity_chi_square,
// homogeneity_df, homogeneity_p; per stratum stratum_I_risk_ratio (with
// limits) and stratum_I_mh_weight, its weight c (a + b) / n in the summary.
//
// Graph texts: strata_slots.h.
//
// The report ends with the block of strata_summaries_block.h (odds ratios,
// risk difference, crude vs adjusted, Woolf's test), which lists its own
// numbers.

#include "ui/analysis_descriptor.h"

ComputeOutcome CohortStrataReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
