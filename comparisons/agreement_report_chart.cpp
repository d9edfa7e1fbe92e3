/*
 * Draws four exported charts by turning the numbers a report recorded under fixed names, and for
 * the trend also the entered rows, into panels or curves on a canvas. Kappa and capture-recapture
 * fill two ForestPanels each and pass them to DrawEffectChart, while the variances chart places
 * its single panel on a ReportPage itself; the trend builds a CurvePlot instead. The names looked
 * up here have to match those the reports record. A weighted kappa, a note or the fitted line is
 * added only when its numbers are found.
 */
#include "comparisons/agreement_report_chart.h"

#include "graphics/report_chart/curve_plot.h"
#include "graphics/report_chart/effect_panels.h"
#include "graphics/report_chart/forest_panel.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "graphics/report_chart/report_page.h"
#include "ui/chart_input.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kLinearWeightsKey = 959;          // "Linear weights"
constexpr int kQuadraticWeightsKey = 960;       // "Quadratic weights"
constexpr int kGroupKey = 1661;                 // "Group"
constexpr int kFittedLineKey = 1667;            // "Fitted line"
constexpr int kExposureScoreKey = 1668;         // "Exposure score"
constexpr int kObservedKey = 1670;              // "Observed"
constexpr int kProportionOutcomeKey = 1673;     // "Proportion with the outcome"
constexpr int kEstimatedNumberCasesKey = 1675;  // "Estimated number of cases"
constexpr int kCompletenessPercentKey = 1676;   // "Completeness (%)"
constexpr int kSource1Key = 1677;               // "Source 1"
constexpr int kSource2Key = 1678;               // "Source 2"
constexpr int kBothSourcesKey = 1679;           // "Both sources"

}  // namespace

void KappaReportChart(const ChartInput& input, Canvas& canvas) {
  const TextReport& r = input.report;
  ForestPanel agreement;
  // The agreement proportions carry no limits, so both limit members stay empty. They have a panel
  // of their own because the reference line at 0 belongs to the kappas.
  agreement.rows = {EstimateRow(GetStr(kObservedAgreementKey), {FindNumber(r, "observed_agreement"), {}, {}},
                                ForestRow::Mark::Bar, 3),
                    EstimateRow(GetStr(kExpectedAgreementKey), {FindNumber(r, "expected_agreement"), {}, {}},
                                ForestRow::Mark::Bar, 3)};
  ForestPanel kappas;
  kappas.reference = 0;
  kappas.caption = GetStr(kKappaKey);
  kappas.rows = {EstimateRow(GetStr(kKappaKey), FindEstimate(r, "kappa"), ForestRow::Mark::Dot, 3)};
  // Testing the point value first keeps a weighted kappa that was not recorded from taking up an
  // empty row.
  if (FindNumber(r, "linear_kappa"))
    kappas.rows.push_back(
        EstimateRow(GetStr(kLinearWeightsKey), FindEstimate(r, "linear_kappa"), ForestRow::Mark::Dot, 3));
  if (FindNumber(r, "quadratic_kappa"))
    kappas.rows.push_back(
        EstimateRow(GetStr(kQuadraticWeightsKey), FindEstimate(r, "quadratic_kappa"), ForestRow::Mark::Dot, 3));
  if (const auto z = FindNumber(r, "z"), p = FindNumber(r, "p_one_sided"); z && p)
    kappas.note = "z = " + FixedText(*z, 2) + ", " + PValueText(*p);
  DrawEffectChart(canvas, input.Title(), {agreement, kappas});
}

void VariancesReportChart(const ChartInput& input, Canvas& canvas) {
  const TextReport& r = input.report;
  ForestPanel panel;
  panel.heading = LabelText(486);
  // The group number builds both the label and the recorded names, variance_1 with n_1 and
  // variance_2 with n_2, so each bar keeps its own sample size.
  for (int i = 1; i <= 2; ++i) {
    const std::string n = std::to_string(i);
    ForestRow row =
        EstimateRow(GetStr(kGroupKey) + " " + n, {FindNumber(r, "variance_" + n), {}, {}}, ForestRow::Mark::Bar, 2);
    if (const auto size = FindNumber(r, "n_" + n)) row.text += "  (n = " + FixedText(*size, 0) + ")";
    panel.rows.push_back(row);
  }
  if (const auto f = FindNumber(r, "f"), p = FindNumber(r, "p_two_sided"); f && p)
    panel.note = "F = " + FixedText(*f, 2) + ", " + PValueText(*p);
  // The page has to exist before the panel is drawn, since it supplies the area the panel fills.
  const ReportPage page(canvas, input.Title(), "");
  panel.Draw(canvas, page.Area());
}

