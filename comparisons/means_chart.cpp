#include "comparisons/means_chart.h"

#include <algorithm>
#include <vector>

#include "comparisons/means_report.h"
#include "comparisons/normal_curve_chart.h"
#include "graphics/graphics.h"
#include "numeric/distributions.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kComparisonMeansAnovaKey = 399;  // "Comparison of means (ANOVA)"

// Keeps the group's own number, because groups left out would otherwise shift the labels and
// colours.
struct Curve {
  int group;
  long double mean, sd;
};

constexpr int kSegments = 50;

}  // namespace

void MeansChart(const GraphText& graph, Canvas& canvas) {
  std::vector<Curve> curves;
  for (int group = 1; group <= kMeansMaxGroups; ++group) {
    const auto mean = graph.Number(MeanSlot(group)), sd = graph.Number(SdSlot(group));
    if (mean && sd && *sd > 0) curves.push_back({group, *mean, *sd});
  }
  if (curves.empty()) return;
  // The scale starts from the lowest curve, whatever the sign of its mean.
  long double narrowest = curves[0].sd, low = curves[0].mean - 4 * curves[0].sd,
              high = curves[0].mean + 4 * curves[0].sd;
  for (const Curve& c : curves) {
    narrowest = std::min(narrowest, c.sd);
    low = std::min(low, c.mean - 4 * c.sd);
    high = std::max(high, c.mean + 4 * c.sd);
  }
  const ChartColors colors = ChartColorsFor(canvas);
  canvas.SetColor(colors.ChartLineColor);
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  ScaledLine(canvas, 100, 900, 1400, 900);
  ScaledText(canvas, 750, 10, HorizontalAlign::Center, VerticalAlign::Top, GetStr(kComparisonMeansAnovaKey));
  // The scale's ends under the axis, in the last row an 80 x 25 terminal
  // has above its bottom bar, clear of the curves' tails.
  ScaledText(canvas, 100, 910, HorizontalAlign::Left, VerticalAlign::Top, RealToStr(low, 1, 2));
  ScaledText(canvas, 1400, 910, HorizontalAlign::Right, VerticalAlign::Top, RealToStr(high, 1, 2));
  // A scale across 0 shows where 0 is, so that means of either sign read
  // as such.
  if (low < 0 && high > 0) {
    const long double zero = 100 + 1300 * -low / (high - low);
    canvas.SetLine(LineStyle::Dotted, LineThickness::Normal);
    ScaledLine(canvas, zero, 900, zero, 100);
    canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
    ScaledText(canvas, zero, 910, HorizontalAlign::Center, VerticalAlign::Top, "0");
  }

  const long double peak = NormalDensity(narrowest, 0, 0);
  const long double step = (high - low) / kSegments;
  for (const Curve& c : curves) {
    canvas.SetColor(15 - c.group);
    canvas.SetLine(LineStyle::Solid, LineThickness::Thick);
    DrawNormalCurve(canvas, c.sd, c.mean, low, step, kSegments, peak);
    const long double top = 900 - 800 * NormalDensity(c.sd, 0, 0) / peak;
    ScaledText(canvas, 100 + 1300 * (c.mean - low) / (high - low), top - 5, HorizontalAlign::Center,
               VerticalAlign::Bottom, "#" + IntToStr(c.group));
  }
}
