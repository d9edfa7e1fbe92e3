#pragma once
// The block that ends the cohort two-by-two report: each group's risk with
// Wilson score and exact (Clopper-Pearson) limits, the risk difference with
// Newcombe's hybrid score limits, the risk ratio with Koopman's score
// limits, and the number needed to treat or harm with Altman's limits.
// Risks and the difference read per the report's scale K, as its attack
// rates do:
//
//   Score and exact limits, 95%
//
//   Risk, exposed (Wilson)      10.00/100    5.52, 17.44
//   Risk, exposed (exact)       10.00/100    4.90, 17.62
//   ...
//   Risk ratio (Koopman)             2.00     0.74, 5.44
//   Needed to harm (Altman)         20.00
//                    NNTH 8.15 to infinity to NNTB 44.09
//
// Its lines keep to the 52 columns of the other estimates, which the
// window's report pane shows whole.
//
// The vaccine reading shows the block too: the table and every quantity
// are the same, and 1 minus the ratio's score limits are score limits of the
// vaccine efficacy.
//
// Numbers recorded (times K where the report shows them so):
// risk_exposed_wilson, risk_exposed_exact, risk_unexposed_wilson,
// risk_unexposed_exact, risk_difference_newcombe, risk_ratio_koopman, each
// with _lower and _upper (an infinite value or limit is left out); nnt_harm or
// nnt_benefit, the number on the side the difference lies; and the
// interval's pieces: nnt_harm_lower and nnt_harm_upper (the NNTH range,
// the upper left out when it runs to infinity), nnt_benefit_lower and
// nnt_benefit_upper likewise.

#include <cstdint>

class ReportSink;

// Counts >= 0; `k` the report's scale. A group without subjects leaves its
// lines and the comparisons GetStr(kUndefKey).
void WriteRiskComparisonBlock(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, long double k,
                              ReportSink& report);
