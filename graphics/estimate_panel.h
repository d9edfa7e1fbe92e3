#pragma once
// The panels of the two-by-two charts (cohort, person-time, case-control,
// matched): an estimate with its confidence limits on a horizontal scale
// from x = 100 to x = 1100, with the reference lines of its reading (1 for
// a ratio, 0 for a difference or a fraction, 100% for a fraction).
//
// The scale always holds 0, the reference values and the limits, so an
// interval that crosses 0 or 1 is drawn across that line and a negative
// value or limit lies left of 0. From the caption's baseline `top` down,
// each part has its own band; for the tops the charts use (280, 525 and 765
// for the cohort tables, 400 and 645 for the case-control ones) each band
// is a text row of its own on an 80 x 25 terminal, so that no text is drawn
// over a bar or a line:
//   top        the caption, left-aligned at the axis;
//   top + 22   the limits' texts, above the ends of the interval;
//   top + 55   the estimate, a dotted bar in ChartAltColor from 0 to the
//              value, 65 units high, with the interval over it, a solid
//              bar in ChartMarkColor from top + 70 to top + 105, and a
//              line at the value;
//   top + 130  the horizontal axis, the vertical one at x = 100 from the
//              bars' top, and the reference lines from the axis up to the
//              bars' top;
//   top + 150  the reference values' texts, under their lines.

#include <optional>
#include <string>
#include <vector>

#include "graphics/graphics.h"

// A reference line and the text under it.
struct PanelMark {
  long double value;
  bool dotted;
  std::string label;
};

struct EstimatePanel {
  long double top = 0;  // the caption's baseline
  std::string caption;
  // Each drawn only when given: the estimate's bar, the interval's bar
  // and texts (both limits needed).
  std::optional<long double> value, lower, upper;
  std::string lowerText, upperText;
  std::vector<PanelMark> marks;
};

// The panel's scale: x(low) = 100 and x(high) = 1100, where low is the
// least and high the largest of 0, the marks, the value and the limits
// (high above low).
struct EstimateScale {
  long double low = 0, high = 1;
  explicit EstimateScale(const EstimatePanel& panel);
  long double X(long double v) const { return 100 + 1000 * (v - low) / (high - low); }
};

void DrawEstimatePanel(Canvas& canvas, const ChartColors& colors, const EstimatePanel& panel);
