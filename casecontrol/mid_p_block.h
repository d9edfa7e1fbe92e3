#pragma once
// The lines that end the case-control two-by-two report: the conditional
// maximum-likelihood odds ratio of the table (Breslow and Day, Statistical
// Methods in Cancer Research I (1980), 4.4), as the stratified analysis
// gives it, and the mid-p exact test of the conditional (hypergeometric)
// distribution, its two-sided value twice the smaller one-sided one:
//
//   Conditional MLE of odds ratio           3.9179
//
//   Mid-p exact test (conditional)
//
//   One-sided mid-p:                   0.012345
//   Two-sided mid-p (twice one-sided): 0.024690
//
// Numbers recorded: cmle_odds_ratio (when finite), mid_p_one_sided,
// mid_p_two_sided.

#include <cstdint>

class ReportSink;

// The estimate line. `err` is ExactCMLE's result, or -1 when the exact
// distribution was not built (then the line reads GetStr(kUndefKey)); an
// infinite estimate reads "inf.".
void WriteConditionalEstimate(int err, long double cmle, ReportSink& report);

// The mid-p test block (a blank line first); counts >= 0.
void WriteMidPTest(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, ReportSink& report);
