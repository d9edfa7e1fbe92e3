#pragma once
// The stratified person-time analysis: 2 to 10 strata, each with a cases in
// pt1 exposed person-time and c cases in pt0 unexposed person-time (cases 0
// to 99999, person-time 0 to 99999999.9). Each stratum's two rates per 100
// units of person-time and its rate ratio with log limits; the crude rate
// ratio of the pooled data; the Mantel-Haenszel summary rate ratio with
// test-based limits, then its Greenland-Robins limits.
//
// A stratum without exposed person-time or without unexposed cases ends the
// report with GetStr(kInvalidDataKey) after the rows written before it.
//
// Numbers recorded: crude_rate_ratio, mh_rate_ratio (each with _lower and
// _upper when computed), mh_rate_ratio_gr_lower, mh_rate_ratio_gr_upper;
// per stratum stratum_I_rate_ratio (with limits) and stratum_I_mh_weight,
// its weight c PT1 / PT in the summary.
//
// Graph texts: strata_slots.h.
//
// The report ends with the block of rate_strata_tests_block.h (the rate
// difference, the chi-square, the exact test), which lists its own numbers.

#include "ui/analysis_descriptor.h"

ComputeOutcome PersonTimeStrataReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                      GraphText& graph);
