#pragma once
// The echo of a two-by-two table with its heads and margins, written before
// the report of every two-by-two analysis, in the analysis's own words:
//
//                    Ill   Not ill     Total
//     Exposed         10        90       100
//     Unexposed        5        95       100
//     Total           15       185       200

#include <cstdint>

#include "ui/table_heads.h"

class ReportSink;

// GetStr keys of the row heads beside a two-by-two table and on its chart,
// shown with "+" and "-": exposed ("Exp"), vaccinated ("Vac").
inline constexpr int kExposedHead = 1755, kVaccinatedHead = 1756;

// The heads of a table with no reading of its own: "Row 1", "Row 2",
// "Column 1", "Column 2".
TableHeads NumberedHeads();

// `heads` holds two rows and two columns. Every column is as wide as its
// head or its widest count needs, so that no count and no head is cut.
void Write2x2Table(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, const TableHeads& heads,
                   ReportSink& report);
