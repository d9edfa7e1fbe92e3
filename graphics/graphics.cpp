/*
 * Turns chart coordinates on the virtual plane into pixels and draws the shapes that charts are
 * built from. The Scaled functions pass their coordinates through ScaleX and ScaleY and leave the
 * drawing to the canvas. Colour, fill and text alignment live in the canvas, so a setting made by
 * one helper stays in force for the next call. BeginChart therefore has to run before a chart's
 * own drawing, since it sets that state and the viewport. RateBar and Bars3D compose larger
 * figures from the same helpers.
 */
#include "graphics/graphics.h"

#include <algorithm>
#include <cmath>

#include "ui/language_strings.h"

namespace {

// "undefined", said where the bar of a value that could not be computed
// would be.
constexpr int kUndefinedKey = 2731;

// Pixel coordinates stay well inside int even for wild values.
int ToPixel(long double v) {
  // A NaN would pass through the clamp unchanged, and converting it to int is undefined, so it
  // becomes column or row 0.
  if (std::isnan(v)) return 0;
  // Truncation goes toward zero, so 12.9 gives 12 and -0.5 gives 0. The limit of 1e9 lies below
  // the largest 32-bit int, which leaves room for small offsets added later; infinities end at the
  // limit too.
  return static_cast<int>(std::clamp(std::trunc(v), -1.0e9L, 1.0e9L));
}

// Rounds halves to the even neighbour.
long double RoundEven(long double v) { return std::nearbyint(v); }

}  // namespace

// The values for two colours are given by position, so they must follow the field order of
// ChartColors: text, line, alternate, mark, fill, bar, background. The empty braces take the
// defaults declared there.
ChartColors ChartColorsFor(const Canvas& canvas) {
  if (canvas.ColorCount() <= 2) return {0, 1, 1, 1, 0, 1, 0};
  return {};
}

// With MaxX 639, x = 750 gives 750 * 639 / 1500 = 319.5, hence column 319.
int ScaleX(const Canvas& canvas, long double v) { return ToPixel(v * canvas.MaxX() / kPlaneWidth); }

int ScaleY(const Canvas& canvas, long double v) { return ToPixel(v * canvas.MaxY() / kPlaneHeight); }

// The inverse of ScaleX without the truncation: 64 pixels at MaxX 639 are about 150.2 units. A
// canvas one column wide has MaxX 0, which would divide by zero, so the width is then 0.
long double ScaledTextWidth(const Canvas& canvas, std::string_view text) {
  return canvas.MaxX() > 0 ? canvas.TextWidth(text) * kPlaneWidth / canvas.MaxX() : 0;
}

// The bar and its text are drawn first and the viewport is set last, because the clipping would
// otherwise cut off the bottom bar.
void BeginChart(Canvas& canvas, std::string_view barText) {
  const ChartColors colors = ChartColorsFor(canvas);
  canvas.SetBackground(colors.Background);
  canvas.Clear();
  canvas.SetLine(LineStyle::Solid, LineThickness::Normal);
  canvas.SetTextDirection(TextDirection::Horizontal);

  const int textHeight = canvas.TextHeight("M");
  const int right = ScaleX(canvas, kPlaneWidth);
  const int bottom = ScaleY(canvas, kPlaneHeight);
  canvas.SetColor(colors.ChartBarColor);
  canvas.SetFill(FillPattern::Solid, colors.ChartBarColor);
  // The + 1 makes the bar exactly one text height: with bottom 479 and height 16 it covers rows
  // 464 to 479.
  canvas.Bar(0, bottom - textHeight + 1, right, bottom);
  canvas.SetColor(colors.ChartTextColor);
  canvas.SetTextAlign(HorizontalAlign::Center, VerticalAlign::Bottom);
  canvas.Text(ScaleX(canvas, kPlaneWidth / 2), bottom, barText);

  canvas.SetColor(colors.ChartLineColor);
  canvas.SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
  // The plot ends 5 pixels above the bar; on a canvas whose text is only a
  // few pixels high (a terminal's cells) 5 pixels are more than a row of
  // text, so the gap is a quarter of the text's height there.
  const int gap = textHeight < 8 ? textHeight / 4 : 5;
  // With bottom 479, height 16 and gap 5 the last plot row is 458, leaving rows 459 to 463 free
  // above the bar.
  canvas.SetViewport(0, 0, right - 1, bottom - textHeight - gap, true);
}

