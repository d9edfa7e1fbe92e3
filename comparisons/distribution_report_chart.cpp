/*
 * Plots the chi-square or Student t density with the tail beyond the entered value shaded. Each
 * chart function takes the value and the degrees of freedom from the first two form fields, picks
 * a range of x that holds the value, has Curve sample the density into the plot, and adds the
 * marker. Draw then finishes both charts in the same way, with caption, notes and page. The
 * probabilities in the notes are looked up in the recorded report and not computed again here.
 */
#include "comparisons/distribution_report_chart.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "graphics/report_chart/curve_plot.h"
#include "graphics/report_chart/forest_panel.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "graphics/report_chart/report_page.h"
#include "numeric/densities.h"
#include "ui/chart_input.h"
#include "ui/language_strings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kOneSidedProbabilityKey = 487;     // "One-sided probability"
constexpr int kTwoSidedProb2pKey = 488;          // "Two-sided prob. (2p)"
constexpr int kDFKey = 806;                      // "d.f."
constexpr int kDensityKey = 1674;                // "Density"
constexpr int kShadedUpperTailBeyondKey = 1682;  // "Shaded: the upper tail beyond the value"

constexpr int kSteps = 200;

// The density from `from` to `to` in kSteps steps, and the part beyond
// `value` as the shade; densities above `cap` are cut there (the
// chi-square's with 1 degree of freedom grows without bound at 0).
void Curve(CurvePlot& plot, const std::function<double(double)>& density, double from, double to, double value,
           double cap) {
  CurveSeries curve{{}, true, Blue};
  CurveShade tail{{}, LightBlue};
  for (int i = 0; i <= kSteps; ++i) {
    const double x = from + (to - from) * i / kSteps;
    const double y = std::min(cap, density(x));
    curve.points.push_back({x, y});
    // x rises through the loop, so the shade's points are already in order from left to right.
    if (x >= value) tail.top.push_back({x, y});
  }
  // The steps seldom land on the value, so the shade gets an edge of its own there. With 0 to 10
  // in steps of 0.05 and a value of 3.84, the first sampled point of the tail is 3.85, and without
  // this point the shade would start too far right.
  if (value > from && value < to) tail.top.insert(tail.top.begin(), {value, std::min(cap, density(value))});
  plot.shades.push_back(tail);
  plot.series.push_back(curve);
}

// The line explaining the shade goes after the caller's notes. The page is built before the plot
// is drawn, because the plot goes into the page's Area().
void Draw(const ChartInput& input, Canvas& canvas, CurvePlot& plot, const std::vector<std::string>& notes) {
  plot.yCaption = GetStr(kDensityKey);
  plot.yLow = 0;
  std::vector<std::string> all = notes;
  all.push_back(GetStr(kShadedUpperTailBeyondKey));
  const ReportPage page(canvas, input.Title(), "", all);
  plot.Draw(canvas, page.Area());
}

}  // namespace

void ChiSquareReportChart(const ChartInput& input, Canvas& canvas) {
  const auto& f = input.values.fields;
  // With fewer than two fields the chart falls back to x = 0 and 1 degree of freedom.
  const double x = f.size() >= 2 ? static_cast<double>(f[0]) : 0;
  const long df = f.size() >= 2 ? std::max(1L, std::lround(static_cast<double>(f[1]))) : 1;
  const double degrees = static_cast<double>(df);
  // The mean is df and the standard deviation sqrt(2 df), so the axis reaches four deviations past
  // the mean, or a quarter past x if that is farther. For 1 df, x = 3.84 gives max(4.8, 6.66, 1),
  // so 6.66; x = 20 gives 25.
  const double to = std::max({x * 1.25, degrees + 4 * std::sqrt(2.0 * degrees), 1.0});
  // The mode's height, or that at a small x for df <= 2, where it is at 0.
  const double peak = static_cast<double>(ChiSquareDensity(df > 2 ? degrees - 2 : to / 50, df));
  CurvePlot plot;
  // The cap of 1.1 times the peak keeps a tenth of headroom over the mode when df > 2.
  Curve(plot, [df](double v) { return static_cast<double>(ChiSquareDensity(v, df)); }, 0, to, x, peak * 1.1);
  plot.xCaption = "χ² (" + FixedText(static_cast<double>(df), 0) + " " + GetStr(kDFKey) + ")";
  plot.markers.push_back({x, "χ² = " + FixedText(x, 2), Red});
  std::vector<std::string> notes;
  if (const auto p = FindNumber(input.report, "p")) notes.push_back(PValueText(*p));
  Draw(input, canvas, plot, notes);
}

void StudentTReportChart(const ChartInput& input, Canvas& canvas) {
  const auto& f = input.values.fields;
  const double t = f.size() >= 2 ? static_cast<double>(f[0]) : 0;
  const long df = f.size() >= 2 ? std::max(1L, std::lround(static_cast<double>(f[1]))) : 1;
  // The range is symmetric about 0 and at least -4 to 4; it widens once |t| passes 3.2. For t = -6
  // it is -7.5 to 7.5.
  const double reach = std::max(4.0, std::fabs(t) * 1.25);
  CurvePlot plot;
  // A t density stays below 0.4, so the cap of 1.0 cuts nothing. For a negative t the shade covers
  // more than half of the area, since it is still the upper tail.
  Curve(plot, [df](double v) { return static_cast<double>(StudentTDensity(v, df)); }, -reach, reach, t, 1.0);
  plot.xCaption = "t (" + FixedText(static_cast<double>(df), 0) + " " + GetStr(kDFKey) + ")";
  plot.markers.push_back({t, "t = " + FixedText(t, 2), Red});
  std::vector<std::string> notes;
  const auto two = FindNumber(input.report, "p_two_sided"), upper = FindNumber(input.report, "p_upper");
  if (two && upper)
    notes.push_back(GetStr(kTwoSidedProb2pKey) + ": " + PValueText(*two) + "; " + GetStr(kOneSidedProbabilityKey) +
                    ": " + PValueText(*upper));
  Draw(input, canvas, plot, notes);
}
