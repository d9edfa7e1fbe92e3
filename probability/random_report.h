#pragma once
// The two generators of survey samples: a table of random numbers with a
// given number of digits, and a sample of integers from a range, with or
// without repetition, in ascending order. Their output goes to the notepad
// in the program and to standard output from the command line; it ends
// with the seed that reproduces it.

#include <cstdint>

#include "ui/analysis_descriptor.h"

// The seed a draw uses: `typed` when it is 1 to kMaxSeed, else a fresh one.
std::uint32_t SeedOf(long double typed);

// values.fields: count (1 to 9999), digits (1 to 9), seed (0: a fresh one).
// The count is rounded up to whole lines of the table.
ComputeOutcome RandomTableReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);

// values.fields: count (1 to 9999), lowest, highest (0 to 999999999), seed
// (0: a fresh one); values.checks: repetitions allowed. A highest value
// below the lowest, or more values without repetition than the range holds,
// is refused with a message box and nothing is written.
ComputeOutcome RandomSampleReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                  GraphText& graph);
