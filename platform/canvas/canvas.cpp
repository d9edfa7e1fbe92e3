/*
 * Keeps the drawing state and turns shapes given in viewport coordinates, with corners in any
 * order, into the backend's Do calls in absolute pixels. Setters store values already brought into
 * range and paint nothing; a backend reads them through State() when a shape arrives. Outlines are
 * broken down into single lines, so a backend needs few primitives. The pattern tiles at the end
 * serve backends that fill pixel by pixel.
 */
#include "platform/canvas/canvas.h"

#include <algorithm>
#include <vector>

Canvas::Canvas(int width, int height, int colorCount)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), colorCount_(colorCount == 2 ? 2 : 16) {
  state_.viewport = {0, 0, width_ - 1, height_ - 1};
  // The default White is 15, which a two-colour canvas has to hold as 1; the default background,
  // 0, fits both.
  state_.color = ClampColor(state_.color);
  state_.fillColor = ClampColor(state_.fillColor);
}

int Canvas::ClampColor(int color) const {
  if (colorCount_ == 2) return color == 0 ? 0 : 1;
  // The remainder keeps the sign of `color`, so negatives are moved up: 17 gives 1, -1 gives 15.
  const int c = color % colorCount_;
  return c < 0 ? c + colorCount_ : c;
}

void Canvas::SetColor(int color) {
  state_.color = ClampColor(color);
}

void Canvas::SetBackground(int color) {
  state_.background = ClampColor(color);
}

void Canvas::SetFill(FillPattern pattern, int color) {
  state_.fillPattern = pattern;
  state_.fillColor = ClampColor(color);
}

void Canvas::SetLine(LineStyle style, LineThickness thickness) {
  state_.lineStyle = style;
  state_.thickness = thickness;
}

void Canvas::SetTextAlign(HorizontalAlign h, VerticalAlign v) {
  state_.hAlign = h;
  state_.vAlign = v;
}

void Canvas::SetTextDirection(TextDirection direction) {
  state_.direction = direction;
}

void Canvas::SetViewport(int x1, int y1, int x2, int y2, bool clip) {
  CanvasRect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  r.x1 = std::clamp(r.x1, 0, MaxX());
  r.y1 = std::clamp(r.y1, 0, MaxY());
  // Clamping from the near corner, already on the canvas, keeps the viewport at least one pixel
  // wide: on a canvas 100 wide, 150 to 200 becomes 99 to 99.
  r.x2 = std::clamp(r.x2, r.x1, MaxX());
  r.y2 = std::clamp(r.y2, r.y1, MaxY());
  state_.viewport = r;
  state_.clip = clip;
}

void Canvas::ResetViewport() { SetViewport(0, 0, MaxX(), MaxY(), true); }

void Canvas::Clear() {
  ResetViewport();
  DoClear(state_.viewport, state_.background);
}

CanvasPoint Canvas::Absolute(int x, int y) const {
  // Kept far inside int, whatever the caller passes.
  auto shift = [](int v, int by) {
    // The sum of two ints may not fit int, hence long long. With this limit even the difference of
    // two results, at most 2000000000, still fits.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(v) + by, -1000000000LL, 1000000000LL));
  };
  return {shift(x, state_.viewport.x1), shift(y, state_.viewport.y1)};
}

void Canvas::Line(int x1, int y1, int x2, int y2) { DoLine(Absolute(x1, y1), Absolute(x2, y2)); }

void Canvas::Polyline(std::span<const CanvasPoint> points) {
  for (std::size_t i = 1; i < points.size(); ++i)
    Line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  const CanvasPoint outline[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
  Polyline(outline);
}

void Canvas::Bar(int x1, int y1, int x2, int y2) {
  // Absolute keeps the order of coordinates, so sorting before the shift is enough to give DoBar
  // x1 <= x2 and y1 <= y2.
  const CanvasPoint a = Absolute(std::min(x1, x2), std::min(y1, y2));
  const CanvasPoint b = Absolute(std::max(x1, x2), std::max(y1, y2));
  DoBar({a.x, a.y, b.x, b.y});
}

void Canvas::Bar3D(int x1, int y1, int x2, int y2, int depth, bool top) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int upper = std::min(y1, y2), lower = std::max(y1, y2);
  const int d = std::max(depth, 0);
  // The fill goes first, since the outline runs over its border pixels and would be covered by it.
  Bar(left, upper, right, lower);
  Rectangle(left, upper, right, lower);
  if (d == 0) return;
  // With a front from (10, 20) to (30, 60) and d = 5, the side runs (30, 20), (35, 15), (35, 55),
  // (30, 60).
  const CanvasPoint side[] = {{right, upper}, {right + d, upper - d}, {right + d, lower - d}, {right, lower}};
  Polyline(side);
  if (top) {
    const CanvasPoint lid[] = {{left, upper}, {left + d, upper - d}, {right + d, upper - d}};
    Polyline(lid);
  }
}

void Canvas::FillPolygon(std::span<const CanvasPoint> points) {
  if (points.size() < 3) return;
  std::vector<CanvasPoint> absolute;
  absolute.reserve(points.size());
  for (const CanvasPoint& p : points) absolute.push_back(Absolute(p.x, p.y));
  DoFillPolygon(absolute);
}

void Canvas::Text(int x, int y, std::string_view text) {
  if (text.empty()) return;
  DoText(Absolute(x, y), text);
}

namespace {

// The tiles, one byte per row, bit 7 leftmost.
constexpr std::uint8_t kPatterns[kFillPatternCount][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},                                  // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},          // solid
    {0xFF, 0xFF, 0, 0, 0, 0, 0, 0},                            // horizontal lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},          // fine rising
    {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},          // heavy rising
    {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},          // heavy falling
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},          // fine falling
    {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},          // grid
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},          // lattice
    {0xF0, 0xF0, 0x0F, 0x0F, 0xF0, 0xF0, 0x0F, 0x0F},          // weave
    {0x80, 0, 0, 0, 0x08, 0, 0, 0},                            // sparse dots
    {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0},                      // close dots
};

}  // namespace

const std::uint8_t* FillPatternRows(FillPattern pattern) {
  const auto index = static_cast<std::size_t>(pattern);
  // A value outside the enum takes row 1, solid, instead of reading past the table.
  return kPatterns[index < kFillPatternCount ? index : 1];
}

bool FillPatternBit(FillPattern pattern, int x, int y) {
  // The tile repeats from the canvas origin, not from the shape's corner, so patterns of adjoining
  // shapes line up. Row 0 of FineRising is 0x01: x = 7 shifts by 0 and is set, x = 0 shifts by 7
  // and is clear.
  const std::uint8_t row = FillPatternRows(pattern)[y & 7];
  return (row >> (7 - (x & 7))) & 1;
}
