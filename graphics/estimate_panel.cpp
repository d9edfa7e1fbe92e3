#include "graphics/estimate_panel.h"

#include <algorithm>

namespace {

// The bands of a panel below its caption's baseline (see the header).
constexpr long double kLimitsText = 22, kBarTop = 55, kIntervalTop = 70, kIntervalBottom = 105, kBarBottom = 120,
                      kLineTop = 45, kAxis = 130, kMarkText = 150;
constexpr long double kLeft = 100, kRight = 1100;

}  // namespace

EstimateScale::EstimateScale(const EstimatePanel& panel) {
  low = high = 0;
  auto take = [&](long double v) {
    low = std::min(low, v);
    high = std::max(high, v);
  };
  for (const PanelMark& mark : panel.marks) take(mark.value);
  if (panel.value) take(*panel.value);
  if (panel.lower && panel.upper) {
    take(*panel.lower);
    take(*panel.upper);
  }
  if (high <= low) high = low + 1;
}

void DrawEstimatePanel(Canvas& canvas, const ChartColors& colors, const EstimatePanel& panel) {
  const EstimateScale scale(panel);
  const long double top = panel.top;
  canvas.SetColor(colors.ChartLineColor);
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  ScaledText(canvas, kLeft, top, HorizontalAlign::Left, VerticalAlign::Bottom, panel.caption);

  if (panel.value) {
    canvas.SetFill(FillPattern::CloseDots, colors.ChartAltColor);
    ScaledBar(canvas, scale.X(0), top + kBarTop, scale.X(*panel.value), top + kBarBottom);
  }
  if (panel.lower && panel.upper) {
    const long double from = scale.X(*panel.lower), to = scale.X(*panel.upper);
    canvas.SetFill(FillPattern::Solid, colors.ChartMarkColor);
    ScaledBar(canvas, from, top + kIntervalTop, to, top + kIntervalBottom);
    // The lower limit's text ends at its limit, or starts there when it
    // would run off the plane's left edge (a limit at the scale's left end);
    // the upper one starts at its limit.
    const bool fitsLeft = from - ScaledTextWidth(canvas, panel.lowerText) >= 0;
    ScaledText(canvas, from, top + kLimitsText, fitsLeft ? HorizontalAlign::Right : HorizontalAlign::Left,
               VerticalAlign::Bottom, panel.lowerText);
    ScaledText(canvas, to, top + kLimitsText, HorizontalAlign::Left, VerticalAlign::Bottom, panel.upperText);
  }
  if (panel.value) ScaledLine(canvas, scale.X(*panel.value), top + kBarTop, scale.X(*panel.value), top + kBarBottom);

  ScaledLine(canvas, kLeft, top + kLineTop, kLeft, top + kAxis);
  ScaledLine(canvas, kLeft, top + kAxis, kRight, top + kAxis);
  for (const PanelMark& mark : panel.marks) {
    const long double x = scale.X(mark.value);
    // A mark at the scale's left end is the vertical axis itself.
    if (x > kLeft) {
      canvas.SetLine(mark.dotted ? LineStyle::Dotted : LineStyle::Solid, LineThickness::Normal);
      ScaledLine(canvas, x, top + kAxis, x, top + kLineTop);
      canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
    }
    ScaledText(canvas, x, top + kMarkText, HorizontalAlign::Center, VerticalAlign::Top, mark.label);
  }
}
