#pragma once
// The panels of the two-by-two charts in the report style (cohort, person-
// time, case-control, matched), each one row of a forest panel read from
// the report's recorded numbers: a ratio on a logarithmic axis with the line
// of no effect at 1, a difference or a fraction on a linear axis with the
// line at 0, so an interval that crosses zero is seen to cross it.

#include <string>
#include <vector>

#include "graphics/report_chart/forest_panel.h"
#include "ui/text_report.h"

// The ratio recorded as `name` (and _lower, _upper), labelled `label` (a
// LabelText).
ForestPanel RatioPanel(const TextReport& report, const std::string& name, const std::string& label);
// The difference recorded as `name`, labelled `label`, its axis captioned
// `caption` ("per 100").
ForestPanel DifferencePanel(const TextReport& report, const std::string& name, const std::string& label,
                            const std::string& caption);
// The fraction the report recorded, in per cent: attributable_fraction,
// preventive_fraction or vaccine_efficacy, whichever it holds ("Attributable fraction",
// 516 or 421 its label); no panel when it holds none.
std::vector<ForestPanel> FractionPanel(const TextReport& report);

// A page titled `title` under which the panels are stacked, with `notes`
// at its foot.
void DrawEffectChart(Canvas& canvas, const std::string& title, const std::vector<ForestPanel>& panels,
                     const std::vector<std::string>& notes = {});
