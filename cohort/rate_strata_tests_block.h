#pragma once
// The block that ends the stratified person-time report: the
// Mantel-Haenszel rate difference per 100 units of person-time with its
// Greenland-Robins limits, the Mantel-Haenszel chi-square of the strata
// (the exposed cases against their expectation given each stratum's cases)
// and the exact conditional test of equal rates across the strata.
//
//   Rate difference and tests of the strata
//
//   Mantel-Haenszel rate diff.          0.44/100    0.06, 0.82
//   Mantel-Haenszel Chi-square              5.365126
//   p Probability                           0.020541
//   Exact test, one-sided p                 0.013040
//   Exact test, two-sided p                 0.024567
//
// Numbers recorded: mh_rate_difference (per 100, with _lower and _upper),
// mh_chi_square, mh_chi_square_p, exact_test_one_sided,
// exact_test_two_sided. What cannot be computed reads GetStr(kUndefKey) and is
// not recorded.

#include <vector>

class ReportSink;

// `rows` the strata (a, pt1, c, pt0 each).
void WriteRateStrataTestsBlock(const std::vector<std::vector<long double>>& rows, ReportSink& report);
