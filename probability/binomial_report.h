#pragma once
// The binomial probabilities of k successes in n trials at an expected
// percentage p: P(X < k), P(X <= k), P(X = k), P(X >= k), P(X > k), the
// two-sided probability, and the range of counts expected at the observed
// proportion k/n at the confidence level in force.
//
// Values: k (0 to 999999), n (0 to 999999), p in percent (0 to 99.999).
// Data refused (k > n, n = 0, p = 0) get one message listing the problems;
// nothing is written then.
//
// Numbers recorded: trials, successes, expected_percent, observed_percent,
// p_less, p_at_most, p_equal, p_at_least, p_more, p_two_sided, range_low,
// range_high.

#include "ui/analysis_descriptor.h"

ComputeOutcome BinomialReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
