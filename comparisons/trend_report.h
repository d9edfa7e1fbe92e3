#pragma once
// The report of a dose-response table: 2 to 10 ordered exposure levels,
// each a row of three values: the level's score, the subjects with the
// outcome (Ill+) and those without (Ill-).
//
// It writes the level table with totals, the relative risk and odds ratio
// of each level against the first with their confidence limits, and the
// chi-squares of association, of departure from a linear trend and of
// linear trend (Armitage's test, numeric/linear_trend.h) with the slope of
// the proportion on the score. After them, from three levels on: which
// trend test that is, and Mantel's extension of the Mantel-Haenszel test
// (over N - 1).
//
// Numbers recorded: risk_ratio_I, odds_ratio_I for levels I = 2.. with
// _lower and _upper; chi_square, chi_square_p; from three levels on
// departure_chi_square, departure_p, trend_chi_square, trend_p, slope,
// mantel_trend_chi_square, mantel_trend_p.

#include <vector>

#include "ui/analysis_descriptor.h"

// The chart's graph texts: level I (1..10) has its score in slot 2I - 1 and
// its proportion with the outcome in slot 2I; the fitted line passes
// through (mean score, overall proportion) with the slope.
enum TrendSlot : int {
  kTrendFirstLevelSlot = 1,
  kTrendSlopeSlot = 21,
  kTrendMeanScoreSlot = 22,
  kTrendProportionSlot = 23,
  kTrendLevelCountSlot = 24,
};

// The chart's slots by name, as --json lists them (the descriptor's
// chart_slots).
std::vector<ChartSlot> TrendChartSlots();

// Refuses (GetStr(kInvalidDataKey) in an error box) a level with no subjects, a table
// where no one or everyone has the outcome, and equal scores; the level
// table is written first in every case.
ComputeOutcome TrendReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph);
