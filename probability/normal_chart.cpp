#include "probability/normal_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "graphics/graphics.h"
#include "numeric/distributions.h"
#include "probability/normal_report.h"
#include "ui/conversions.h"
#include "ui/graph_text.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kNormalDistributionKey = 158;  // "~N~ormal distribution"
constexpr int kMeanKey = 452;                // "Mea~n~"

constexpr int kSteps = 100;
constexpr long double kAxisY = 900, kHeight = 800, kLeft = 100, kStepWidth = 13;

long double Number(const GraphText& g, int slot) { return g.Number(slot).value_or(0.0L); }

class Curve {
 public:
  Curve(const GraphText& g, Canvas& canvas) : g_(g), canvas_(canvas), colors_(ChartColorsFor(canvas)) {
    mean_ = Number(g, kNormalMean);
    sd_ = Number(g, kNormalSd);
    peak_ = NormalDensity(sd_, mean_, mean_);
  }

  bool Computed() const { return sd_ > 0; }

  void Draw() {
    canvas_.SetColor(colors_.ChartLineColor);
    ScaledText(canvas_, 750, 10, HorizontalAlign::Center, VerticalAlign::Top,
               StripTilde(GetStr(kNormalDistributionKey)));
    ScaledText(canvas_, kLeft, 60, HorizontalAlign::Left, VerticalAlign::Top,
               StripTilde(GetStr(kMeanKey)) + " " + g_[kNormalMean] + "   " +
                   StripTilde(GetStr(kStandardDeviationKey)) + " " + g_[kNormalSd]);
    ScaledLine(canvas_, kLeft, kAxisY, kLeft + kSteps * kStepWidth, kAxisY);
    ScaledLine(canvas_, 750, kAxisY, 750, 100);
    for (int i = 1; i <= kSteps; ++i) ScaledLine(canvas_, X(i - 1), Y(i - 1), X(i), Y(i));
    const long double x1 = Number(g_, kNormalX1), x2 = Number(g_, kNormalX2);
    const long double at1 = Mark(x1, g_[kNormalX1], HorizontalAlign::Right);
    const long double at2 = x1 != x2 ? Mark(x2, g_[kNormalX2], HorizontalAlign::Left) : at1;
    canvas_.SetColor(colors_.ChartLineColor);
    Area((kLeft + at1) / 2, 800, g_[kNormalBelow]);
    if (x1 != x2) Middle(at1, at2, g_[kNormalMiddle]);
    Area((at2 + X(kSteps)) / 2, 800, g_[kNormalAbove]);
  }

 private:
  long double Step() const { return 8 * sd_ / kSteps; }
  long double ValueAt(int i) const { return mean_ - 4 * sd_ + i * Step(); }
  long double X(int i) const { return kLeft + kStepWidth * i; }
  long double Y(int i) const { return kAxisY - kHeight * NormalDensity(sd_, mean_, ValueAt(i)) / peak_; }

  // Whether a line of text fits between the axis and the bottom bar. On a
  // terminal of 25 rows it does not, and the cuts' texts go just above the
  // axis, beside their lines, on the side of the tail they bound.
  bool RoomUnderAxis() const {
    const int text = canvas_.TextHeight("M");
    return ScaleY(canvas_, kAxisY + 10) + text <= canvas_.MaxY() - text - 5;
  }

  // The cut at `value`: a line from the axis up to the curve at the first
  // step within half a step of it, and its text under the axis (or beside
  // the line, aligned `side`). Returns its horizontal place, held to the
  // ends of the axis for a cut off the chart.
  long double Mark(long double value, const std::string& text, HorizontalAlign side) {
    for (int i = 0; i <= kSteps; ++i) {
      if (std::fabs(ValueAt(i) - value) <= Step() / 2) {
        canvas_.SetColor(colors_.ChartMarkColor);
        ScaledLine(canvas_, X(i), kAxisY, X(i), Y(i));
        canvas_.SetColor(colors_.ChartLineColor);
        if (RoomUnderAxis())
          ScaledText(canvas_, X(i), kAxisY + 10, HorizontalAlign::Center, VerticalAlign::Top, text);
        else
          ScaledText(canvas_, X(i) + (side == HorizontalAlign::Left ? 10 : -10), kAxisY - 5, side,
                     VerticalAlign::Bottom, text);
        return X(i);
      }
    }
    return value < mean_ ? kLeft : X(kSteps);
  }

  void Area(long double x, long double y, const std::string& text) {
    ScaledText(canvas_, x, y, HorizontalAlign::Center, VerticalAlign::Bottom, text);
  }

  // The area between the cuts at x = at1 and at2, centred between them
  // unless the line at the mean would cross its text: then beside that
  // line, on the side with more room.
  void Middle(long double at1, long double at2, const std::string& text) {
    const long double mid = (at1 + at2) / 2, gap = ScaledTextWidth(canvas_, " ");
    if (std::fabs(mid - 750) > ScaledTextWidth(canvas_, text) / 2 + gap)
      ScaledText(canvas_, mid, 500, HorizontalAlign::Center, VerticalAlign::Bottom, text);
    else if (at2 - 750 >= 750 - at1)
      ScaledText(canvas_, 750 + gap, 500, HorizontalAlign::Left, VerticalAlign::Bottom, text);
    else
      ScaledText(canvas_, 750 - gap, 500, HorizontalAlign::Right, VerticalAlign::Bottom, text);
  }

  const GraphText& g_;
  Canvas& canvas_;
  ChartColors colors_;
  long double mean_ = 0, sd_ = 0, peak_ = 0;
};

}  // namespace

void NormalChart(const GraphText& graph, Canvas& canvas) {
  Curve curve(graph, canvas);
  if (curve.Computed()) curve.Draw();
}
