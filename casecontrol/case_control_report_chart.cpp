/*
 * Turns the report's recorded numbers and the entered counts into forest panels and passes them to
 * DrawEffectChart. The odds ratio and fraction panels are shared; the unmatched table puts its
 * exposure panel in front of them.
 */
#include "casecontrol/case_control_report_chart.h"

#include "graphics/report_chart/effect_panels.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "ui/chart_input.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kCasesKey = 1659;     // "Cases"
constexpr int kControlsKey = 1660;  // "Controls"

// Takes `panels` by value and appends to that copy, so the panels a caller passes stay first and
// its own list is unchanged.
std::vector<ForestPanel> OddsAndFraction(const TextReport& report, std::vector<ForestPanel> panels) {
  panels.push_back(RatioPanel(report, "odds_ratio", LabelText(519)));
  for (ForestPanel& p : FractionPanel(report)) panels.push_back(p);
  return panels;
}

}  // namespace

void CaseControlReportChart(const ChartInput& input, Canvas& canvas) {
  // Without a recorded scale the exposures are drawn per 100. The same value goes into the heading
  // and both rows, which keeps bars and unit in agreement.
  const double scale = FindNumber(input.report, "scale").value_or(100);
  ForestPanel exposure;
  exposure.heading = GetStr(kProportionExposedKey) + " " + PerText(scale);
  // a exposed cases, b exposed controls, c unexposed cases, d unexposed controls.
  if (const auto& f = input.values.fields; f.size() >= 4)
    exposure.rows = {WilsonRow(GetStr(kCasesKey), f[0], f[0] + f[2], scale),
                     WilsonRow(GetStr(kControlsKey), f[1], f[1] + f[3], scale)};
  DrawEffectChart(canvas, input.Title(), OddsAndFraction(input.report, {exposure}),
                  {GetStr(kLimitsRatesProportionsWilsonKey)});
}

void MatchedReportChart(const ChartInput& input, Canvas& canvas) {
  DrawEffectChart(canvas, input.Title(), OddsAndFraction(input.report, {}));
}
