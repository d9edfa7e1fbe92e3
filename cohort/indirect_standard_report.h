#pragma once
// Indirect standardisation: for each stratum the study's cases and
// person-time (or population) and the reference rate per K. The expected
// count E = sum of time_i x rate_i / K, the SMR O/E with its exact, mid-p
// and Byar's limits and tests (cohort/smr_lines.h), the crude rate with its
// exact Poisson limits, and, given the crude rate of the standard
// population, the indirectly standardised rate SMR x that rate with the
// exact limits of the SMR (Rothman and Greenland, Modern Epidemiology, 2nd
// ed. (1998), chapter 15; Breslow and Day 1987, chapter 2).
//
// Values: the scale K (--per, 1 to 1000000000, 100000 when left out), the
// standard's crude rate per K (--std-rate, 0 to 9999999.9999, 0 when left
// out: no standardised rate), then 1 to 10 rows of cases (0 to 999999),
// time (0 to 999999999.9) and rate (the reference rate per K, 0 to
// 9999999.9999).
//
// Numbers recorded: scale, expected_1 ... (each stratum's), observed,
// expected, crude_rate with _lower and _upper (per K), indirect_rate with
// _lower and _upper (per K, given the standard's rate), and those of
// cohort/smr_lines.h.

#include "ui/analysis_descriptor.h"

ComputeOutcome IndirectStandardReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                      GraphText& graph);
