#include "cohort/cohort_chart.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cohort/cohort_report.h"
#include "graphics/estimate_panel.h"
#include "graphics/graphics.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"
#include "ui/two_by_two_table.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kCohortStudyTwoTwoKey = 393;      // "Cohort study, two-by-two table"
constexpr int kCohortStudyPersonTimeKey = 394;  // "Cohort study, person-time"
constexpr int kAttributableFractionKey = 517;   // "Attributable fraction "

// What tells the charts of the cohort table and of the person-time table
// apart: their titles, the ratio's caption and the rows' name.
struct ChartTexts {
  std::string title, subtitle, ratio_caption;
  std::string row;         // "Exp" or "Vac"
  int preventive_key = 0;  // the fraction's label below a ratio of 1
};

class CohortChart {
 public:
  CohortChart(const GraphText& g, ChartTexts texts, Canvas& canvas)
      : g_(g), texts_(std::move(texts)), canvas_(canvas), colors_(ChartColorsFor(canvas)) {}

  void Draw() {
    canvas_.SetColor(colors_.ChartLineColor);
    ScaledText(canvas_, 750, 10, HorizontalAlign::Center, VerticalAlign::Top, texts_.title);
    ScaledText(canvas_, 100, 80, HorizontalAlign::Left, VerticalAlign::Bottom, texts_.subtitle);
    AttackRates();
    RiskRatio();
    if (auto rr = g_.Number(1); rr && *rr > 1) RiskDifference();
    Fraction();
  }

 private:
  // Rates are per K: a bar of 1000 units is a rate of K per K.
  void AttackRates() {
    const long double k = g_.Number(10).value_or(100);
    auto rate = [&](int slot, long double top, int color, const char* sign) {
      RateBar(canvas_, colors_, g_.Number(slot), k, top, color);
      ScaledText(canvas_, 1110, top + 25, HorizontalAlign::Left, VerticalAlign::Center,
                 GetStr(kIllKey) + "+/" + texts_.row + sign + "= " + g_[slot] + "/" + g_[10]);
    };
    rate(7, 100, colors_.ChartMarkColor, "+");
    rate(8, 170, colors_.ChartAltColor, "-");
  }

  // The slot's text followed by `unit` ("%", "/100"); a value not computed
  // reads as it stands, without a unit.
  std::string WithUnit(int slot, const std::string& unit) const {
    return g_.Number(slot) ? g_[slot] + unit : g_[slot];
  }

  // The panel of the estimate in `value_slot` and its limits
  // (graphics/estimate_panel.h).
  void Panel(long double top, std::string caption, int value_slot, int lower_slot, int upper_slot,
             std::string lower_text, std::string upper_text, std::vector<PanelMark> marks) {
    DrawEstimatePanel(canvas_, colors_,
                      {top, std::move(caption), g_.Number(value_slot), g_.Number(lower_slot), g_.Number(upper_slot),
                       std::move(lower_text), std::move(upper_text), std::move(marks)});
  }

  void RiskRatio() { Panel(280, texts_.ratio_caption + g_[1], 1, 2, 3, g_[2], g_[3], {{1, true, "1"}}); }

  // Differences are per K, on a scale that holds 0.
  void RiskDifference() {
    const std::string per = "/" + g_[10];
    Panel(525, GetStr(kRiskDifferenceKey) + WithUnit(4, per), 4, 5, 6, WithUnit(5, per), WithUnit(6, per),
          {{0, false, "0"}});
  }

  void Fraction() {
    const auto rr = g_.Number(1);
    const std::string label = rr && *rr < 1 ? GetStr(texts_.preventive_key) : GetStr(kAttributableFractionKey);
    Panel(765, label + WithUnit(11, "%"), 11, 12, 13, WithUnit(12, "%"), WithUnit(13, "%"),
          {{0, false, "0"}, {100, false, "100%"}});
  }

  const GraphText& g_;
  const ChartTexts texts_;
  Canvas& canvas_;
  const ChartColors colors_;
};

}  // namespace

void DrawCohortChart(const GraphText& graph, char Mode, Canvas& canvas) {
  const bool ordinary = Mode == kOrdinaryMode;
  CohortChart(graph,
              {GetStr(kCohortStudyTwoTwoKey), GetStr(kAttackRatesKey), GetStr(kRelativeRiskKey) + ":",
               GetStr(ordinary ? kExposedHead : kVaccinatedHead), ordinary ? 516 : 421},
              canvas)
      .Draw();
}

void DrawPersonTimeChart(const GraphText& graph, Canvas& canvas) {
  CohortChart(graph,
              {GetStr(kCohortStudyPersonTimeKey), GetStr(kIncidenceRatesKey), GetStr(kRelativeRiskKey),
               GetStr(kExposedHead), 516},
              canvas)
      .Draw();
}
