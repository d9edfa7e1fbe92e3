#pragma once
// Direct standardisation: for each stratum the cases and person-time (or
// population) of one or two groups and the standard population. The crude
// and the directly standardised rate of each group, sum of w_i x_i / n_i
// with w_i the stratum's share of the standard, per a scale K, with Fay and
// Feuer's gamma limits (1997); with a second group, the ratio of the two
// standardised rates with log limits and its z test, and their difference
// with normal limits, from the variance sum of w_i^2 x_i / n_i^2 of each
// rate (Boyle and Parkin 1991; numeric/standardised_rates.h).
//
// Values: the scale K (--per, 1 to 1000000000, 100000 when left out), then
// rows of g1_cases (0 to 999999), g1_time (0 to 999999999.9), g2_cases, g2_time
// (likewise; a second group of no time at all is left out) and standard
// (the standard population, 0 to 999999999.9).
//
// Numbers recorded (rates per K): scale, crude_rate_1, standard_rate_1 with
// _lower and _upper; the same with _2; rate_ratio with _lower and _upper,
// rate_ratio_z, rate_ratio_p; rate_difference with _lower and _upper.

#include <vector>

#include "ui/analysis_descriptor.h"

enum DirectStandardSlot {
  kDirectRate1 = 1,   // group 1's standardised rate, lower, upper (per K)
  kDirectRate2 = 4,   // group 2's
  kDirectRatio = 7,   // the ratio of the two, lower, upper
  kDirectScale = 10,  // K
};

// The chart's slots by name, as --json lists them (the descriptor's
// chart_slots).
std::vector<ChartSlot> DirectStandardChartSlots();

ComputeOutcome DirectStandardReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                    GraphText& graph);
