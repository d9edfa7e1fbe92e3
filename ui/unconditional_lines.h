#pragma once
// The unconditional exact tests of a two-by-two table, written after the
// report's own lines by the cohort and case-control analyses: x1 of n1 and
// x2 of n2 are the two groups the design fixes (numeric/unconditional_exact.h).
//
//   Unconditional exact tests, two-sided
//   Barnard (pooled Wald)            p:0.244531
//   Boschloo (Fisher's p)            p:0.229247
//
// Recorded as barnard_p and boschloo_p. A table of more than
// kUnconditionalMaxTotal subjects says so in place of the p's; a table with
// an empty group reads GetStr(kUndefKey).

#include <cstdint>

class ReportSink;

void UnconditionalLines(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2, ReportSink& report);
