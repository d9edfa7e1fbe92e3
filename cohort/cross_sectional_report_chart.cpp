/*
 * Draws the survey's chart wholly from the numbers CrossSectionalReport recorded, without
 * computing anything again. The three prevalences share one panel and one scale, and each ratio
 * gets a panel of its own.
 */
#include "cohort/cross_sectional_report_chart.h"

#include "graphics/report_chart/effect_panels.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "ui/chart_input.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The heading's key differs from the report's constant of the same name, which is 2302; the two
// ratio labels use the same keys as the report.
constexpr int kPrevalenceHeading = 2308, kPrevalenceRatio = 2303, kPrevalenceOddsRatio = 2304, kNote = 2313;
}  // namespace

void CrossSectionalReportChart(const ChartInput& input, Canvas& canvas) {
  const TextReport& report = input.report;
  const double scale = FindNumber(report, "scale").value_or(100);
  ForestPanel prevalences;
  prevalences.heading = GetStr(kPrevalenceHeading) + " " + PerText(scale);
  // The names must match those the report records. A prevalence of an empty group is not recorded,
  // yet its row is still built from whatever FindEstimate returns.
  prevalences.rows = {
      EstimateRow(GetStr(kExposedKey), FindEstimate(report, "prevalence_exposed"), ForestRow::Mark::Bar, 2),
      EstimateRow(GetStr(kUnexposedKey), FindEstimate(report, "prevalence_unexposed"), ForestRow::Mark::Bar, 2),
      EstimateRow("Global", FindEstimate(report, "prevalence_total"), ForestRow::Mark::Bar, 2)};
  const std::vector<ForestPanel> panels = {prevalences,
                                           RatioPanel(report, "prevalence_ratio", LabelText(kPrevalenceRatio)),
                                           RatioPanel(report, "prevalence_odds_ratio", LabelText(kPrevalenceOddsRatio))};
  DrawEffectChart(canvas, input.Title(), panels, {GetStr(kNote)});
}