void ScaledBar(Canvas& canvas, long double x1, long double y1, long double x2, long double y2) {
  canvas.Bar(ScaleX(canvas, x1), ScaleY(canvas, y1), ScaleX(canvas, x2), ScaleY(canvas, y2));
}

void ScaledLine(Canvas& canvas, long double x1, long double y1, long double x2, long double y2) {
  canvas.Line(ScaleX(canvas, x1), ScaleY(canvas, y1), ScaleX(canvas, x2), ScaleY(canvas, y2));
}

void ScaledRectangle(Canvas& canvas, long double x1, long double y1, long double x2, long double y2) {
  canvas.Rectangle(ScaleX(canvas, x1), ScaleY(canvas, y1), ScaleX(canvas, x2), ScaleY(canvas, y2));
}

void ScaledText(Canvas& canvas, long double x, long double y, std::string_view text) {
  canvas.Text(ScaleX(canvas, x), ScaleY(canvas, y), text);
}

// The alignment stays set afterwards, so a later call of the overload without alignment inherits
// it.
void ScaledText(Canvas& canvas, long double x, long double y, HorizontalAlign h, VerticalAlign v,
                std::string_view text) {
  canvas.SetTextAlign(h, v);
  ScaledText(canvas, x, y, text);
}

void UndefinedBar(Canvas& canvas, const ChartColors& colors, long double x1, long double y1, long double x2,
                  long double y2) {
  canvas.SetColor(colors.ChartLineColor);
  ScaledText(canvas, (x1 + x2) / 2, (y1 + y2) / 2, HorizontalAlign::Center, VerticalAlign::Center,
             GetStr(kUndefinedKey));
}

// The bar's two parts meet at x: a rate of 250 per 1000 gives x = 350, solid from 100 to 350 and
// dotted from there to 1100. The fill is left at the dotted pattern.
void RateBar(Canvas& canvas, const ChartColors& colors, std::optional<long double> rate, long double scale,
             long double top, int color) {
  if (!rate) {
    UndefinedBar(canvas, colors, 100, top, 1100, top + 50);
    return;
  }
  const long double x = 100 + 1000 * *rate / scale;
  canvas.SetFill(FillPattern::Solid, color);
  ScaledBar(canvas, 100, top, x, top + 50);
  canvas.SetFill(FillPattern::CloseDots, color);
  ScaledBar(canvas, x, top, 1100, top + 50);
}

// Sets neither fill nor colour, so it relies on what BeginChart left in the canvas.
void ShowNotImplemented(Canvas& canvas) {
  ScaledBar(canvas, 100, 100, 1300, 800);
  ScaledText(canvas, 750, 500, HorizontalAlign::Center, VerticalAlign::Center, "Option not yet implemented...");
}

// The corners must follow one another round the outline; given crosswise, the edges would
// intersect. The fill stays changed after the call.
void FillQuad(Canvas& canvas, long double x1, long double y1, long double x2, long double y2,
              long double x3, long double y3, long double x4, long double y4, FillPattern pattern,
              int color) {
  const CanvasPoint corners[] = {{ScaleX(canvas, x1), ScaleY(canvas, y1)},
                                 {ScaleX(canvas, x2), ScaleY(canvas, y2)},
                                 {ScaleX(canvas, x3), ScaleY(canvas, y3)},
                                 {ScaleX(canvas, x4), ScaleY(canvas, y4)}};
  canvas.SetFill(pattern, color);
  canvas.FillPolygon(corners);
}

