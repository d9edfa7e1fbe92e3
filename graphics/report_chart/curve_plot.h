#pragma once
// A plot of curves and points on two numbered linear axes, in the report
// style: a trend's points with its fitted line, a distribution's density
// with a tail shaded and the statistic marked, a sample size against the
// effect. The axes span what is drawn unless given.

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

struct CurvePoint {
  double x = 0, y = 0;
};

struct CurveSeries {
  std::vector<CurvePoint> points;
  bool joined = true;  // a line through the points; else a dot at each
  int color = Blue;
};

// The area between the x axis's origin row (y = 0, or the axis's bottom)
// and the polyline through `top`, filled.
struct CurveShade {
  std::vector<CurvePoint> top;
  int color = LightBlue;
};

// An upright line at x across the plot, `label` written at its top.
struct CurveMarker {
  double x = 0;
  std::string label;
  int color = Red;
};

struct CurvePlot {
  std::vector<CurveShade> shades;
  std::vector<CurveSeries> series;
  std::vector<CurveMarker> markers;
  // Optional emphasised points (the value asked), drawn over everything
  // else with their label on the right.
  std::vector<std::pair<CurvePoint, std::string>> highlights;
  std::string xCaption, yCaption;
  std::optional<double> xLow, xHigh, yLow, yHigh;
  // The legend's entries, one per series in order (none when empty), top
  // right of the plot.
  std::vector<std::string> legend;

  void Draw(Canvas& canvas, const CanvasRect& area) const;
};
