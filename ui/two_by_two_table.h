#pragma once
// The echo of a two-by-two table with its margins, written before the
// report of every two-by-two analysis:
//
//       a       b     a+b
//       c       d     c+d
//
//     a+c     b+d       N

#include <cstdint>

class ReportSink;

void Write2x2Table(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, ReportSink& report);
