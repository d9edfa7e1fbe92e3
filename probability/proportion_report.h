#pragma once
// A proportion from a survey with its confidence limits, at the level in
// force: for a simple random sample the continuity-corrected score limits,
// the exact and mid-p limits (numeric/binomial_limits.h, searched under the
// cancellable progress ruler), then the Wilson, Agresti-Coull and Jeffreys
// intervals, then Blaker's limits and, when an expected percentage is
// typed, the exact binomial test of it with its mid-p; for a cluster
// sample the score limits on the effective sample size N / design effect.
//
// Values, in form order: X, N, then for a cluster sample the design effect,
// for a simple one the expected percentage (0: no test).
// Numbers recorded (percentages): numerator, denominator, design_effect and
// effective_size (cluster sample), proportion, score_lower, score_upper;
// exact_, mid_p_, wilson_, agresti_coull_, jeffreys_, blaker_ lower and
// upper (simple random sample; a limit not found is not recorded);
// expected_percent, binomial_test_p, binomial_test_mid_p.

#include <string>

#include "ui/analysis_descriptor.h"

enum class SurveySampling { Simple, Cluster };

std::string ProportionTitle(SurveySampling sampling);

ComputeOutcome ProportionReport(SurveySampling sampling, const AnalysisValues& values, ReportSink& report,
                                Interaction& ui);
