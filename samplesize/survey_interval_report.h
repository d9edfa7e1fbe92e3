#pragma once
// Intervals of survey results at the confidence level in force: the
// interval of a mean, with the finite-population correction, and the ranks
// of a median and of its confidence limits (numeric/survey_size.h).
//
// Mean values, in form order: mean, standard deviation, n, population.
// Numbers recorded: mean, sd, n, population, half_width, mean_lower,
// mean_upper.
// Median values: n. Numbers recorded: n, median_rank, rank_lower,
// rank_upper, rank_first, rank_last.

#include "ui/analysis_descriptor.h"

ComputeOutcome MeanIntervalReport(const AnalysisValues& values, ReportSink& report, Interaction& ui);
ComputeOutcome MedianRankReport(const AnalysisValues& values, ReportSink& report, Interaction& ui);
