#include "graphics/report_chart/strata_forest.h"

#include <algorithm>

#include "graphics/report_chart/forest_panel.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "graphics/report_chart/report_page.h"
#include "ui/language_strings.h"

void DrawStrataForest(Canvas& canvas, const std::string& title, int strata, const TextReport& report,
                      const StrataForestNames& names) {
  ForestPanel panel;
  panel.heading = GetStr(1650);
  panel.textHead = names.label;
  panel.logScale = true;
  panel.reference = 1;
  panel.caption = LogScaleCaption(names.label);
  double heaviest = 0;
  for (int i = 1; i <= strata; ++i)
    heaviest = std::max(heaviest, FindNumber(report, "stratum_" + std::to_string(i) + "_mh_weight").value_or(0));
  for (int i = 1; i <= strata; ++i) {
    const std::string stratum = "stratum_" + std::to_string(i);
    ForestRow row = EstimateRow(GetStr(1650) + " " + std::to_string(i), FindEstimate(report, stratum + "_" + names.ratio),
                                ForestRow::Mark::Square, 2);
    const double weight = FindNumber(report, stratum + "_mh_weight").value_or(0);
    row.size = heaviest > 0 ? weight / heaviest : 0;
    panel.rows.push_back(row);
  }
  ForestRow crude = EstimateRow(GetStr(1651), FindEstimate(report, "crude_" + names.ratio), ForestRow::Mark::Dot, 2);
  crude.ruleAbove = true;
  panel.rows.push_back(crude);
  panel.rows.push_back(
      EstimateRow(GetStr(1652), FindEstimate(report, "mh_" + names.ratio), ForestRow::Mark::Diamond, 2));
  if (const auto p = FindNumber(report, "homogeneity_p")) panel.note = FormatStr(GetStr(1653), PValueText(*p));
  const ReportPage page(canvas, title, ConfidenceSubtitle(), {GetStr(1654)});
  panel.Draw(canvas, page.Area());
}
