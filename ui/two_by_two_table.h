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

// GetStr keys of the row heads beside a two-by-two table and on its chart,
// shown with "+" and "-": exposed ("Exp"), vaccinated ("Vac").
inline constexpr int kExposedHead = 1755, kVaccinatedHead = 1756;

void Write2x2Table(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, ReportSink& report);
