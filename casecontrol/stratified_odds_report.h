#pragma once
// The report of a case-control study in 2 to 10 strata: each stratum's
// counts and odds ratio with Woolf's logit limits; the totals; the
// Mantel-Haenszel chi-square and its probability; the crude odds ratio with
// logit limits and the Mantel-Haenszel odds ratio with test-based limits;
// and, when the user agrees (question "exact"), the conditional
// maximum-likelihood estimate of the common odds ratio with its exact and
// mid-p limits. After these, the Robins-Breslow-Greenland limits of the
// Mantel-Haenszel odds ratio and the Breslow-Day test of homogeneity with
// Tarone's correction.
//
// Cells of stratum i: a exposed cases, b exposed controls, c unexposed
// cases, d unexposed controls. A stratum whose own odds ratio or limits
// cannot be computed shows GetStr(kUndefKey) for them and stays in the sums; the
// summary section is replaced by GetStr(kInvalidDataKey) only when the Mantel-Haenszel
// odds ratio or its chi-square is undefined: "Σ b·c = 0" (no stratum with
// b c > 0) or "Var(Σ a) = 0" (no stratum with a variance).
//
// Graph texts filled, for stratum i = 1..n and the totals (as the chart
// reads them, RealToStr width, decimals):
//   5(i-1)+1, +2  100 a/(a+c), 100 b/(b+d) (1, 1)
//   5(i-1)+3..+5  odds ratio, upper, lower logit limit (1, 2)
//   5n+1, 5n+2    the same percentages of the totals
//   5n+3..5n+5    crude odds ratio, upper, lower limit
//   5n+6..5n+9    the four totals
//   5n+10..5n+12  Mantel-Haenszel odds ratio, lower, upper test-based limit (4, 2)
//   70            n, the number of strata
// A value that cannot be computed holds GetStr(kUndefKey).
//
// Numbers recorded: mh_chi_square, mh_chi_square_p, crude_odds_ratio,
// mh_odds_ratio (with _lower and _upper), cmle_odds_ratio, exact_lower,
// exact_upper, mid_p_lower, mid_p_upper, rbg_odds_ratio_lower,
// rbg_odds_ratio_upper, homogeneity_chi_square, homogeneity_df,
// homogeneity_p; per stratum stratum_I_odds_ratio (with limits) and
// stratum_I_mh_weight, its weight b c / n in the Mantel-Haenszel summary.

#include "ui/analysis_descriptor.h"

// The slot that holds the number of strata.
inline constexpr int kSlotStrata = 70;

// Rows: one per stratum, each {a, b, c, d}.
ComputeOutcome StratifiedOddsReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                    GraphText& graph);
