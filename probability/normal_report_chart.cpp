/*
 * Draws the normal curve from the entered values, shades both tails and marks the cuts. The shapes
 * are recomputed here from the density, while the areas quoted in the notes are looked up among
 * the report's recorded numbers. The page is built with the notes first, since the plot is drawn
 * into the area it leaves.
 */
#include "probability/normal_report_chart.h"

#include <algorithm>
#include <cmath>

#include "graphics/report_chart/curve_plot.h"
#include "graphics/report_chart/forest_panel.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "graphics/report_chart/report_page.h"
#include "numeric/distributions.h"
#include "ui/chart_input.h"
#include "ui/language_strings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kDensityKey = 1674;             // "Density"
constexpr int kShadedAreasBelowX1Key = 1683;  // "Shaded: the areas below x1 and above x2"

constexpr int kSteps = 200;

}  // namespace

void NormalReportChart(const ChartInput& input, Canvas& canvas) {
  const auto& f = input.values.fields;
  // With fewer than four fields the chart falls back to a standard normal curve cut at -1.96 and
  // 1.96. The fallback deviation of 1 also replaces an entered one that is not positive, so the
  // range never collapses.
  const double mean = f.size() >= 4 ? static_cast<double>(f[0]) : 0;
  const double sd = f.size() >= 4 && f[1] > 0 ? static_cast<double>(f[1]) : 1;
  // Sorting the cuts keeps the lower tail left of the upper one whichever way they were entered.
  const double x1 = f.size() >= 4 ? static_cast<double>(std::min(f[2], f[3])) : -1.96;
  const double x2 = f.size() >= 4 ? static_cast<double>(std::max(f[2], f[3])) : 1.96;
  const double from = mean - 4 * sd, to = mean + 4 * sd;
  auto density = [&](double x) { return static_cast<double>(NormalDensity(sd, mean, x)); };
  CurvePlot plot;
  CurveSeries curve{{}, true, Blue};
  CurveShade below{{}, LightBlue}, above{{}, LightBlue};
  // Both ends are included, giving 201 points. For mean 0 and deviation 1 they run from -4 to 4 in
  // steps of 0.04.
  for (int i = 0; i <= kSteps; ++i) {
    const double x = from + (to - from) * i / kSteps;
    curve.points.push_back({x, density(x)});
    if (x <= x1) below.top.push_back({x, density(x)});
    if (x >= x2) above.top.push_back({x, density(x)});
  }
  // A cut seldom falls on a grid point, so the exact cut is added to close the shade there. With
  // the grid above and x1 = -1.95, the loop stops at -1.96 and this adds the last sliver. The
  // lower cut goes at the end and the upper one at the front to keep x ascending.
  if (x1 > from && x1 < to) below.top.push_back({x1, density(x1)});
  if (x2 > from && x2 < to) above.top.insert(above.top.begin(), {x2, density(x2)});
  plot.shades = {below, above};
  plot.series = {curve};
  plot.xLow = from;
  plot.xHigh = to;
  plot.yLow = 0;
  plot.yCaption = GetStr(kDensityKey);
  if (x1 >= from && x1 <= to) plot.markers.push_back({x1, "x1 = " + FixedText(x1, 2), Red});
  if (x2 >= from && x2 <= to) plot.markers.push_back({x2, "x2 = " + FixedText(x2, 2), Red});
  std::vector<std::string> notes;
  const auto a = FindNumber(input.report, "area_below"), b = FindNumber(input.report, "area_between"),
             c = FindNumber(input.report, "area_above");
  // NormalReport records no area_between when the cuts are equal, so this note then drops out as a
  // whole.
  if (a && b && c)
    notes.push_back("P(X < x1) = " + FixedText(*a, 4) + "   P(x1 < X < x2) = " + FixedText(*b, 4) +
                    "   P(X > x2) = " + FixedText(*c, 4));
  notes.push_back(GetStr(kShadedAreasBelowX1Key));
  const ReportPage page(canvas, input.Title(), "", notes);
  plot.Draw(canvas, page.Area());
}
