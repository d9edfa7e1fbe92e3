#include "comparisons/variances_chart.h"

#include <cmath>

#include "comparisons/normal_curve_chart.h"
#include "comparisons/variances_report.h"
#include "graphics/graphics.h"
#include "numeric/distributions.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kComparisonTwoVariancesKey = 485;  // "Comparison of two variances"

constexpr int kSegments = 100;

}  // namespace

void VariancesChart(const GraphText& graph, Canvas& canvas) {
  const auto larger = graph.Number(kSlotLargerVariance), smaller = graph.Number(kSlotSmallerVariance);
  if (!larger || !smaller || *smaller <= 0 || *larger < *smaller) return;
  const long double wide = std::sqrt(*larger), narrow = std::sqrt(*smaller);
  const long double peak = NormalDensity(narrow, 0, 0);
  const long double step = wide * 8 / kSegments;
  const ChartColors colors = ChartColorsFor(canvas);
  canvas.SetColor(colors.ChartLineColor);
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  ScaledLine(canvas, 100, 900, 1400, 900);
  canvas.SetLine(LineStyle::Dotted, LineThickness::Normal);
  ScaledLine(canvas, 750, 900, 750, 100);
  ScaledText(canvas, 750, 10, HorizontalAlign::Center, VerticalAlign::Top, GetStr(kComparisonTwoVariancesKey));
  // Under the axis, clear of the curves' tails (as in the means chart).
  ScaledText(canvas, 750, 910, HorizontalAlign::Center, VerticalAlign::Top, "0");

  const std::string variance = StripTilde(GetStr(kVarianceKey));
  auto curve = [&](long double sigma, int color, const std::string& text, long double caption_y) {
    canvas.SetColor(color);
    canvas.SetLine(LineStyle::Solid, LineThickness::Thick);
    DrawNormalCurve(canvas, sigma, 0, -4 * wide, step, kSegments, peak);
    ScaledText(canvas, 100, caption_y, HorizontalAlign::Left, VerticalAlign::Top, variance + " " + text);
  };
  curve(wide, colors.ChartMarkColor, graph[kSlotLargerVariance], 80);
  curve(narrow, colors.ChartAltColor, graph[kSlotSmallerVariance], 140);
}
