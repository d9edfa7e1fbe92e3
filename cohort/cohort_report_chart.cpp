#include "cohort/cohort_report_chart.h"

#include "cohort/cohort_report.h"
#include "graphics/report_chart/effect_panels.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "numeric/binomial_limits.h"
#include "ui/chart_input.h"
#include "ui/language_strings.h"
#include "ui/settings.h"

namespace {

// The rate of `ill` among `n`, per `scale`, with its Wilson limits.
ForestRow AttackRate(const std::string& label, long double ill, long double n, double scale) {
  RecordedEstimate e;
  if (n >= 1 && ill >= 0 && ill <= n) {
    const Estimate w = WilsonInterval(static_cast<std::int32_t>(ill), static_cast<std::int32_t>(n),
                                      CurrentSettings().ZValue);
    e.value = static_cast<double>(w.value) * scale;
    if (w.limits) e.lower = static_cast<double>(w.lower) * scale, e.upper = static_cast<double>(w.upper) * scale;
  }
  return EstimateRow(label, e, ForestRow::Mark::Bar, 2);
}

std::string Title(const ChartInput& input) { return input.analysis.title ? input.analysis.title() : ""; }

}  // namespace

void CohortReportChart(const ChartInput& input, char Mode, Canvas& canvas) {
  const TextReport& report = input.report;
  const double scale = FindNumber(report, "scale").value_or(100);
  const std::string per = PerText(scale);
  const bool ordinary = Mode == kOrdinaryMode;
  ForestPanel rates;
  rates.heading = GetStr(521) + " " + per;
  const auto& f = input.values.fields;
  if (f.size() >= 4) {
    rates.rows = {AttackRate(GetStr(ordinary ? 462 : 1657), f[0], f[0] + f[1], scale),
                  AttackRate(GetStr(ordinary ? 410 : 1658), f[2], f[2] + f[3], scale)};
  }
  std::vector<ForestPanel> panels = {rates, RatioPanel(report, "risk_ratio", GetStr(514))};
  if (FindNumber(report, "risk_difference"))
    panels.push_back(DifferencePanel(report, "risk_difference", GetStr(515), per));
  for (ForestPanel& p : FractionPanel(report)) panels.push_back(p);
  DrawEffectChart(canvas, Title(input), panels, {GetStr(1666)});
}

void PersonTimeReportChart(const ChartInput& input, Canvas& canvas) {
  const TextReport& report = input.report;
  const double scale = FindNumber(report, "scale").value_or(100);
  const std::string per = PerText(scale);
  ForestPanel rates;
  rates.heading = GetStr(536) + " " + per;
  rates.rows = {EstimateRow(GetStr(462), FindEstimate(report, "rate_exposed_exact"), ForestRow::Mark::Bar, 2),
                EstimateRow(GetStr(410), FindEstimate(report, "rate_unexposed_exact"), ForestRow::Mark::Bar, 2)};
  std::vector<ForestPanel> panels = {rates, RatioPanel(report, "rate_ratio", GetStr(514))};
  if (FindNumber(report, "rate_difference"))
    panels.push_back(DifferencePanel(report, "rate_difference", GetStr(515), per));
  for (ForestPanel& p : FractionPanel(report)) panels.push_back(p);
  DrawEffectChart(canvas, Title(input), panels, {GetStr(1671)});
}
