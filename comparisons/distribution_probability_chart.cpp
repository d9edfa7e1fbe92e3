#include "comparisons/distribution_probability_chart.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "comparisons/distribution_probability_report.h"
#include "graphics/graphics.h"
#include "numeric/densities.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The plot area: the statistic across from x = 100 to 1400, the density up
// from y = 780 to 180 at its highest point. Texts stay above y = 880, past
// which an 80 x 25 terminal has no whole row left above the bottom bar.
constexpr long double kLeft = 100, kRight = 1400, kBottom = 780, kTop = 180;
constexpr int kSteps = 130;

struct Curve {
  long double from, to;                        // the statistic's range shown
  std::function<long double(long double)> density;
};

void DrawCurve(const GraphText& g, Canvas& canvas, int title, const Curve& curve) {
  const ChartColors colors = ChartColorsFor(canvas);
  canvas.SetColor(colors.ChartLineColor);
  ScaledText(canvas, 750, 10, HorizontalAlign::Center, VerticalAlign::Top, GetStr(title));
  const auto value = g.Number(kDistributionValueSlot);
  if (!value || !g.Number(kDistributionDfSlot)) return;

  const long double step = (curve.to - curve.from) / kSteps;
  std::vector<long double> heights;
  long double peak = 0;
  for (int i = 0; i <= kSteps; ++i) {
    // The chi-square density of 1 df is infinite at 0: start half a step in.
    const long double at = curve.from + step * (i == 0 ? 0.5L : i);
    heights.push_back(curve.density(at));
    // The scale leaves out the first twentieth of the range, where the
    // chi-square density of 1 or 2 df climbs to infinity or 1/2 and would
    // flatten the rest of the curve (and its tail) onto the axis; the curve
    // is cut at the top there.
    if (i >= kSteps / 20 && std::isfinite(heights.back())) peak = std::max(peak, heights.back());
  }
  if (peak <= 0) peak = 1;  // a range so wide that every step underflows
  auto x = [&](long double v) { return kLeft + (kRight - kLeft) * (v - curve.from) / (curve.to - curve.from); };
  auto y = [&](long double d) { return kBottom - (kBottom - kTop) * std::min(d, peak) / peak; };

  // The upper tail beyond the statistic, one slice per step.
  canvas.SetFill(FillPattern::Solid, colors.ChartMarkColor);
  for (int i = 0; i < kSteps; ++i) {
    const long double at = curve.from + step * i;
    if (at + step <= *value) continue;
    const long double from = std::max(at, *value);
    ScaledBar(canvas, x(from), y(heights[static_cast<std::size_t>(i + 1)]), x(at + step), kBottom);
  }
  canvas.SetColor(colors.ChartAltColor);
  canvas.SetLine(LineStyle::Solid, LineThickness::Thick);
  for (int i = 0; i < kSteps; ++i)
    ScaledLine(canvas, x(curve.from + step * i), y(heights[static_cast<std::size_t>(i)]),
               x(curve.from + step * (i + 1)), y(heights[static_cast<std::size_t>(i + 1)]));
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  canvas.SetColor(colors.ChartLineColor);
  ScaledLine(canvas, kLeft, kBottom, kRight, kBottom);
  ScaledText(canvas, kLeft, kBottom + 10, HorizontalAlign::Left, VerticalAlign::Top, RealToStr(curve.from, 1, 0));
  ScaledText(canvas, kRight, kBottom + 10, HorizontalAlign::Right, VerticalAlign::Top, RealToStr(curve.to, 1, 0));
  const long double at = std::clamp(x(*value), kLeft, kRight);
  ScaledLine(canvas, at, kBottom, at, kTop);
  ScaledText(canvas, at, kBottom + 60, HorizontalAlign::Center, VerticalAlign::Top, g[kDistributionValueSlot]);
  ScaledText(
      canvas, 750, 90, HorizontalAlign::Center, VerticalAlign::Top,
      StripTilde(GetStr(kDegreesFreedomKey)) + ": " + g[kDistributionDfSlot] + "   p = " + g[kDistributionTailSlot]);
}

}  // namespace

void DrawChiSquareProbabilityChart(const GraphText& graph, Canvas& canvas) {
  const long df = static_cast<long>(graph.Number(kDistributionDfSlot).value_or(1));
  const long double value = graph.Number(kDistributionValueSlot).value_or(0);
  // Up to past the statistic, and at least four standard deviations
  // beyond the mean.
  const long double to = std::ceil(std::max(value * 1.25L, df + 4 * std::sqrt(2.0L * df)));
  DrawCurve(graph, canvas, 199, {0, to, [df](long double v) { return ChiSquareDensity(v, df); }});
}

void DrawStudentTProbabilityChart(const GraphText& graph, Canvas& canvas) {
  const long df = static_cast<long>(graph.Number(kDistributionDfSlot).value_or(1));
  const long double value = graph.Number(kDistributionValueSlot).value_or(0);
  const long double reach = std::ceil(std::max(4.0L, std::fabs(value) * 1.25L));
  DrawCurve(graph, canvas, 502, {-reach, reach, [df](long double v) { return StudentTDensity(v, df); }});
}
