#pragma once
// The normal-distribution window's report: the areas at or below x1,
// between x1 and x2 and above x2 of a normal distribution, and the texts of
// its curve (normal_chart.h).

#include <vector>

#include "ui/analysis_descriptor.h"

// The chart texts the report leaves in GraphText, spaces removed: the mean,
// standard deviation, x1 and x2 with 2 decimals, and the three areas as per
// cent values with 1 decimal and "%".
enum NormalSlot {
  kNormalMean = 1,
  kNormalSd = 2,
  kNormalX1 = 3,
  kNormalX2 = 4,
  kNormalBelow = 5,
  kNormalMiddle = 6,
  kNormalAbove = 7,
};

// The chart's slots by name, as --json lists them (the descriptor's
// chart_slots).
std::vector<ChartSlot> NormalChartSlots();

// values.fields: mean, standard deviation, x1, x2. A standard deviation of 0
// or x2 < x1 is refused in one error box naming each problem, and nothing is
// written.
ComputeOutcome NormalReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