void CaptureReportChart(const ChartInput& input, Canvas& canvas) {
  const TextReport& r = input.report;
  ForestPanel estimate;
  estimate.rows = {
      EstimateRow(GetStr(kEstimatedNumberCasesKey), FindEstimate(r, "estimate"), ForestRow::Mark::Square, 0)};
  if (const auto seen = FindNumber(r, "seen")) estimate.note = GetStr(kObservedKey) + ": " + FixedText(*seen, 0);
  ForestPanel completeness;
  completeness.heading = GetStr(kCompletenessPercentKey);
  // CaptureReport records these already in percent, so they are not multiplied by 100 here. It
  // records no upper limit for a completeness when the estimate less S is 0 or below.
  completeness.rows = {
      EstimateRow(GetStr(kSource1Key), FindEstimate(r, "completeness_1"), ForestRow::Mark::Bar, 1, "%"),
      EstimateRow(GetStr(kSource2Key), FindEstimate(r, "completeness_2"), ForestRow::Mark::Bar, 1, "%"),
      EstimateRow(GetStr(kBothSourcesKey), FindEstimate(r, "completeness_both"), ForestRow::Mark::Bar, 1, "%")};
  DrawEffectChart(canvas, input.Title(), {estimate, completeness});
}

void TrendReportChart(const ChartInput& input, Canvas& canvas) {
  CurvePlot plot;
  plot.xCaption = GetStr(kExposureScoreKey);
  plot.yCaption = GetStr(kProportionOutcomeKey);
  plot.yLow = 0;
  CurveSeries observed{{}, false, Blue};
  double people = 0, scores = 0, ill = 0;
  for (const auto& row : input.values.rows) {
    // A row is score, cases, non-cases. Short rows and levels without people are skipped, which
    // also keeps cases / n from dividing by zero.
    if (row.size() < 3 || row[1] + row[2] <= 0) continue;
    const double score = static_cast<double>(row[0]), cases = static_cast<double>(row[1]);
    const double n = static_cast<double>(row[1] + row[2]);
    observed.points.push_back({score, cases / n});
    // Scores are weighted by the people at each level, so scores / people below is the mean over
    // people, not over levels.
    people += n, scores += score * n, ill += cases;
  }
  plot.series.push_back(observed);
  plot.legend.push_back(GetStr(kObservedKey));
  // Example: 100 people at each of the scores 0, 1 and 2 with 10, 20 and 30 cases give mean 1 and
  // overall 60 / 300 = 0.2; a slope of 0.1 then draws the line from (0, 0.1) to (2, 0.3).
  if (const auto slope = FindNumber(input.report, "slope"); slope && people > 0 && observed.points.size() >= 2) {
    const double mean = scores / people, overall = ill / people;
    // The rows may come in any order of score, so the ends of the line are searched for and not
    // taken from the first and last point.
    double low = observed.points.front().x, high = low;
    for (const CurvePoint& p : observed.points) low = std::min(low, p.x), high = std::max(high, p.x);
    plot.series.push_back({{{low, overall + *slope * (low - mean)}, {high, overall + *slope * (high - mean)}}, true, Red});
    plot.legend.push_back(GetStr(kFittedLineKey));
  }
  std::vector<std::string> notes;
  if (const auto chi = FindNumber(input.report, "trend_chi_square"), p = FindNumber(input.report, "trend_p"); chi && p)
    notes.push_back(LabelText(401) + ": " + FixedText(*chi, 2) + ", " + PValueText(*p));
  const ReportPage page(canvas, input.Title(), "", notes);
  plot.Draw(canvas, page.Area());
}
