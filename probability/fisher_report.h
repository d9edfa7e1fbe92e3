#pragma once
// The exact-test window's report: the one- and two-sided probabilities of a
// two-by-two table, or a message box when the test is refused or cancelled.

#include <cstdint>

#include "ui/analysis_descriptor.h"

class Interaction;
class ReportSink;

// Writes the report of the table (first row a, b; second row c, d). A table
// with an empty row or column is refused with an error box, a cancelled
// enumeration with a message box; neither writes a report.
ComputeOutcome FisherReport(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, ReportSink& report,
                            Interaction& ui);
