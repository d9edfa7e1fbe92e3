/*
 * Draws the charts from the slot texts and numbers of a report, without computing any statistic
 * again. The public functions set the heads and choose the slots, and Panel turns three
 * consecutive slots into one estimate with its limits.
 */
#include "cohort/standard_chart.h"

#include <string>

#include "cohort/direct_standard_report.h"
#include "cohort/smr_lines.h"
#include "cohort/standard_texts.h"
#include "graphics/estimate_panel.h"
#include "graphics/graphics.h"
#include "ui/language_strings.h"

namespace {

// The panel of the estimate in `slot`, its limits in the two slots after it.
void Panel(Canvas& canvas, const ChartColors& colors, const GraphText& g, long double top, const std::string& caption,
           int slot, std::vector<PanelMark> marks) {
  // Every slot is handed over both as a number and as its text, so the labels carry the rounding
  // already chosen when the slot was filled.
  DrawEstimatePanel(canvas, colors,
                    {top, caption + g[slot], g.Number(slot), g.Number(slot + 1), g.Number(slot + 2), g[slot + 1],
                     g[slot + 2], std::move(marks)});
}

void Heads(Canvas& canvas, const ChartColors& colors, const std::string& title, const std::string& subtitle) {
  // ScaledText takes no colour, so it has to be set on the canvas before the two texts.
  canvas.SetColor(colors.ChartLineColor);
  ScaledText(canvas, 750, 10, HorizontalAlign::Center, VerticalAlign::Top, title);
  ScaledText(canvas, 100, 80, HorizontalAlign::Left, VerticalAlign::Bottom, subtitle);
}

void SmrPanels(const GraphText& g, Canvas& canvas, const std::string& title) {
  const ChartColors colors = ChartColorsFor(canvas);
  Heads(canvas, colors, title,
        "O = " + g[kSmrObserved] + ", E = " + g[kSmrExpected] + "   " + GetStr(kSmrSubtitle));
  // The mark at 1 is the ratio at which observed and expected counts agree. The three tops, 280,
  // 525 and 765, spread the panels down the plane.
  Panel(canvas, colors, g, 280, GetStr(kSmrExactLine) + ": ", kSmrExact, {{1, true, "1"}});
  Panel(canvas, colors, g, 525, GetStr(kSmrMidPLine) + ": ", kSmrMidP, {{1, true, "1"}});
  Panel(canvas, colors, g, 765, GetStr(kSmrByarLine) + ": ", kSmrByar, {{1, true, "1"}});
}

}  // namespace

void DrawSmrChart(const GraphText& graph, Canvas& canvas) { SmrPanels(graph, canvas, GetStr(kSmrTitle)); }

void DrawIndirectStandardChart(const GraphText& graph, Canvas& canvas) {
  SmrPanels(graph, canvas, GetStr(kIndirectTitle));
}

void DrawDirectStandardChart(const GraphText& g, Canvas& canvas) {
  const ChartColors colors = ChartColorsFor(canvas);
  Heads(canvas, colors, GetStr(kDirectTitle), GetStr(kDirectSubtitle) + " " + g[kDirectScale]);
  // A rate has no reference value, so its panel gets no mark; only the ratio below is marked at 1.
  Panel(canvas, colors, g, 280, GetStr(kGroupOne) + ": ", kDirectRate1, {});
  // The second group is optional. Without its rate there is no ratio either, so this one test
  // governs both lower panels.
  if (g.Number(kDirectRate2)) {
    Panel(canvas, colors, g, 525, GetStr(kGroupTwo) + ": ", kDirectRate2, {});
    Panel(canvas, colors, g, 765, GetStr(kRateRatioLine) + ": ", kDirectRatio, {{1, true, "1"}});
  }
}
