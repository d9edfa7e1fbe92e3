#include "casecontrol/case_control_chart.h"

#include "casecontrol/case_control_report.h"
#include "graphics/graphics.h"
#include "ui/language_strings.h"

namespace {

// One panel's horizontal scale: x(v) = 100 + 1000 v / span.
struct Axis {
  long double span;
  long double X(long double v) const { return 100 + 1000 * v / span; }
};

class OddsChart {
 public:
  OddsChart(const GraphText& g, Reading reading, Canvas& canvas)
      : g_(g), reading_(reading), canvas_(canvas), colors_(ChartColorsFor(canvas)) {
    canvas_.SetColor(colors_.ChartLineColor);
  }

  void Title(const std::string& title) {
    ScaledText(canvas_, 750, 10, HorizontalAlign::Center, VerticalAlign::Top, title);
  }

  // The proportions exposed among cases and controls, per K: a bar of 1000
  // units is K per K.
  void Exposure() {
    ScaledText(canvas_, 100, 130, HorizontalAlign::Left, VerticalAlign::Bottom, GetStr(520));
    const std::string row = reading_ == Reading::Vaccine ? "Vac" : "Exp";
    const long double k = g_.Number(kSlotScale).value_or(100);
    auto bar = [&](int slot, long double top, int color, const char* sign) {
      const long double x = 100 + 1000 * g_.Number(slot).value_or(0) / k;
      Fill(color, false);
      ScaledBar(canvas_, 100, top, x, top + 50);
      Fill(color, true);
      ScaledBar(canvas_, x, top, 1100, top + 50);
      ScaledText(canvas_, 1110, top + 25, HorizontalAlign::Left, VerticalAlign::Center,
                 row + "/" + GetStr(457) + sign + "= " + g_[slot] + "/" + g_[kSlotScale]);
    };
    bar(kSlotExposureCases, 150, colors_.ChartMarkColor, "+");
    bar(kSlotExposureControls, 220, colors_.ChartAltColor, "-");
  }

  void OddsRatio(const std::string& caption) {
    ScaledText(canvas_, 100, 380, HorizontalAlign::Left, VerticalAlign::Bottom, caption + g_[kSlotOddsRatio]);
    const auto upper = g_.Number(kSlotOddsRatioUpper);
    const Axis axis{upper && *upper > 1 ? *upper : 1};
    EstimateBars(axis, 400, kSlotOddsRatio, "");
    Axes(axis, 380, 550, 1, true, "1");
  }

  void Fraction() {
    const auto ratio = g_.Number(kSlotOddsRatio);
    const int key = ratio && *ratio < 1 ? (reading_ == Reading::Vaccine ? 421 : 516) : 517;
    const auto value = g_.Number(kSlotFraction);
    ScaledText(canvas_, 100, 660, HorizontalAlign::Left, VerticalAlign::Bottom,
               GetStr(key) + g_[kSlotFraction] + (value ? "%" : ""));
    const auto upper = g_.Number(kSlotFractionUpper);
    const Axis axis{upper && *upper > 100 ? *upper : 100};
    EstimateBars(axis, 680, kSlotFraction, "%");
    Axes(axis, 660, 830, 100, false, "100%");
  }

 private:
  void Fill(int color, bool dotted) { canvas_.SetFill(dotted ? FillPattern::CloseDots : FillPattern::Solid, color); }

  // A dotted bar from the axis to the estimate, 100 units high from `top`,
  // and a solid one between its limits, each drawn when its texts are
  // numbers; the limits are written at the solid bar's two ends.
  void EstimateBars(const Axis& axis, long double top, int slot, const std::string& unit) {
    if (auto v = g_.Number(slot)) {
      Fill(colors_.ChartAltColor, true);
      ScaledBar(canvas_, 100, top, axis.X(*v), top + 100);
    }
    const auto lower = g_.Number(slot + 1), upper = g_.Number(slot + 2);
    if (!lower || !upper) return;
    Fill(colors_.ChartMarkColor, false);
    ScaledBar(canvas_, axis.X(*lower), top + 25, axis.X(*upper), top + 75);
    // A lower limit left of the plane keeps its label in sight at the left edge.
    const long double lower_x = axis.X(*lower);
    ScaledText(canvas_, lower_x < 0 ? 0 : lower_x, top, lower_x < 0 ? HorizontalAlign::Left : HorizontalAlign::Right,
               VerticalAlign::Bottom, g_[slot + 1] + unit);
    ScaledText(canvas_, axis.X(*upper), top, HorizontalAlign::Left, VerticalAlign::Bottom, g_[slot + 2] + unit);
  }

  // The panel's axes and its reference line at `mark`, labelled below.
  void Axes(const Axis& axis, long double top, long double bottom, long double mark, bool dotted_mark,
            const char* label) {
    canvas_.SetLine(LineStyle::Solid, LineThickness::Normal);
    ScaledLine(canvas_, 100, top, 100, bottom);
    ScaledLine(canvas_, 100, bottom, 1100, bottom);
    canvas_.SetLine(dotted_mark ? LineStyle::Dotted : LineStyle::Solid, LineThickness::Normal);
    ScaledLine(canvas_, axis.X(mark), bottom, axis.X(mark), top);
    canvas_.SetLine(LineStyle::Solid, LineThickness::Normal);
    ScaledText(canvas_, axis.X(mark), bottom + 5, HorizontalAlign::Center, VerticalAlign::Top, label);
  }

  const GraphText& g_;
  const Reading reading_;
  Canvas& canvas_;
  const ChartColors colors_;
};

}  // namespace

void DrawCaseControlChart(const GraphText& graph, Reading reading, Canvas& canvas) {
  OddsChart chart(graph, reading, canvas);
  chart.Title(GetStr(395));
  chart.Exposure();
  chart.OddsRatio(GetStr(519) + ":");
  chart.Fraction();
}

void DrawMatchedChart(const GraphText& graph, Reading reading, const std::string& title, Canvas& canvas) {
  OddsChart chart(graph, reading, canvas);
  chart.Title(title);
  chart.OddsRatio(GetStr(519));
  chart.Fraction();
}