void Bars3D(Canvas& canvas, std::span<const std::int32_t> counts, int rows, int cols,
            std::int32_t maxCount) {
  // Besides keeping the divisions below from a zero divisor, the clamp holds the colours to 9 to
  // 14 and the patterns to 1 to 6.
  rows = std::clamp(rows, 1, 6);
  cols = std::clamp(cols, 1, 6);
  const long double ox = 300, oy = 750, height = 600;
  // Cell sizes are whole units, and the box is sized from them so that the cells fill it exactly:
  // 4 columns give cw = 287 and a width of 1148, not 1150.
  const int cw = 1150 / cols;
  const int dd = 200 / rows;
  const long double scale = height / std::max<std::int32_t>(maxCount, 1);
  const long double w = cols * cw;
  const long double d = rows * dd;
  canvas.SetColor(canvas.MaxColor());

  // The box: back wall and left wall in black, a dotted floor, then its edges.
  canvas.SetFill(FillPattern::Solid, Black);
  // Walls and floor are filled before the edges are drawn, or the fills would cover the lines.
  // Depth runs equally far left and down, by d in all.
  ScaledBar(canvas, ox, oy - height, ox + w, oy);
  FillQuad(canvas, ox, oy, ox - d, oy + d, ox - d, oy - height + d, ox, oy - height, FillPattern::Solid, Black);
  FillQuad(canvas, ox, oy, ox + w, oy, ox + w - d, oy + d, ox - d, oy + d, FillPattern::CloseDots, Cyan);
  ScaledRectangle(canvas, ox, oy - height, ox + w, oy);
  ScaledLine(canvas, ox - d, oy + d, ox - d, oy - height + d);
  ScaledLine(canvas, ox - d, oy - height + d, ox, oy - height);
  ScaledLine(canvas, ox, oy, ox - d, oy + d);
  ScaledLine(canvas, ox - d, oy + d, ox + w - d, oy + d);
  ScaledLine(canvas, ox + w - d, oy + d, ox + w, oy);

  const int half = cw / 2;
  const int shift = dd / 2;
  for (int c = 0; c < cols; ++c) {
    const int color = c + 9;
    // Rows go from back to front so that a nearer bar covers the one behind it.
    for (int r = 0; r < rows; ++r) {
      const std::size_t cell = static_cast<std::size_t>(r * cols + c);
      // A cell beyond the end of counts is taken as 0, which still draws a flat bar on the floor;
      // a negative count skips the cell.
      const std::int32_t count = cell < counts.size() ? counts[cell] : 0;
      if (count < 0) continue;
      const long double h = RoundEven(count * scale);
      // Each row moves the bar dd left and dd down, along the slant of the floor. With 2 rows and
      // 2 columns, cw = 575 and dd = 100, so the first column's bars start at x = 294 and 194 and
      // stand at y = 820 and 920.
      const long double x1 = c * cw + ox - RoundEven((r + 0.35L * dd / cw) * dd);
      const long double x2 = x1 + half;
      const long double y0 = oy + RoundEven((r + 0.7L) * dd);
      const long double y1 = y0 - h;
      canvas.SetFill(static_cast<FillPattern>(c + 1), color);
      ScaledBar(canvas, x1, y1, x2, y0);
      ScaledRectangle(canvas, x1, y1, x2, y0);
      // The right side and then the top reach back by half a row's depth, up and to the right, so
      // the bar stays within its own strip of floor.
      FillQuad(canvas, x2, y1, x2 + shift, y1 - shift, x2 + shift, y0 - shift, x2, y0, FillPattern::CloseDots,
               color);
      FillQuad(canvas, x1, y1, x2, y1, x2 + shift, y1 - shift, x1 + shift, y1 - shift, FillPattern::Solid, color);
    }
  }
}
