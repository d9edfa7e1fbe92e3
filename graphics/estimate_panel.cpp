/*
 * Draws the pieces of a panel that shows an estimate with its limits. Both functions turn values
 * into virtual x through the same EstimateScale, so bars and reference line agree only when the
 * caller passes both the same span. Each sets the fill, line style or text alignment it needs, and
 * shapes are painted in call order, later ones over earlier ones.
 */
#include "graphics/estimate_panel.h"

#include <algorithm>

void EstimateBars(Canvas& canvas, const ChartColors& colors, const EstimateScale& scale, long double top,
                  long double limitBottom, std::optional<long double> value, std::optional<long double> lower,
                  std::optional<long double> upper, const std::string& lowerText, const std::string& upperText) {
  if (value) {
    canvas.SetFill(FillPattern::CloseDots, colors.ChartAltColor);
    ScaledBar(canvas, 100, top, scale.X(*value), top + 100);
  }
  if (lower && upper) {
    // With a span of 5, a lower limit of 0.5 gives x = 200 and its text ends there, growing left,
    // away from the upper limit's text. A limit of -0.5 gives x = 0, so the bar starts at 100
    // instead.
    const long double from = scale.X(*lower);
    canvas.SetFill(FillPattern::Solid, colors.ChartMarkColor);
    ScaledBar(canvas, std::max(from, 100.0L), top + 25, scale.X(*upper), limitBottom);
    if (from < 100)
      ScaledText(canvas, 100, top, HorizontalAlign::Left, VerticalAlign::Bottom, lowerText);
    else
      ScaledText(canvas, from, top, HorizontalAlign::Right, VerticalAlign::Bottom, lowerText);
    ScaledText(canvas, scale.X(*upper), top, HorizontalAlign::Left, VerticalAlign::Bottom, upperText);
  }
  if (value) ScaledLine(canvas, scale.X(*value), top, scale.X(*value), top + 100);
}

void EstimateAxes(Canvas& canvas, const EstimateScale& scale, long double top, long double bottom, long double mark,
                  bool dottedMark, std::string_view label) {
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  ScaledLine(canvas, 100, top, 100, bottom);
  ScaledLine(canvas, 100, bottom, 1100, bottom);
  canvas.SetLine(dottedMark ? LineStyle::Dotted : LineStyle::Solid, LineThickness::Normal);
  ScaledLine(canvas, scale.X(mark), bottom, scale.X(mark), top);
  // Back to solid before returning, so that a dotted mark does not carry over into lines the
  // caller draws next.
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  ScaledText(canvas, scale.X(mark), bottom + 5, HorizontalAlign::Center, VerticalAlign::Top, label);
}
