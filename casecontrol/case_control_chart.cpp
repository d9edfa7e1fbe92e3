/*
 * Draws the charts of a case-control study, unmatched or matched, on a canvas from report values
 * held in numbered text slots. Both entry points build a short-lived chart object, whose
 * constructor picks the colours and sets the line colour, and then call its parts from top to
 * bottom. A slot is read as text for captions and as an optional number for geometry and choices.
 * The reading, vaccine or exposure, changes only wording.
 */
#include "casecontrol/case_control_chart.h"

#include <string>
#include <utility>
#include <vector>

#include "casecontrol/case_control_report.h"
#include "graphics/estimate_panel.h"
#include "graphics/graphics.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"
#include "ui/two_by_two_table.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kCaseControlStudyKey = 395;  // "Case-control study"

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
    ScaledText(canvas_, 100, 130, HorizontalAlign::Left, VerticalAlign::Bottom, GetStr(kProportionExposedKey));
    const std::string row = GetStr(reading_ == Reading::Vaccine ? kVaccinatedHead : kExposedHead);
    // Without a numeric scale the bars are drawn per 100, while the labels still print the slot's
    // own text.
    const long double k = g_.Number(kSlotScale).value_or(100);
    auto bar = [&](int slot, long double top, int color, const char* sign) {
      RateBar(canvas_, colors_, g_.Number(slot), k, top, color);
      ScaledText(canvas_, 1110, top + 25, HorizontalAlign::Left, VerticalAlign::Center,
                 row + "/" + GetStr(kIllKey) + sign + "= " + g_[slot] + "/" + g_[kSlotScale]);
    };
    bar(kSlotExposureCases, 150, colors_.ChartMarkColor, "+");
    bar(kSlotExposureControls, 220, colors_.ChartAltColor, "-");
  }

  // The slot's text is joined straight to the caption, so any separator must come with the
  // caption.
  void OddsRatio(const std::string& caption) {
    Panel(400, caption + g_[kSlotOddsRatio], kSlotOddsRatio, "", {{1, true, "1"}});
  }

  void Fraction() {
    const auto ratio = g_.Number(kSlotOddsRatio);
    // A vaccine ratio of 0.4 takes text 421 and an exposure ratio of 0.4 takes 516; exactly 1,
    // above 1 or no number takes 517.
    const int key = ratio && *ratio < 1 ? (reading_ == Reading::Vaccine ? 421 : 516) : 517;
    const auto value = g_.Number(kSlotFraction);
    Panel(645, GetStr(key) + g_[kSlotFraction] + (value ? "%" : ""), kSlotFraction, "%",
          {{0, false, "0"}, {100, false, "100%"}});
  }

 private:
  // The panel of the estimate in `slot`, its limits in the two slots after
  // it (graphics/estimate_panel.h).
  void Panel(long double top, std::string caption, int slot, const std::string& unit, std::vector<PanelMark> marks) {
    DrawEstimatePanel(canvas_, colors_,
                      {top, std::move(caption), g_.Number(slot), g_.Number(slot + 1), g_.Number(slot + 2),
                       g_[slot + 1] + unit, g_[slot + 2] + unit, std::move(marks)});
  }

  // Held by reference, as is the canvas, so both must outlive the chart.
  const GraphText& g_;
  const Reading reading_;
  Canvas& canvas_;
  const ChartColors colors_;
};

}  // namespace

void DrawCaseControlChart(const GraphText& graph, Reading reading, Canvas& canvas) {
  OddsChart chart(graph, reading, canvas);
  chart.Title(GetStr(kCaseControlStudyKey));
  chart.Exposure();
  chart.OddsRatio(GetStr(kOddsRatioKey) + ":");
  chart.Fraction();
}

// Parts have fixed heights, so without the exposure bars the panels stay at 400 and 645.
void DrawMatchedChart(const GraphText& graph, Reading reading, const std::string& title, Canvas& canvas) {
  OddsChart chart(graph, reading, canvas);
  chart.Title(title);
  chart.OddsRatio(GetStr(kOddsRatioKey));
  chart.Fraction();
}
