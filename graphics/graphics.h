#pragma once
// Charts are drawn on a Canvas in a virtual plane of 0..1500 across and
// 0..1000 down, whatever the canvas's pixel size, so one chart function
// draws the same picture on the terminal, into a PNG or SVG file and onto
// the recording canvas of the tests.
//
// A chart function draws only its own content: the chart screen and the
// file export first prepare the canvas with BeginChart (background, bottom
// bar, clipped viewport, chart colours), then call it.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/canvas/canvas.h"

inline constexpr long double kPlaneWidth = 1500.0L;
inline constexpr long double kPlaneHeight = 1000.0L;

// A chart's drawing on a canvas already prepared by BeginChart.
using ChartDrawing = std::function<void(Canvas&)>;

// The chart colour scheme. On colour canvases: text 1 (blue, for text on the
// cyan bottom bar), lines 15 (white), alternate 14 (yellow), mark 4 (red),
// fill 2 (green), bars 3 (cyan), background 1 (blue). On two-colour
// canvases text and fill are 0 and the others 1, on a background of 0.
// Charts call "colour A" ChartMarkColor, "colour B" ChartAltColor,
// "colour C" ChartFillColor, and write their texts in ChartLineColor.
struct ChartColors {
  int ChartTextColor = Blue;
  int ChartLineColor = White;
  int ChartAltColor = Yellow;
  int ChartMarkColor = Red;
  int ChartFillColor = Green;
  int ChartBarColor = Cyan;
  int Background = Blue;
};
ChartColors ChartColorsFor(const Canvas& canvas);

// Pixel column of virtual x and pixel row of virtual y: trunc(v * MaxX /
// 1500) and trunc(v * MaxY / 1000). ScaleX(1500) is the last column and
// ScaleY(1000) the last row; values outside the plane scale the same way.
int ScaleX(const Canvas& canvas, long double v);
int ScaleY(const Canvas& canvas, long double v);

// The chart screen's frame, drawn before every chart: clears the canvas to
// the chart background; a bar in ChartBarColor across the bottom, one text
// height (of "M") tall, holding `barText` centred in ChartTextColor; then
// the drawing colour ChartLineColor, solid fill in ChartBarColor, solid
// normal lines, horizontal text aligned left and top, and a clipped viewport
// from (0, 0) to the column before x = 1500 and down to 5 pixels above the
// bar (a quarter of a text height where text is under 8 pixels high). The viewport origin stays at (0, 0), so ScaleX and ScaleY still give
// its coordinates.
void BeginChart(Canvas& canvas, std::string_view barText);

// The width of `text` written on `canvas`, in virtual units.
long double ScaledTextWidth(const Canvas& canvas, std::string_view text);

// Shapes in virtual units, drawn in the canvas's state.
void ScaledBar(Canvas& canvas, long double x1, long double y1, long double x2, long double y2);
void ScaledLine(Canvas& canvas, long double x1, long double y1, long double x2, long double y2);
void ScaledRectangle(Canvas& canvas, long double x1, long double y1, long double x2, long double y2);
void ScaledText(Canvas& canvas, long double x, long double y, std::string_view text);
// Sets the text alignment and writes `text` at (x, y).
void ScaledText(Canvas& canvas, long double x, long double y, HorizontalAlign h, VerticalAlign v,
                std::string_view text);

// Where a bar would show a value that could not be computed (a rate of no
// one): no bar, and "undefined" in the language in force centred in the box
// from (x1, y1) to (x2, y2), in ChartLineColor.
void UndefinedBar(Canvas& canvas, const ChartColors& colors, long double x1, long double y1, long double x2,
                  long double y2);
// A rate per `scale` as a bar 50 high from (100, top), 1000 units long for a
// rate of `scale` per `scale`: solid in `color` up to the rate, dotted after
// it; an undefined rate (no value) is an UndefinedBar over the same box.
void RateBar(Canvas& canvas, const ChartColors& colors, std::optional<long double> rate, long double scale,
             long double top, int color);

// The placeholder of a chart that does not exist yet: a bar from (100, 100)
// to (1300, 800) in ChartBarColor and "Option not yet implemented..." centred
// at (750, 500).
void ShowNotImplemented(Canvas& canvas);

// Fills the quadrilateral through the four points (virtual units) with
// `pattern` in `color`; the drawing colour and outline are untouched.
void FillQuad(Canvas& canvas, long double x1, long double y1, long double x2, long double y2,
              long double x3, long double y3, long double x4, long double y4, FillPattern pattern,
              int color);

// The 3-D bar chart of a table of counts: a box of back wall, left wall and
// dotted floor, and one bar per cell standing on the floor, row 0 at the
// back, column c in colour c + 9 with pattern c + 1 on its front face.
// `counts` holds rows x cols values row by row; 1 <= rows, cols <= 6.
// `maxCount` is the count that reaches the full height of 600 units; a
// maxCount below 1 is taken as 1 and negative counts draw no bar.
void Bars3D(Canvas& canvas, std::span<const std::int32_t> counts, int rows, int cols,
            std::int32_t maxCount);
