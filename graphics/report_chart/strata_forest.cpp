/*
 * Draws the stratified analysis as one forest panel: a square for each stratum, then the crude
 * estimate and the summary. The numbers are looked up in the report by names built from the
 * stratum's number and names.ratio, so these must match the names under which they were recorded.
 * The panel is filled completely before the page is made, and the page before the panel is drawn,
 * since making the page clears the canvas.
 */
#include "graphics/report_chart/strata_forest.h"

#include <algorithm>

#include "graphics/report_chart/forest_panel.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "graphics/report_chart/report_page.h"
#include "ui/language_strings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kStratumKey = 1650;                       // "Stratum"
constexpr int kCrudeKey = 1651;                         // "Crude"
constexpr int kMantelHaenszelSummaryKey = 1652;         // "Mantel-Haenszel summary"
constexpr int kTestHomogeneityStrataPercentKey = 1653;  // "Test of homogeneity of the strata: %s"
constexpr int kSquaresSizedMantelHaenszelKey = 1654;    // "Squares sized by the Mantel-Haenszel weight of each stratum"

}  // namespace

void DrawStrataForest(Canvas& canvas, const std::string& title, int strata, const TextReport& report,
                      const StrataForestNames& names) {
  ForestPanel panel;
  panel.heading = GetStr(kStratumKey);
  panel.textHead = names.label;
  panel.logScale = true;
  panel.reference = 1;
  panel.caption = LogScaleCaption(names.label);
  // The heaviest stratum has to be known before any row is made, hence a pass of its own.
  double heaviest = 0;
  for (int i = 1; i <= strata; ++i)
    heaviest = std::max(heaviest, FindNumber(report, "stratum_" + std::to_string(i) + "_mh_weight").value_or(0));
  for (int i = 1; i <= strata; ++i) {
    const std::string stratum = "stratum_" + std::to_string(i);
    ForestRow row = EstimateRow(GetStr(kStratumKey) + " " + std::to_string(i),
                                FindEstimate(report, stratum + "_" + names.ratio), ForestRow::Mark::Square, 2);
    const double weight = FindNumber(report, stratum + "_mh_weight").value_or(0);
    // Weights 8 and 2 give sizes 1 and 0.25, so the second square has half the side of the first.
    // With no weight recorded all sizes are 0 and Draw falls back to its smallest square.
    row.size = heaviest > 0 ? weight / heaviest : 0;
    panel.rows.push_back(row);
  }
  ForestRow crude =
      EstimateRow(GetStr(kCrudeKey), FindEstimate(report, "crude_" + names.ratio), ForestRow::Mark::Dot, 2);
  // The rule sets the crude and summary rows apart from the strata above them.
  crude.ruleAbove = true;
  panel.rows.push_back(crude);
  panel.rows.push_back(EstimateRow(GetStr(kMantelHaenszelSummaryKey), FindEstimate(report, "mh_" + names.ratio),
                                   ForestRow::Mark::Diamond, 2));
  // The note is left out when the test was not recorded, and the panel then keeps no space for it.
  if (const auto p = FindNumber(report, "homogeneity_p"))
    panel.note = FormatStr(GetStr(kTestHomogeneityStrataPercentKey), PValueText(*p));
  const ReportPage page(canvas, title, ConfidenceSubtitle(), {GetStr(kSquaresSizedMantelHaenszelKey)});
  panel.Draw(canvas, page.Area());
}
