#include "comparisons/capture_chart.h"

#include <algorithm>
#include <string>

#include "comparisons/capture_report.h"
#include "graphics/graphics.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kCaptureRecaptureTwoSourcesKey = 557;  // "Capture-recapture, two sources"
constexpr int kEstimatedTotalKey = 637;              // "Estimated total"

// Estimates across from x = 250 (0) to 1000, their texts after it; one row
// per stratum and one for the pooled strata, from y = 130 down to 750 at
// most, so that the axis and its texts stay above y = 880, past which an
// 80 x 25 terminal has no whole row left above the bottom bar.
constexpr long double kLeft = 250, kRight = 1000, kFirstRow = 130, kLastRow = 750;

}  // namespace

void DrawCaptureChart(const GraphText& g, Canvas& canvas) {
  const ChartColors colors = ChartColorsFor(canvas);
  canvas.SetColor(colors.ChartLineColor);
  ScaledText(canvas, 750, 10, HorizontalAlign::Center, VerticalAlign::Top, GetStr(kCaptureRecaptureTwoSourcesKey));
  const auto strata = g.Number(kCaptureStrataSlot);
  if (!strata || !g.Number(kCapturePooledUpperSlot)) return;
  const int n = static_cast<int>(*strata);

  long double top = 1;
  for (int i = 0; i <= n; ++i) {
    const int slot = i < n ? kCaptureFirstStratumSlot + 3 * i : kCapturePooledSlot;
    top = std::max(top, g.Number(slot + 2).value_or(0));
  }
  auto x = [&](long double v) { return kLeft + (kRight - kLeft) * v / top; };
  const long double gap = std::min<long double>(100, (kLastRow - kFirstRow) / n);

  long double y = kFirstRow;
  for (int i = 0; i <= n; ++i, y += gap) {
    const bool pooled = i == n;
    const int slot = pooled ? kCapturePooledSlot : kCaptureFirstStratumSlot + 3 * i;
    const auto value = g.Number(slot), lower = g.Number(slot + 1), upper = g.Number(slot + 2);
    canvas.SetColor(colors.ChartLineColor);
    ScaledText(canvas, 100, y, HorizontalAlign::Left, VerticalAlign::Center,
               pooled ? std::string("Total") : "# " + std::to_string(i + 1));
    if (!value || !lower || !upper) continue;
    canvas.SetFill(pooled ? FillPattern::Solid : FillPattern::CloseDots,
                   pooled ? colors.ChartFillColor : colors.ChartMarkColor);
    ScaledBar(canvas, x(*lower), y - 15, x(*upper), y + 15);
    canvas.SetFill(FillPattern::Solid, colors.ChartAltColor);
    ScaledBar(canvas, x(*value) - 8, y - 25, x(*value) + 8, y + 25);
    canvas.SetColor(colors.ChartLineColor);
    ScaledText(canvas, kRight + 20, y, HorizontalAlign::Left, VerticalAlign::Center,
               g[slot] + " (" + g[slot + 1] + "-" + g[slot + 2] + ")");
  }
  const long double axis = y - gap + 50;
  ScaledLine(canvas, kLeft, axis, kRight, axis);
  ScaledText(canvas, kLeft, axis + 10, HorizontalAlign::Center, VerticalAlign::Top, "0");
  ScaledText(canvas, kRight, axis + 10, HorizontalAlign::Center, VerticalAlign::Top, RealToStr(top, 1, 0));
  ScaledText(canvas, 750, axis + 60, HorizontalAlign::Center, VerticalAlign::Top, GetStr(kEstimatedTotalKey));
}
