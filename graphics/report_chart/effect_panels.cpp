/*
 * Builds forest panels from estimates recorded by name in a text report and draws them on a report
 * page. The ratio, difference and fraction builders differ in scale, reference value and caption,
 * and each makes a panel of one row. The caller collects the panels and hands them to
 * DrawEffectChart.
 */
#include "graphics/report_chart/effect_panels.h"

#include "graphics/report_chart/recorded_estimate.h"
#include "graphics/report_chart/report_page.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

// On a log scale ratios of 0.5 and 2 lie equally far from the reference 1.
ForestPanel RatioPanel(const TextReport& report, const std::string& name, const std::string& label) {
  ForestPanel panel;
  panel.logScale = true;
  panel.reference = 1;
  panel.caption = "(" + GetStr(kLogScaleKey) + ")";
  panel.rows = {EstimateRow(label, FindEstimate(report, name), ForestRow::Mark::Square, 2)};
  return panel;
}

ForestPanel DifferencePanel(const TextReport& report, const std::string& name, const std::string& label,
                            const std::string& caption) {
  ForestPanel panel;
  panel.reference = 0;
  panel.caption = caption;
  panel.rows = {EstimateRow(label, FindEstimate(report, name), ForestRow::Mark::Square, 2)};
  return panel;
}

// The table's order is the priority: the first fraction with a value is the one shown, and later
// ones are ignored. With none recorded the result is empty.
std::vector<ForestPanel> FractionPanel(const TextReport& report) {
  static const struct {
    const char* name;
    int label;
  } kFractions[] = {{"attributable_fraction", 517}, {"preventive_fraction", 516}, {"vaccine_efficacy", 421}};
  for (const auto& f : kFractions) {
    const RecordedEstimate e = FindEstimate(report, f.name);
    if (!e.value) continue;
    ForestPanel panel;
    panel.reference = 0;
    panel.caption = "%";
    panel.rows = {EstimateRow(LabelText(f.label), e, ForestRow::Mark::Square, 1, "%")};
    return {panel};
  }
  return {};
}

void DrawEffectChart(Canvas& canvas, const std::string& title, const std::vector<ForestPanel>& panels,
                     const std::vector<std::string>& notes) {
  // The page comes first because the panels are laid out in the area it provides.
  const ReportPage page(canvas, title, ConfidenceSubtitle(), notes);
  DrawForestPanels(canvas, page.Area(), panels);
}
