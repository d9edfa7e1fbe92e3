#pragma once
// The panels of the two-by-two charts (cohort, person-time, case-control,
// matched): an estimate with its confidence limits on a horizontal scale
// that starts at an axis at x = 100 and puts `span` at x = 1100, with a
// reference line (the null value, or the largest possible difference).

#include <optional>
#include <string>
#include <string_view>

#include "graphics/graphics.h"

// x(v) = 100 + 1000 v / span, in virtual units.
struct EstimateScale {
  long double span;
  long double X(long double v) const { return 100 + 1000 * v / span; }
};

// From `top` down: a dotted bar in ChartAltColor from the axis to the
// estimate, 100 units high; a solid bar in ChartMarkColor between the
// limits, from top + 25 to `limitBottom`, starting at the axis when the
// lower limit lies left of it; the limits' texts above the bar's two ends
// (a lower limit left of the axis written beside the axis, inside the
// panel); and a line in the drawing colour marking the estimate over both
// bars, so that it stays in sight where they overlap. The estimate, or
// the limits, are drawn only when given.
void EstimateBars(Canvas& canvas, const ChartColors& colors, const EstimateScale& scale, long double top,
                  long double limitBottom, std::optional<long double> value, std::optional<long double> lower,
                  std::optional<long double> upper, const std::string& lowerText, const std::string& upperText);

// The panel's axes: a vertical one at x = 100 from `top` to `bottom`, a
// horizontal one along `bottom`, and the reference line at `mark` (dotted
// when asked), `label` centred below it.
void EstimateAxes(Canvas& canvas, const EstimateScale& scale, long double top, long double bottom, long double mark,
                  bool dottedMark, std::string_view label);
