#pragma once
// The person-time table: A cases in PT1 exposed person-time against C cases
// in PT0 unexposed person-time. The incidence rates of both groups and of
// the whole per a scale K (100, 1000, 10000...), the exact binomial test of
// the split of the A + C cases in proportion to the person-time, the
// chi-square of the rate comparison, the rate ratio with its log limits, the
// rate difference with test-based limits and the attributable or preventive
// fraction; then the exact and mid-p limits of the rate ratio given A + C and
// the exact Poisson limits of each rate, and the rate difference with Wald
// limits (cohort/rate_difference_line.h, which names its number).
//
// Values: a (0 to 99999), pt1 (0 to 9999999999), c, pt0 likewise.
//
// Numbers recorded: scale, rate_exposed, rate_unexposed, rate_total (per K),
// exact_one_sided, exact_two_sided, chi_square, chi_square_p, rate_ratio,
// rate_difference (per K), attributable_fraction or preventive_fraction (in
// percent), rate_exposed_exact, rate_unexposed_exact (per K), each limit
// under the name with _lower and _upper; rate_ratio_exact_lower, _upper,
// rate_ratio_mid_p_lower, _upper. A value not computed (or an infinite
// upper limit) is not recorded.

#include <vector>

#include "ui/analysis_descriptor.h"

// Chart slots (the chart of the cohort table reads the same ones).
enum PersonTimeSlot {
  kPtRatio = 1, kPtRatioLower = 2, kPtRatioUpper = 3,                 // RealToStr(x, 1, 2)
  kPtDifference = 4, kPtDifferenceLower = 5, kPtDifferenceUpper = 6,  // times K (1, 2)
  kPtExposedRate = 7, kPtUnexposedRate = 8,                           // per K (5, 2)
  kPtScale = 10,                                                      // K (1, 0)
  kPtFraction = 11, kPtFractionLower = 12, kPtFractionUpper = 13,     // percent (1, 2)
};

// The chart's slots by name, as --json lists them (the descriptor's
// chart_slots).
std::vector<ChartSlot> PersonTimeChartSlots();

ComputeOutcome PersonTimeReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
