#pragma once
// The reports of matched case-control studies.
//
// 1:1 pairs (counts a, b, c, d: both exposed, case exposed and control not,
// control exposed and case not, neither): the odds ratio b/c with limits
// from the score limits of the proportion b/(b + c) turned into odds,
// McNemar's chi-square with continuity correction, the attributable or
// preventive fraction, and after them the exact McNemar probability (the
// two-sided binomial test of b among b + c at one half). b + c = 0 is
// refused. With c = 0 the ratio reads GetStr(kUndefKey) and its upper limit "∞";
// with b = 0 the ratio is 0 and its lower limit 0.
//
// 1:2 sets (counts a..f: the case exposed with both, one or neither control
// exposed, then the case unexposed likewise): the odds ratio
// (b + 2c)/(e + 2d) with test-based limits, its chi-square and the
// fraction. d + e = 0 is refused; without a test (T = 0) or with a ratio of
// 0 the limits read GetStr(kUndefKey).
//
// Graph texts filled: 1-3 odds ratio, lower, upper limit (4, 2); 4-6
// fraction in percent, lower, upper limit (4, 1).
//
// Numbers recorded: odds_ratio, mcnemar_chi_square (1:1) or chi_square
// (1:2), and its p (mcnemar_p, chi_square_p), attributable_fraction or
// preventive_fraction or vaccine_efficacy, limits under _lower and _upper,
// and exact_mcnemar_p (1:1).

#include "casecontrol/odds_fraction.h"
#include "ui/analysis_descriptor.h"

// Fields a, b, c, d.
ComputeOutcome MatchedPairsReport(const AnalysisValues& values, Reading reading, ReportSink& report,
                                  Interaction& ui, GraphText& graph);
// Fields a, b, c, d, e, f.
ComputeOutcome Matched12Report(const AnalysisValues& values, Reading reading, ReportSink& report,
                               Interaction& ui, GraphText& graph);
