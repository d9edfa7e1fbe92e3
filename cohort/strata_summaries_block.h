#pragma once
// The block that ends the stratified cohort report: the crude odds ratio
// (logit limits) and the Mantel-Haenszel odds ratio with Robins-Breslow-
// Greenland limits; the Mantel-Haenszel risk difference, per 100, with the
// limits of Greenland and Robins's variance and of Sato's; how far the
// crude ratios lie from the adjusted ones, in percent of the adjusted,
// 100 (crude - adjusted) / adjusted, the usual check for confounding; and
// Woolf's test of homogeneity of the odds ratios.
//
//   Odds ratio, risk difference and confounding
//
//   Crude odds ratio                      4.38    2.44, 7.85
//   Mantel-Haenszel odds ratio            4.28    2.38, 7.72
//   Mantel-Haenszel risk diff.           26.32/100
//   Greenland-Robins limits                     16.67, 35.96
//   Sato limits                                 16.57, 36.06
//   Crude vs adjusted RR                 +2.39%
//   Crude vs adjusted OR                 +2.19%
//
//   Homogeneity of odds ratios (Woolf)
//     Chi-square (3 d.f.)                    0.600442
//     p Probability                          0.896331
//
// Numbers recorded: crude_odds_ratio, mh_odds_ratio, mh_risk_difference
// (per 100; limits mh_risk_difference_gr_lower, _gr_upper, _sato_lower,
// _sato_upper), risk_ratio_change_percent, odds_ratio_change_percent,
// woolf_chi_square, woolf_df, woolf_p; the ratios' limits under _lower and
// _upper. What cannot be computed reads GetStr(kUndefKey) and is not recorded.

#include <vector>

#include "numeric/estimate.h"

class ReportSink;

// `rows` the strata (a, b, c, d each); `crude_rr` and `mh_rr` the report's
// crude and Mantel-Haenszel risk ratios.
void WriteStrataSummariesBlock(const std::vector<std::vector<long double>>& rows, const Estimate& crude_rr,
                               const Estimate& mh_rr, ReportSink& report);
