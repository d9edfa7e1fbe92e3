#include "comparisons/agreement_report_chart.h"

#include "graphics/report_chart/curve_plot.h"
#include "graphics/report_chart/effect_panels.h"
#include "graphics/report_chart/forest_panel.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "graphics/report_chart/report_page.h"
#include "ui/chart_input.h"
#include "ui/language_strings.h"

void KappaReportChart(const ChartInput& input, Canvas& canvas) {
  const TextReport& r = input.report;
  ForestPanel agreement;
  agreement.rows = {EstimateRow(GetStr(629), {FindNumber(r, "observed_agreement"), {}, {}}, ForestRow::Mark::Bar, 3),
                    EstimateRow(GetStr(628), {FindNumber(r, "expected_agreement"), {}, {}}, ForestRow::Mark::Bar, 3)};
  ForestPanel kappas;
  kappas.reference = 0;
  kappas.caption = GetStr(630);
  kappas.rows = {EstimateRow(GetStr(630), FindEstimate(r, "kappa"), ForestRow::Mark::Dot, 3)};
  if (FindNumber(r, "linear_kappa"))
    kappas.rows.push_back(EstimateRow(GetStr(959), FindEstimate(r, "linear_kappa"), ForestRow::Mark::Dot, 3));
  if (FindNumber(r, "quadratic_kappa"))
    kappas.rows.push_back(EstimateRow(GetStr(960), FindEstimate(r, "quadratic_kappa"), ForestRow::Mark::Dot, 3));
  if (const auto z = FindNumber(r, "z"), p = FindNumber(r, "p_one_sided"); z && p)
    kappas.note = "z = " + FixedText(*z, 2) + ", " + PValueText(*p);
  DrawEffectChart(canvas, input.Title(), {agreement, kappas});
}

void VariancesReportChart(const ChartInput& input, Canvas& canvas) {
  const TextReport& r = input.report;
  ForestPanel panel;
  panel.heading = LabelText(486);
  for (int i = 1; i <= 2; ++i) {
    const std::string n = std::to_string(i);
    ForestRow row = EstimateRow(GetStr(1661) + " " + n, {FindNumber(r, "variance_" + n), {}, {}},
                                ForestRow::Mark::Bar, 2);
    if (const auto size = FindNumber(r, "n_" + n)) row.text += "  (n = " + FixedText(*size, 0) + ")";
    panel.rows.push_back(row);
  }
  if (const auto f = FindNumber(r, "f"), p = FindNumber(r, "p_two_sided"); f && p)
    panel.note = "F = " + FixedText(*f, 2) + ", " + PValueText(*p);
  const ReportPage page(canvas, input.Title(), "");
  panel.Draw(canvas, page.Area());
}

void CaptureReportChart(const ChartInput& input, Canvas& canvas) {
  const TextReport& r = input.report;
  ForestPanel estimate;
  estimate.rows = {EstimateRow(GetStr(1675), FindEstimate(r, "estimate"), ForestRow::Mark::Square, 0)};
  if (const auto seen = FindNumber(r, "seen"))
    estimate.note = GetStr(1670) + ": " + FixedText(*seen, 0);
  ForestPanel completeness;
  completeness.heading = GetStr(1676);
  completeness.rows = {
      EstimateRow(GetStr(1677), FindEstimate(r, "completeness_1"), ForestRow::Mark::Bar, 1, "%"),
      EstimateRow(GetStr(1678), FindEstimate(r, "completeness_2"), ForestRow::Mark::Bar, 1, "%"),
      EstimateRow(GetStr(1679), FindEstimate(r, "completeness_both"), ForestRow::Mark::Bar, 1, "%")};
  DrawEffectChart(canvas, input.Title(), {estimate, completeness});
}

void TrendReportChart(const ChartInput& input, Canvas& canvas) {
  CurvePlot plot;
  plot.xCaption = GetStr(1668);
  plot.yCaption = GetStr(1673);
  plot.yLow = 0;
  CurveSeries observed{{}, false, Blue};
  double people = 0, scores = 0, ill = 0;
  for (const auto& row : input.values.rows) {
    if (row.size() < 3 || row[1] + row[2] <= 0) continue;
    const double score = static_cast<double>(row[0]), cases = static_cast<double>(row[1]);
    const double n = static_cast<double>(row[1] + row[2]);
    observed.points.push_back({score, cases / n});
    people += n, scores += score * n, ill += cases;
  }
  plot.series.push_back(observed);
  plot.legend.push_back(GetStr(1670));
  if (const auto slope = FindNumber(input.report, "slope"); slope && people > 0 && observed.points.size() >= 2) {
    const double mean = scores / people, overall = ill / people;
    double low = observed.points.front().x, high = low;
    for (const CurvePoint& p : observed.points) low = std::min(low, p.x), high = std::max(high, p.x);
    plot.series.push_back({{{low, overall + *slope * (low - mean)}, {high, overall + *slope * (high - mean)}}, true, Red});
    plot.legend.push_back(GetStr(1667));
  }
  std::vector<std::string> notes;
  if (const auto chi = FindNumber(input.report, "trend_chi_square"), p = FindNumber(input.report, "trend_p"); chi && p)
    notes.push_back(LabelText(401) + ": " + FixedText(*chi, 2) + ", " + PValueText(*p));
  const ReportPage page(canvas, input.Title(), "", notes);
  plot.Draw(canvas, page.Area());
}
