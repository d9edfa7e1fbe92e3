#pragma once
// The block that ends the stratified odds-ratio report: the Mantel-Haenszel
// chi-square with continuity correction (beside the uncorrected one the
// report gives above), the exact conditional test of no association across
// the strata, and Woolf's test of homogeneity of the odds ratios.
//
//   Further tests of the strata
//
//   Mantel-Haenszel, corrected              3.512345
//   p Probability                           0.060901
//   Exact test, one-sided p                 0.030103
//   Exact test, two-sided p                 0.060206
//
//   Homogeneity of odds ratios (Woolf)
//     Chi-square (1 d.f.)                    0.003966
//     p Probability                          0.949788
//
// The correction takes 1/2 from |sum a - sum E(a)| when that is at least
// 1/2, as R's mantelhaen.test does, and nothing otherwise. The exact test is
// the one the report's exact part built its limits on: without that part
// (declined, or strata it cannot handle) its lines read GetStr(kUndefKey).
//
// Numbers recorded: mh_chi_square_corrected, mh_chi_square_corrected_p,
// exact_test_one_sided, exact_test_two_sided, woolf_chi_square, woolf_df,
// woolf_p.

#include <optional>
#include <vector>

#include "numeric/exact_conditional_test.h"
#include "numeric/mantel_haenszel_odds.h"

class ReportSink;

void WriteOddsStrataTestsBlock(const std::vector<OddsStratum>& strata, const std::optional<ExactConditionalTest>& exact,
                               ReportSink& report);
