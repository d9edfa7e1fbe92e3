#pragma once
// The comparison of the means of 2 to 10 groups from their summary data
// (mean, variance, number of observations): the one-way analysis of
// variance; with two groups the variances are compared first and, when
// they differ and a group has fewer than 30 observations, Welch's test
// takes its place; with three groups or more, Bartlett's test of the
// variances follows the analysis of variance.
//
// Rows: mean, variance (not the standard deviation), N.
//
// Numbers recorded: mean_I, variance_I, n_I for each group I shown (from
// 1); between_mean_square, within_mean_square, f, df_between, df_within,
// p; in Welch's place alpha_percent, welch_df, welch_t, welch_p,
// welch_p_fractional_df; after them
// bartlett_chi_square, bartlett_df, bartlett_p.

#include "ui/analysis_descriptor.h"

// Graph texts: the mean (4 decimals) and the standard deviation (2
// decimals) of group I (from 1) in slots MeanSlot(I) and SdSlot(I).
inline constexpr int kMeansMaxGroups = 10;
constexpr int MeanSlot(int group) { return 2 * group - 1; }
constexpr int SdSlot(int group) { return 2 * group; }

ComputeOutcome MeansReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
