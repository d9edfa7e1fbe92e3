#include "cohort/strata_chart.h"

#include <string>

#include "cohort/strata_slots.h"
#include "graphics/graphics.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kStratifiedCohortAnalysisKey = 492;      // "Stratified cohort analysis"
constexpr int kStratifiedPersonTimeAnalysisKey = 493;  // "Stratified person-time analysis"
constexpr int kTotalKey = 522;                         // "Total"

// Left edge, ratio edge, top and bar length.
constexpr long double kL = 100, kRx = 800, kT = 100, kW = 650;
// The headings' baseline stands this far above their bars, so that on a
// terminal's rows of cells they take the row above the bars, not the bars'.
constexpr long double kHeadingLift = 30;

class StrataChart {
 public:
  StrataChart(const GraphText& g, Canvas& canvas) : g_(g), canvas_(canvas), colors_(ChartColorsFor(canvas)) {
    // A missing count, or one outside 2 to kMaxStrata, falls back to 2, so the bar height and
    // pitch derived from it stay positive.
    k_ = static_cast<int>(g_.Number(kStrataCountSlot).value_or(2));
    if (k_ < 2 || k_ > kMaxStrata) k_ = 2;
    // Each row stacks two bars, so the gap between rows is pitch_ - 2 * bar_ = 50 - 3 * k_: 44
    // with two strata, 20 with ten.
    bar_ = 40 - 2 * k_;
    pitch_ = 130 - 7 * k_;
    // The ratio scale: the largest stratum upper limit, 1 when none was
    // computed (so the line of ratio 1 stands at the right end).
    for (int i = 1; i <= k_; ++i) {
      if (auto upper = g_.Number(StrataSlot(i, kStrataUpper)); upper && *upper > scale_) scale_ = *upper;
    }
  }

  // `title`, the rates' heading `rates` and the summary's label. The bars
  // go first and every text over them, so that on a coarse canvas (a
  // terminal's cells) no bar covers a label.
  void Draw(const std::string& title, const std::string& rates, const std::string& summary) {
    const long double y_pooled = kT + 50 + k_ * pitch_;
    const long double y_summary = kT + 100 + (k_ + 1) * pitch_;
    auto row_bars = [&](int row, long double y) {
      Rates(row, y);
      Ratio(StrataSlot(row, kStrataRatio), StrataSlot(row, kStrataLower), StrataSlot(row, kStrataUpper), y);
    };
    for (int i = 1; i <= k_; ++i) row_bars(i, kT + (i - 1) * pitch_);
    row_bars(kPooledRow, y_pooled);
    Ratio(kSummarySlot, kSummaryLowerSlot, kSummaryUpperSlot, y_summary);
    Axes();

    canvas_.SetColor(colors_.ChartLineColor);
    ScaledText(canvas_, 750, 0, HorizontalAlign::Center, VerticalAlign::Top, title);
    ScaledText(canvas_, kL, kT - kHeadingLift, HorizontalAlign::Left, VerticalAlign::Bottom, rates);
    ScaledText(canvas_, kRx, kT - kHeadingLift, HorizontalAlign::Left, VerticalAlign::Bottom, GetStr(kRelativeRiskKey));
    for (int i = 1; i <= k_; ++i) {
      ScaledText(canvas_, 5, kT + (i - 1) * pitch_ + bar_, HorizontalAlign::Left, VerticalAlign::Center,
                 "#" + IntToStr(i));
    }
    ScaledText(canvas_, kL, y_pooled - kHeadingLift, HorizontalAlign::Left, VerticalAlign::Bottom, GetStr(kTotalKey));
    ScaledText(canvas_, kRx, y_pooled - kHeadingLift, HorizontalAlign::Left, VerticalAlign::Bottom,
               GetStr(kCrudeRelativeRiskKey));
    ScaledText(canvas_, kRx, y_summary - kHeadingLift, HorizontalAlign::Left, VerticalAlign::Bottom, summary);
    ScaledText(canvas_, X(1), kT + 112 + (k_ + 2) * pitch_, HorizontalAlign::Center, VerticalAlign::Top, "1");
  }

 private:
  void Fill(int color, bool dotted) { canvas_.SetFill(dotted ? FillPattern::CloseDots : FillPattern::Solid, color); }

  // A dotted bar of the full length and over it a solid one to the rate.
  void RateBar(int slot, long double top, int color) {
    const auto rate = g_.Number(slot);
    if (!rate) {
      UndefinedBar(canvas_, colors_, kL, top, kL + kW, top + bar_);
      return;
    }
    Fill(color, true);
    ScaledBar(canvas_, kL, top, kL + kW, top + bar_);
    Fill(color, false);
    ScaledBar(canvas_, kL, top, kL + kW * *rate / 100, top + bar_);
  }

  void Rates(int row, long double y) {
    RateBar(StrataSlot(row, kStrataExposed), y, colors_.ChartMarkColor);
    RateBar(StrataSlot(row, kStrataUnexposed), y + bar_, colors_.ChartAltColor);
  }

  // Ratio 0 falls on kRx and a ratio equal to scale_ on the right end, 1450; with scale_ at 4, a
  // ratio of 2 lands at 1125.
  long double X(long double ratio) const { return kRx + kW * ratio / scale_; }

  // Value and limits are tested apart, so a ratio without limits still gets its dotted bar. The
  // limits go second, over the middle half of the row: with bar_ at 36 they cover 18 to 54 of 72.
  void Ratio(int value_slot, int lower_slot, int upper_slot, long double y) {
    if (auto ratio = g_.Number(value_slot)) {
      Fill(colors_.ChartAltColor, true);
      ScaledBar(canvas_, kRx, y, X(*ratio), y + 2 * bar_);
    }
    auto lower = g_.Number(lower_slot), upper = g_.Number(upper_slot);
    if (lower && upper) {
      Fill(colors_.ChartMarkColor, false);
      ScaledBar(canvas_, X(*lower), y + bar_ / 2, X(*upper), y + 3 * bar_ / 2);
    }
  }

  void Axes() {
    const long double bottom = kT + 110 + (k_ + 2) * pitch_;
    canvas_.SetColor(colors_.ChartLineColor);
    // Dotted is for the ratio 1 line alone; the style must return to solid before the two axes.
    canvas_.SetLine(LineStyle::Dotted, LineThickness::Normal);
    ScaledLine(canvas_, X(1), bottom, X(1), kT);
    canvas_.SetLine(LineStyle::Solid, LineThickness::Normal);
    ScaledLine(canvas_, kRx, bottom, kRx + kW, bottom);
    ScaledLine(canvas_, kRx, bottom, kRx, kT);
  }

  const GraphText& g_;
  Canvas& canvas_;
  const ChartColors colors_;
  int k_ = 2;
  long double bar_ = 36, pitch_ = 116;
  long double scale_ = 1;
};

}  // namespace

void DrawCohortStrataChart(const GraphText& graph, Canvas& canvas) {
  StrataChart(graph, canvas)
      .Draw(GetStr(kStratifiedCohortAnalysisKey), GetStr(kAttackRatesKey),
            GetStr(kMantelHaenszelKey) + " " + GetStr(kRelativeRiskKey));
}

void DrawPersonTimeStrataChart(const GraphText& graph, Canvas& canvas) {
  StrataChart(graph, canvas)
      .Draw(GetStr(kStratifiedPersonTimeAnalysisKey), GetStr(kIncidenceRatesKey), GetStr(kMantelHaenszelKey));
}
