/*
 * Builds forest panels from the numbers a finished report has recorded and hands them, in drawing
 * order, to DrawEffectChart. The values are looked up by name, so the names here must stay those
 * the report records. SmrPanel serves both the plain SMR chart and the indirect one, where it
 * follows the rates. Rows and panels for optional results are added only when their main number is
 * found.
 */
#include "cohort/standard_report_chart.h"

#include <string>
#include <vector>

#include "cohort/standard_texts.h"
#include "graphics/report_chart/effect_panels.h"
#include "graphics/report_chart/forest_panel.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The SMR once per method of limits: the value is the same, the whiskers
// differ.
ForestPanel SmrPanel(const TextReport& report) {
  ForestPanel panel;
  panel.heading = LabelText(kSmrTitle);
  panel.logScale = true;
  panel.reference = 1;
  panel.caption = LogScaleCaption("SMR");
  // Looked up once and shared by the three rows. A missing value is passed on as an empty
  // optional.
  const std::optional<double> smr = FindNumber(report, "smr");
  for (const auto& [key, name] : {std::pair{kSmrExactLine, "smr_exact"}, std::pair{kSmrMidPLine, "smr_mid_p"},
                                  std::pair{kSmrByarLine, "smr_byar"}}) {
    // Recorded as smr with smr_exact_lower and so on: one value, three pairs of limits.
    const std::string n = name;
    const RecordedEstimate e{smr, FindNumber(report, n + "_lower"), FindNumber(report, n + "_upper")};
    panel.rows.push_back(EstimateRow(LabelText(key), e, ForestRow::Mark::Square, 2));
  }
  return panel;
}

ForestPanel RatesPanel(const TextReport& report, const std::vector<std::pair<std::string, std::string>>& rows) {
  ForestPanel panel;
  // Without a recorded scale the heading falls back to rates per 100000.
  panel.heading = GetStr(kIncidenceRatesKey) + " " + PerText(FindNumber(report, "scale").value_or(100000));
  for (const auto& [label, name] : rows)
    panel.rows.push_back(EstimateRow(label, FindEstimate(report, name), ForestRow::Mark::Bar, 2));
  return panel;
}

}  // namespace

void SmrReportChart(const ChartInput& input, Canvas& canvas) {
  DrawEffectChart(canvas, input.Title(), {SmrPanel(input.report)}, {GetStr(kSmrChartNote)});
}

void IndirectStandardReportChart(const ChartInput& input, Canvas& canvas) {
  const TextReport& report = input.report;
  std::vector<ForestPanel> panels;
  ForestPanel rates = RatesPanel(report, {{LabelText(kCrudeRate), "crude_rate"}});
  // The indirect rate is absent when the report recorded none; the panel then holds the crude rate
  // alone.
  if (FindNumber(report, "indirect_rate"))
    rates.rows.push_back(
        EstimateRow(LabelText(kIndirectRate), FindEstimate(report, "indirect_rate"), ForestRow::Mark::Bar, 2));
  panels.push_back(rates);
  panels.push_back(SmrPanel(report));
  DrawEffectChart(canvas, input.Title(), panels, {GetStr(kSmrChartNote)});
}

void DirectStandardReportChart(const ChartInput& input, Canvas& canvas) {
  const TextReport& report = input.report;
  const std::string per = PerText(FindNumber(report, "scale").value_or(100000));
  ForestPanel rates;
  rates.heading = GetStr(kIncidenceRatesKey) + " " + per;
  // The second group's standardised rate decides whether there are two groups. Without it the loop
  // runs once and no row of group 2 appears.
  const bool two = FindNumber(report, "standard_rate_2").has_value();
  for (int group = 1; group <= (two ? 2 : 1); ++group) {
    // The suffix picks the group's numbers: group 2 gives "_2", hence crude_rate_2 and
    // standard_rate_2.
    const std::string n = "_" + std::to_string(group), head = LabelText(group == 1 ? kGroupOne : kGroupTwo) + ", ";
    rates.rows.push_back(EstimateRow(head + LabelText(kCrudeRate), FindEstimate(report, "crude_rate" + n),
                                     ForestRow::Mark::Bar, 2));
    rates.rows.push_back(EstimateRow(head + LabelText(kDirectRateLine), FindEstimate(report, "standard_rate" + n),
                                     ForestRow::Mark::Bar, 2));
  }
  std::vector<ForestPanel> panels = {rates};
  // Ratio and difference are tested separately, so either can appear alone. Only the difference is
  // given `per`, because it keeps the unit of the rates while a ratio has none.
  if (FindNumber(report, "rate_ratio")) panels.push_back(RatioPanel(report, "rate_ratio", LabelText(kRateRatioLine)));
  if (FindNumber(report, "rate_difference"))
    panels.push_back(DifferencePanel(report, "rate_difference", LabelText(kRateDifferenceLine), per));
  DrawEffectChart(canvas, input.Title(), panels, {GetStr(kDirectChartNote)});
}
