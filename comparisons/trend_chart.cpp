#include "comparisons/trend_chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "comparisons/trend_report.h"
#include "graphics/graphics.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kSlopeKey = 180;                      // "Slope"
constexpr int kTrendAcrossExposureLevelsKey = 202;  // "Trend across exposure levels"
constexpr int kScoreKey = 203;                      // "Score"

// The plot area: scores across from x = 200 to 1300, proportions up from
// y = 780 (0) to 220 (the top of the scale). Texts stay above y = 880,
// past which an 80 x 25 terminal has no whole row left above the bottom bar.
constexpr long double kLeft = 200, kRight = 1300, kBottom = 780, kTop = 220;

struct Point {
  long double score, proportion;
};

}  // namespace

void DrawTrendChart(const GraphText& g, Canvas& canvas) {
  const ChartColors colors = ChartColorsFor(canvas);
  canvas.SetColor(colors.ChartLineColor);
  ScaledText(canvas, 750, 10, HorizontalAlign::Center, VerticalAlign::Top, GetStr(kTrendAcrossExposureLevelsKey));

  const auto count = g.Number(kTrendLevelCountSlot);
  const auto slope = g.Number(kTrendSlopeSlot), mean = g.Number(kTrendMeanScoreSlot),
             overall = g.Number(kTrendProportionSlot);
  if (!count || !slope || !mean || !overall) return;
  std::vector<Point> points;
  for (int i = 0; i < static_cast<int>(*count); ++i) {
    const auto s = g.Number(kTrendFirstLevelSlot + 2 * i), p = g.Number(kTrendFirstLevelSlot + 2 * i + 1);
    if (s && p) points.push_back({*s, *p});
  }
  if (points.empty()) return;

  const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                               [](const Point& a, const Point& b) { return a.score < b.score; });
  const long double min_score = low->score, span = high->score - low->score;
  long double top = 0.1L;
  for (const Point& p : points) top = std::max(top, std::ceil(p.proportion * 10) / 10);
  auto x = [&](long double score) { return span > 0 ? kLeft + (kRight - kLeft) * (score - min_score) / span : 750; };
  auto y = [&](long double p) { return kBottom - (kBottom - kTop) * p / top; };

  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  ScaledLine(canvas, kLeft, kTop, kLeft, kBottom);
  ScaledLine(canvas, kLeft, kBottom, kRight, kBottom);
  ScaledText(canvas, kLeft - 10, kBottom, HorizontalAlign::Right, VerticalAlign::Center, "0");
  ScaledText(canvas, kLeft - 10, kTop, HorizontalAlign::Right, VerticalAlign::Center, RealToStr(top, 1, 1));
  ScaledText(canvas, kLeft, kTop - 60, HorizontalAlign::Left, VerticalAlign::Bottom, GetStr(kIllKey) + "+ / N");
  ScaledText(canvas, kRight, kTop - 60, HorizontalAlign::Right, VerticalAlign::Bottom,
             GetStr(kSlopeKey) + ": " + g[kTrendSlopeSlot]);
  ScaledText(canvas, 750, kBottom + 70, HorizontalAlign::Center, VerticalAlign::Top, GetStr(kScoreKey));

  // The fitted line across the range of the scores.
  canvas.SetColor(colors.ChartAltColor);
  canvas.SetLine(LineStyle::Solid, LineThickness::Thick);
  auto fitted = [&](long double score) { return *overall + *slope * (score - *mean); };
  ScaledLine(canvas, x(low->score), y(fitted(low->score)), x(high->score), y(fitted(high->score)));
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);

  // Each level: a square at its proportion, its score under the axis.
  for (int i = 0; i < static_cast<int>(*count); ++i) {
    const auto s = g.Number(kTrendFirstLevelSlot + 2 * i), p = g.Number(kTrendFirstLevelSlot + 2 * i + 1);
    if (!s || !p) continue;
    canvas.SetFill(FillPattern::Solid, colors.ChartMarkColor);
    ScaledBar(canvas, x(*s) - 12, y(*p) - 18, x(*s) + 12, y(*p) + 18);
    canvas.SetColor(colors.ChartLineColor);
    ScaledText(canvas, x(*s), kBottom + 10, HorizontalAlign::Center, VerticalAlign::Top,
               g[kTrendFirstLevelSlot + 2 * i]);
  }
}
