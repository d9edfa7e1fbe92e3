#pragma once
// The permutations-and-combinations window's report: the number of ordered
// and of unordered choices of X items among N.

#include <string>

#include "numeric/arrangements.h"
#include "ui/analysis_descriptor.h"

// A count as the report writes it: in whole digits up to 10^18, beyond in
// scientific notation with five significant digits ("7.2574E+306"), of
// whatever size.
std::string CountText(const LargeCount& count);

// values.fields: N, X (0 to 999999 each). N < X is refused with an error
// box and nothing is written. The work does not grow with N or X.
ComputeOutcome PermCombReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
