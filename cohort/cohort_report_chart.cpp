/*
 * Draws the charts of two kinds of cohort table, mostly from the numbers their report recorded.
 * Both functions read the scale first, so that headings and rates share the report's unit, then
 * collect panels in drawing order and hand them to DrawEffectChart with a note on the limits of
 * the rates. CohortReportChart works out its rate rows from the entered counts, while
 * PersonTimeReportChart looks them up in the report.
 */
#include "cohort/cohort_report_chart.h"

#include "cohort/cohort_report.h"
#include "graphics/report_chart/effect_panels.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "ui/chart_input.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kUnexposedRateKey = 410;             // "Unexposed"
constexpr int kLimitsRatesExactPoissonKey = 1671;  // "Limits of the rates: exact (Poisson)"

}  // namespace

void CohortReportChart(const ChartInput& input, char Mode, Canvas& canvas) {
  const TextReport& report = input.report;
  const double scale = FindNumber(report, "scale").value_or(100);
  const std::string per = PerText(scale);
  const bool ordinary = Mode == kOrdinaryMode;
  ForestPanel rates;
  rates.heading = GetStr(kAttackRatesKey) + " " + per;
  const auto& f = input.values.fields;
  // Each pair of cells is one group, so its denominator is their sum: 20, 80, 10, 90 gives rows
  // for 20 of 100 and 10 of 100. With fewer than four fields the panel keeps its heading but gets
  // no rows.
  if (f.size() >= 4) {
    rates.rows = {WilsonRow(GetStr(ordinary ? 462 : 1657), f[0], f[0] + f[1], scale),
                  WilsonRow(GetStr(ordinary ? 410 : 1658), f[2], f[2] + f[3], scale)};
  }
  std::vector<ForestPanel> panels = {rates, RatioPanel(report, "risk_ratio", LabelText(514))};
  if (FindNumber(report, "risk_difference"))
    panels.push_back(DifferencePanel(report, "risk_difference", LabelText(515), per));
  for (ForestPanel& p : FractionPanel(report)) panels.push_back(p);
  DrawEffectChart(canvas, input.Title(), panels, {GetStr(kLimitsRatesProportionsWilsonKey)});
}

void PersonTimeReportChart(const ChartInput& input, Canvas& canvas) {
  const TextReport& report = input.report;
  const double scale = FindNumber(report, "scale").value_or(100);
  const std::string per = PerText(scale);
  ForestPanel rates;
  rates.heading = GetStr(kIncidenceRatesKey) + " " + per;
  rates.rows = {
      EstimateRow(GetStr(kExposedKey), FindEstimate(report, "rate_exposed_exact"), ForestRow::Mark::Bar, 2),
      EstimateRow(GetStr(kUnexposedRateKey), FindEstimate(report, "rate_unexposed_exact"), ForestRow::Mark::Bar, 2)};
  std::vector<ForestPanel> panels = {rates, RatioPanel(report, "rate_ratio", LabelText(514))};
  // The difference shares the unit of the rates, hence the same per text; without a recorded
  // difference its panel is left out.
  if (FindNumber(report, "rate_difference"))
    panels.push_back(DifferencePanel(report, "rate_difference", LabelText(515), per));
  for (ForestPanel& p : FractionPanel(report)) panels.push_back(p);
  DrawEffectChart(canvas, input.Title(), panels, {GetStr(kLimitsRatesExactPoissonKey)});
}
