#include "casecontrol/vaccine_screening_chart.h"

#include <string>
#include <vector>

#include "casecontrol/vaccine_screening_report.h"
#include "graphics/graphics.h"
#include "platform/utf8.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kPercentVaccinatedPopulationPPVKey = 422;  // "% ~v~accinated in population (PPV)"
constexpr int kPercentVaccinatedAmongCasesKey = 423;     // "% vaccinated among cases (PCV)"

// The plot: 8 units per percent, PPV across from x = 550, PCV upwards from
// y = 900.
constexpr long double kLeft = 550, kBottom = 900, kUnit = 8;

// X(50) = 550 + 8 * 50 = 950, the middle of the plot; the right edge is X(100) = 1350.
long double X(long double percent) { return kLeft + kUnit * percent; }
// Subtracts because y grows downwards: Y(0) = 900 is the bottom and Y(100) = 100 the top.
long double Y(long double percent) { return kBottom - kUnit * percent; }

// The units differ as CasesVaccinated expects them: efficacy is a percentage, label_at a share
// from 0 to 1.
struct Curve {
  long double efficacy;
  long double label_at;  // the share vaccinated where its label sits
  HorizontalAlign h;
  VerticalAlign v;
};

}  // namespace

void DrawVaccineScreeningChart(const GraphText& g, Canvas& canvas) {
  const ChartColors colors = ChartColorsFor(canvas);
  canvas.SetColor(colors.ChartLineColor);
  ScaledText(canvas, 750, 20, HorizontalAlign::Left, VerticalAlign::Top, StripTilde(GetStr(kVaccineEfficacyKey)));
  // The caption of PPV under the axis's numbers; where no row of text is
  // left there (a terminal of 25 rows), above the plot.
  const int text = canvas.TextHeight("M");
  const bool room_under_axis = ScaleY(canvas, 950) + text <= canvas.MaxY() - text - 5;
  ScaledText(canvas, 950, room_under_axis ? 950 : 60, HorizontalAlign::Center, VerticalAlign::Top,
             StripTilde(GetStr(kPercentVaccinatedPopulationPPVKey)));
  // The vertical caption in two pieces, side by side, left of the axis's
  // numbers (which end at x = 490) and right of the PPV, PCV and VE texts.
  const std::string caption = StripTilde(GetStr(kPercentVaccinatedAmongCasesKey));
  const std::size_t cut = Utf8Offset(caption, 19);
  canvas.SetTextDirection(TextDirection::Vertical);
  ScaledText(canvas, 340, 500, HorizontalAlign::Center, VerticalAlign::Center, caption.substr(0, cut));
  ScaledText(canvas, 370, 500, HorizontalAlign::Center, VerticalAlign::Center, caption.substr(cut));
  canvas.SetTextDirection(TextDirection::Horizontal);

  ScaledRectangle(canvas, X(0), Y(100), X(100), Y(0));
  ScaledText(canvas, 510, 910, HorizontalAlign::Left, VerticalAlign::Top, "0");
  canvas.SetLine(LineStyle::Dotted, LineThickness::Normal);
  for (int i = 0; i <= 9; ++i) {
    ScaledLine(canvas, X(0), Y(100 - 10 * i), X(100), Y(100 - 10 * i));
    ScaledLine(canvas, X(10 * i), Y(0), X(10 * i), Y(100));
  }
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  // A short beep after the numbers of each axis, as each is written.
  for (int i = 1; i <= 10; ++i)
    ScaledText(canvas, X(10 * i), 910, HorizontalAlign::Center, VerticalAlign::Top, IntToStr(10 * i) + "%");
  canvas.Beep();
  for (int i = 0; i <= 9; ++i)
    ScaledText(canvas, 490, Y(100 - 10 * i), HorizontalAlign::Right, VerticalAlign::Center,
               IntToStr(100 - 10 * i) + "%");
  canvas.Beep();

  static const Curve curves[] = {
      {95, 0.8625L, HorizontalAlign::Left, VerticalAlign::Center},
      {90, 0.8125L, HorizontalAlign::Left, VerticalAlign::Center},
      {80, 0.75L, HorizontalAlign::Left, VerticalAlign::Center},
      {70, 0.725L, HorizontalAlign::Left, VerticalAlign::Center},
      {60, 0.6625L, HorizontalAlign::Left, VerticalAlign::Center},
      {50, 0.6375L, HorizontalAlign::Left, VerticalAlign::Top},
      {40, 0.6L, HorizontalAlign::Right, VerticalAlign::Bottom},
  };
  for (const Curve& c : curves) {
    canvas.SetColor(c.efficacy >= 90   ? colors.ChartFillColor
                    : c.efficacy >= 60 ? colors.ChartAltColor
                                       : colors.ChartMarkColor);
    canvas.SetLine(LineStyle::Solid, LineThickness::Thick);
    for (int i = 0; i < 100; ++i)
      ScaledLine(canvas, X(i), Y(100 * CasesVaccinated(i / 100.0L, c.efficacy)), X(i + 1),
                 Y(100 * CasesVaccinated((i + 1) / 100.0L, c.efficacy)));
    canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
    ScaledText(canvas, X(100 * c.label_at), Y(100 * CasesVaccinated(c.label_at, c.efficacy)), c.h, c.v,
               IntToStr(static_cast<int>(c.efficacy)) + "%");
  }

  canvas.SetColor(colors.ChartLineColor);
  const long double ppv = g.Number(kSlotPopulationVaccinated).value_or(0),
                    pcv = g.Number(kSlotCasesVaccinated).value_or(0);
  ScaledText(canvas, X(ppv), Y(pcv), HorizontalAlign::Center, VerticalAlign::Center, "*");
  const auto ve = g.Number(kSlotVaccineEfficacy);
  ScaledText(canvas, 50, 300, HorizontalAlign::Left, VerticalAlign::Top, "PPV =" + RealToStr(ppv, 7, 1) + "%");
  ScaledText(canvas, 50, 250, HorizontalAlign::Left, VerticalAlign::Top, "PCV =" + RealToStr(pcv, 7, 1) + "%");
  ScaledText(canvas, 50, 200, HorizontalAlign::Left, VerticalAlign::Top,
             "VE  =" + (ve ? RealToStr(*ve, 7, 1) + "%" : PadLeft(g[kSlotVaccineEfficacy], 7)));
}
