#pragma once
// The line that ends the person-time report: the rate difference with the
// limits of its large-sample (Wald) variance a/PT1^2 + c/PT0^2, the
// Mantel-Haenszel rate difference of the one table with Greenland and
// Robins's limits, as the stratified analysis gives it for its strata:
//
//   Rate diff., Wald         10.00/1000  [1.23, 18.77]
//
// Recorded as rate_difference_wald (per K, with _lower and _upper); without
// person-time on either side the line reads GetStr(kUndefKey).

class ReportSink;

// `k` the report's scale; `per` its text ("/1000").
void WriteRateDifferenceLine(long double a, long double pt1, long double c, long double pt0, long double k,
                             const char* per, ReportSink& report);
