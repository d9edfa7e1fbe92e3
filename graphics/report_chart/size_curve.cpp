/*
 * Builds a chart function that plots an analysis's result against the effect asked for. Each point
 * of the curve is a full run of the analysis through ResultAt on a copy of the entered values with
 * one field changed. The marked point comes from the report already computed, not from the curve.
 */
#include "graphics/report_chart/size_curve.h"

#include <algorithm>
#include <cmath>

#include "graphics/report_chart/curve_plot.h"
#include "graphics/report_chart/forest_panel.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "graphics/report_chart/report_page.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/quiet_interaction.h"

namespace {

// The field's label in the language in force, without its hot key and colon.
std::string FieldLabel(const FieldSpec& field) {
  std::string label = field.label_key ? StripTilde(GetStr(field.label_key)) : field.description;
  while (!label.empty() && (label.back() == ' ' || label.back() == ':')) label.pop_back();
  return label;
}

// The result of the computation at `values`, or nothing when refused.
std::optional<double> ResultAt(const AnalysisDescriptor& analysis, const AnalysisValues& values,
                               const std::string& result) {
  // A fresh report for each run keeps the numbers of one effect from mixing with those of another
  // or with the user's own report.
  TextReport report;
  GraphText graph;
  QuietInteraction ui;
  if (analysis.compute(values, report, ui, graph) != ComputeOutcome::Reported) return std::nullopt;
  return FindNumber(report, result);
}

}  // namespace

std::function<void(const ChartInput&, Canvas&)> SizeCurveChart(const SizeCurveSpec& spec) {
  // The specification is captured by value because the returned function can outlive the caller's
  // object.
  return [spec](const ChartInput& input, Canvas& canvas) {
    const AnalysisDescriptor& analysis = input.analysis;
    const auto& fields = analysis.form.fields;
    CurvePlot plot;
    plot.yLow = 0;
    plot.yCaption = GetStr(spec.result_key);
    if (spec.effect < fields.size()) plot.xCaption = FieldLabel(fields[spec.effect]);
    // Without both fields there is nothing to vary, and the page is drawn with an empty plot.
    const bool entered = spec.effect < input.values.fields.size() && spec.reference < input.values.fields.size();
    if (entered) {
      const FieldSpec& field = fields[spec.effect];
      const double asked = static_cast<double>(input.values.fields[spec.effect]);
      const double none = spec.ratio ? 1.0 : static_cast<double>(input.values.fields[spec.reference]);
      CurveSeries curve{{}, true, Blue};
      for (int i = 0; i < kSizeCurvePoints; ++i) {
        const double t = 0.35 + (2.0 - 0.35) * i / (kSizeCurvePoints - 1);
        // A ratio is scaled in logarithms and so stays on its side of 1: asked 2 runs from about
        // 1.27 to 4, asked 0.5 from about 0.78 to 0.25. A difference moves in a straight line from
        // its reference: asked 20 against 10 runs from 13.5 to 30. A ratio of 0 or less has no
        // logarithm and is left as it is.
        const double effect = spec.ratio ? (asked > 0 ? std::exp(std::log(asked) * t) : asked)
                                         : none + (asked - none) * t;
        // Effects outside the field's range are skipped before the analysis is run.
        if (effect < static_cast<double>(field.min) || effect > static_cast<double>(field.max)) continue;
        AnalysisValues values = input.values;
        values.fields[spec.effect] = effect;
        if (const auto y = ResultAt(analysis, values, spec.result)) curve.points.push_back({effect, *y});
      }
      plot.series.push_back(curve);
      // The steps of the curve do not fall exactly on the asked effect, so its point is added
      // separately. Its label gives power one decimal and a size none.
      if (const auto y = FindNumber(input.report, spec.result))
        plot.highlights.push_back({{asked, *y}, FixedText(asked, 2) + ": " + FixedText(*y, spec.result == "power" ? 1 : 0)});
    }
    const ReportPage page(canvas, input.Title(), "");
    plot.Draw(canvas, page.Area());
  };
}
