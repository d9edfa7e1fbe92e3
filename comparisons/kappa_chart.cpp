/*
 * Draws the two agreements and up to three kappas from the graph texts that KappaReport left in
 * its slots. Draw lays the chart out from top to bottom; Agreement and Estimate each draw one row
 * at a given height, and X turns a value into a position on the scale in use. A slot without a
 * number marks something that was not computed, and each row decides for itself what to show then.
 */
#include "comparisons/kappa_chart.h"

#include "comparisons/kappa_report.h"
#include "graphics/graphics.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kAgreementBetweenTwoObserversKey = 548;  // "Agreement between two observers (kappa)"
constexpr int kLinearWeightsKey = 959;                 // "Linear weights"
constexpr int kQuadraticWeightsKey = 960;              // "Quadratic weights"

// Both scales run from x = 500 to 1300.
constexpr long double kLeft = 500, kRight = 1300;
// The ticks' texts stand this far below their scale's line: on a terminal
// they take the row under it, not the line's own row.
constexpr long double kTickText = 30;

class KappaChart {
 public:
  KappaChart(const GraphText& g, Canvas& canvas) : g_(g), canvas_(canvas), colors_(ChartColorsFor(canvas)) {}

  void Draw() {
    canvas_.SetColor(colors_.ChartLineColor);
    ScaledText(canvas_, 750, 10, HorizontalAlign::Center, VerticalAlign::Top, GetStr(kAgreementBetweenTwoObserversKey));
    // KappaReport clears the texts first and fills this slot only once kappa has been computed, so
    // an empty one means that there is nothing to plot.
    if (!g_.Number(kKappaObservedSlot)) return;
    Agreement(150, kKappaObservedSlot, GetStr(kObservedAgreementKey), colors_.ChartMarkColor);
    Agreement(230, kKappaExpectedSlot, GetStr(kExpectedAgreementKey), colors_.ChartAltColor);
    Scale(300, 0, 1, {"0", "0.5", "1"});
    Estimate(450, kKappaValueSlot, GetStr(kKappaKey));
    Estimate(550, kKappaLinearSlot, GetStr(kLinearWeightsKey));
    Estimate(650, kKappaQuadraticSlot, GetStr(kQuadraticWeightsKey));
    Scale(730, -1, 1, {"-1", "0", "1"});
    canvas_.SetLine(LineStyle::Dotted, LineThickness::Normal);
    // The dotted line marks kappa = 0, no agreement beyond chance, at x = 900 through the three
    // estimate rows. The line style is set back to solid afterwards, as it stays on the canvas.
    ScaledLine(canvas_, X(0, -1, 1), 400, X(0, -1, 1), 730);
    canvas_.SetLine(LineStyle::Solid, LineThickness::Normal);
  }

 private:
  static long double X(long double v, long double from, long double to) {
    // Linear from kLeft to kRight: 0.5 lies at 900 on the scale of 0 to 1, but at 1100 on that of
    // -1 to 1. A row must therefore use the same limits as the scale drawn beneath it.
    return kLeft + (kRight - kLeft) * (v - from) / (to - from);
  }

  void Label(long double y, const std::string& label, int slot) {
    canvas_.SetColor(colors_.ChartLineColor);
    ScaledText(canvas_, 100, y, HorizontalAlign::Left, VerticalAlign::Center, label);
    // The slot's text is printed as it stands, so the figure keeps the rounding the report gave
    // it.
    ScaledText(canvas_, kRight + 20, y, HorizontalAlign::Left, VerticalAlign::Center, g_[slot]);
  }

  void Agreement(long double y, int slot, const std::string& label, int color) {
    if (const auto share = g_.Number(slot)) {
      canvas_.SetFill(FillPattern::Solid, color);
      ScaledBar(canvas_, kLeft, y - 20, X(*share, 0, 1), y + 20);
    } else {
      // Without a number the row keeps its label and gets a bar across the full scale in place of
      // a share.
      UndefinedBar(canvas_, colors_, kLeft, y - 20, kRight, y + 20);
    }
    Label(y, label, slot);
  }

  // The interval as a bar between its limits, the estimate as a mark.
  void Estimate(long double y, int slot, const std::string& label) {
    // Relies on the order of KappaSlot, where each estimate is followed by its lower and then its
    // upper limit, as 6, 7 and 8 for the linear weights.
    const auto value = g_.Number(slot), lower = g_.Number(slot + 1), upper = g_.Number(slot + 2);
    // Leaves the whole row out, label included. This is the case for both weighted kappas when
    // there are only two categories.
    if (!value) return;
    if (lower && upper) {
      canvas_.SetFill(FillPattern::CloseDots, colors_.ChartMarkColor);
      ScaledBar(canvas_, X(*lower, -1, 1), y - 20, X(*upper, -1, 1), y + 20);
    }
    canvas_.SetFill(FillPattern::Solid, colors_.ChartAltColor);
    // Drawn after the interval, and taller (60 against 40), so that the mark stays visible on top
    // of it.
    ScaledBar(canvas_, X(*value, -1, 1) - 8, y - 30, X(*value, -1, 1) + 8, y + 30);
    Label(y, label, slot);
  }

  void Scale(long double y, long double from, long double to, std::initializer_list<const char*> ticks) {
    canvas_.SetColor(colors_.ChartLineColor);
    ScaledLine(canvas_, kLeft, y, kRight, y);
    long double at = from;
    // Spreads the ticks evenly with one at each end, so at least two are needed; one alone would
    // divide by zero. Three ticks from -1 to 1 give a step of 1.
    const long double step = (to - from) / static_cast<long double>(ticks.size() - 1);
    for (const char* tick : ticks) {
      ScaledLine(canvas_, X(at, from, to), y, X(at, from, to), y + 10);
      ScaledText(canvas_, X(at, from, to), y + kTickText, HorizontalAlign::Center, VerticalAlign::Top, tick);
      at += step;
    }
  }

  // Only references are held, so the graph texts and the canvas must outlive the object.
  // DrawKappaChart keeps to this by using a temporary for a single Draw.
  const GraphText& g_;
  Canvas& canvas_;
  const ChartColors colors_;
};

}  // namespace

void DrawKappaChart(const GraphText& graph, Canvas& canvas) { KappaChart(graph, canvas).Draw(); }
