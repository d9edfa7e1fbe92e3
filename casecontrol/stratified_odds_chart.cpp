#include "casecontrol/stratified_odds_chart.h"

#include <algorithm>
#include <string>

#include "casecontrol/stratified_odds_report.h"
#include "graphics/graphics.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kStratifiedCaseControlAnalysisKey = 494;  // "Stratified case-control analysis"
constexpr int kTotalKey = 524;                          // "Total"
constexpr int kCrudeOddsRatioKey = 525;                 // "Crude odds ratio"

// The plane's layout: the percentage bars from L, the odds ratios from Rx,
// W long; the first row at T.
constexpr long double kLeft = 100, kRatioLeft = 800, kTop = 100, kWidth = 650;
// The headings' baseline stands this far above their bars, so that on a
// terminal's rows of cells they take the row above the bars, not the bars'.
constexpr long double kHeadingLift = 30;

class StrataChart {
 public:
  StrataChart(const GraphText& g, Canvas& canvas)
      : g_(g), canvas_(canvas), colors_(ChartColorsFor(canvas)),
        n_(std::clamp(static_cast<int>(g.Number(kSlotStrata).value_or(0)), 0, 10)),
        bar_(40 - 2 * n_), pitch_(130 - 7 * n_) {
    // One scale for every ratio shown: the largest upper limit, and 1 at
    // least so that the line at 1 stays in the plane.
    scale_ = 1;
    for (int i = 0; i < n_; ++i) Widen(5 * i + 4);
    Widen(5 * n_ + 4);
    Widen(5 * n_ + 12);
  }

  // The bars first, then every text over them, so that no bar covers a
  // label on a coarse canvas.
  void Draw() {
    for (int i = 0; i < n_; ++i) {
      Row(Top(i), 5 * i + 1);
      Ratio(Top(i), 5 * i + 3, 5 * i + 5, 5 * i + 4);
    }
    Row(TotalsTop(), 5 * n_ + 1);
    Ratio(TotalsTop(), 5 * n_ + 3, 5 * n_ + 5, 5 * n_ + 4);
    Ratio(SummaryTop(), 5 * n_ + 10, 5 * n_ + 11, 5 * n_ + 12);
    Axes();
    canvas_.SetColor(colors_.ChartLineColor);
    ScaledText(canvas_, 750, 0, HorizontalAlign::Center, VerticalAlign::Top, GetStr(kStratifiedCaseControlAnalysisKey));
    ScaledText(canvas_, kLeft, kTop - kHeadingLift, HorizontalAlign::Left, VerticalAlign::Bottom,
               GetStr(kProportionExposedKey));
    ScaledText(canvas_, kRatioLeft, kTop - kHeadingLift, HorizontalAlign::Left, VerticalAlign::Bottom,
               GetStr(kOddsRatioKey));
    for (int i = 0; i < n_; ++i)
      ScaledText(canvas_, 5, Top(i) + bar_, HorizontalAlign::Left, VerticalAlign::Center, "#" + IntToStr(i + 1));
    ScaledText(canvas_, kLeft, TotalsTop() - kHeadingLift, HorizontalAlign::Left, VerticalAlign::Bottom,
               GetStr(kTotalKey));
    ScaledText(canvas_, kRatioLeft, TotalsTop() - kHeadingLift, HorizontalAlign::Left, VerticalAlign::Bottom,
               GetStr(kCrudeOddsRatioKey));
    ScaledText(canvas_, kRatioLeft, SummaryTop() - kHeadingLift, HorizontalAlign::Left, VerticalAlign::Bottom,
               GetStr(kMantelHaenszelKey) + " " + GetStr(kOddsRatioKey));
    ScaledText(canvas_, RatioX(1), Bottom() + 2, HorizontalAlign::Center, VerticalAlign::Top, "1");
  }

 private:
  long double Top(int i) const { return kTop + i * pitch_; }
  long double TotalsTop() const { return kTop + 50 + n_ * pitch_; }
  long double SummaryTop() const { return kTop + 100 + (n_ + 1) * pitch_; }
  long double Bottom() const { return kTop + 110 + (n_ + 2) * pitch_; }

  void Widen(int slot) {
    if (auto upper = g_.Number(slot)) scale_ = std::max(scale_, *upper);
  }

  long double RatioX(long double v) const { return kRatioLeft + kWidth * v / scale_; }

  void Fill(int color, bool dotted) { canvas_.SetFill(dotted ? FillPattern::CloseDots : FillPattern::Solid, color); }

  // The two percentage bars of a row: cases from y, controls under them.
  void Row(long double y, int slot) {
    auto bar = [&](long double top, int percent_slot, int color) {
      const auto p = g_.Number(percent_slot);
      if (!p) {
        UndefinedBar(canvas_, colors_, kLeft, top, kLeft + kWidth, top + bar_);
        return;
      }
      Fill(color, true);
      ScaledBar(canvas_, kLeft, top, kLeft + kWidth, top + bar_);
      Fill(color, false);
      ScaledBar(canvas_, kLeft, top, kLeft + kWidth * *p / 100, top + bar_);
    };
    bar(y, slot, colors_.ChartMarkColor);
    bar(y + bar_, slot + 1, colors_.ChartAltColor);
  }

  // A dotted bar to the ratio, two bars high, and a solid one between its
  // limits over its middle.
  void Ratio(long double y, int ratio_slot, int lower_slot, int upper_slot) {
    if (auto ratio = g_.Number(ratio_slot)) {
      Fill(colors_.ChartAltColor, true);
      ScaledBar(canvas_, kRatioLeft, y, RatioX(*ratio), y + 2 * bar_);
    }
    const auto lower = g_.Number(lower_slot), upper = g_.Number(upper_slot);
    if (lower && upper) {
      Fill(colors_.ChartMarkColor, false);
      ScaledBar(canvas_, RatioX(*lower), y + bar_ / 2, RatioX(*upper), y + 3 * bar_ / 2);
    }
  }

  void Axes() {
    canvas_.SetColor(colors_.ChartLineColor);
    canvas_.SetLine(LineStyle::Dotted, LineThickness::Normal);
    ScaledLine(canvas_, RatioX(1), Bottom(), RatioX(1), kTop);
    canvas_.SetLine(LineStyle::Solid, LineThickness::Normal);
    ScaledLine(canvas_, kRatioLeft, Bottom(), kRatioLeft + kWidth, Bottom());
    ScaledLine(canvas_, kRatioLeft, Bottom(), kRatioLeft, kTop);
  }

  const GraphText& g_;
  Canvas& canvas_;
  const ChartColors colors_;
  const int n_;
  const long double bar_, pitch_;
  long double scale_ = 1;
};

}  // namespace

void DrawStratifiedOddsChart(const GraphText& graph, Canvas& canvas) { StrataChart(graph, canvas).Draw(); }
