#include "casecontrol/case_control_report_chart.h"

#include "graphics/report_chart/effect_panels.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "numeric/binomial_limits.h"
#include "ui/chart_input.h"
#include "ui/language_strings.h"
#include "ui/settings.h"

namespace {

// `exposed` of `n`, per `scale`, with its Wilson limits.
ForestRow Exposure(const std::string& label, long double exposed, long double n, double scale) {
  RecordedEstimate e;
  if (n >= 1 && exposed >= 0 && exposed <= n) {
    const Estimate w = WilsonInterval(static_cast<std::int32_t>(exposed), static_cast<std::int32_t>(n),
                                      CurrentSettings().ZValue);
    e.value = static_cast<double>(w.value) * scale;
    if (w.limits) e.lower = static_cast<double>(w.lower) * scale, e.upper = static_cast<double>(w.upper) * scale;
  }
  return EstimateRow(label, e, ForestRow::Mark::Bar, 2);
}

std::vector<ForestPanel> OddsAndFraction(const TextReport& report, std::vector<ForestPanel> panels) {
  panels.push_back(RatioPanel(report, "odds_ratio", GetStr(519)));
  for (ForestPanel& p : FractionPanel(report)) panels.push_back(p);
  return panels;
}

}  // namespace

void CaseControlReportChart(const ChartInput& input, Canvas& canvas) {
  const double scale = FindNumber(input.report, "scale").value_or(100);
  ForestPanel exposure;
  exposure.heading = GetStr(520) + " " + PerText(scale);
  // a exposed cases, b exposed controls, c unexposed cases, d unexposed controls.
  if (const auto& f = input.values.fields; f.size() >= 4)
    exposure.rows = {Exposure(GetStr(1659), f[0], f[0] + f[2], scale),
                     Exposure(GetStr(1660), f[1], f[1] + f[3], scale)};
  DrawEffectChart(canvas, input.analysis.title(), OddsAndFraction(input.report, {exposure}), {GetStr(1666)});
}

void MatchedReportChart(const ChartInput& input, Canvas& canvas) {
  DrawEffectChart(canvas, input.analysis.title(), OddsAndFraction(input.report, {}));
}
