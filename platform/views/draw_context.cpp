/*
 * Gives views clipped drawing in their own coordinates. Every write goes through Cell, which adds
 * the origin and tests the clip, and the constructor cuts the clip to the grid, so callers may
 * pass coordinates outside the view.
 */
#include "platform/views/draw_context.h"

#include "platform/utf8.h"

DrawContext::DrawContext(CellGrid& grid, Point origin, const Rect& clip)
    : grid_(&grid), origin_(origin), clip_(clip) {
  clip_.Intersect(Rect(0, 0, grid.width, grid.height));
}

DrawContext DrawContext::Sub(Point origin, Point size) const {
  Point o = origin_ + origin;
  Rect r(o, o + size);
  // Cutting to the parent's clip keeps nested views inside all their ancestors, while the origin
  // stays uncut so that a partly hidden view keeps its coordinates.
  r.Intersect(clip_);
  return DrawContext(*grid_, o, r);
}

ScreenCell* DrawContext::Cell(int x, int y) {
  Point p{origin_.x + x, origin_.y + y};
  if (!clip_.Contains(p)) return nullptr;
  return &grid_->at(p.x, p.y);
}

void DrawContext::Put(int x, int y, char32_t ch, std::uint8_t attr) {
  if (ScreenCell* c = Cell(x, y)) *c = {ch, attr};
}

int DrawContext::Text(int x, int y, std::u32string_view text, std::uint8_t attr, int maxWidth) {
  int n = 0;
  for (char32_t ch : text) {
    if (n >= maxWidth) break;
    Put(x + n, y, ch, attr);
    // Clipped characters count too, so the result does not depend on what is visible.
    ++n;
  }
  return n;
}

int DrawContext::Text(int x, int y, std::string_view utf8, std::uint8_t attr, int maxWidth) {
  return Text(x, y, std::u32string_view(Utf8Decode(utf8)), attr, maxWidth);
}

int DrawContext::HotText(int x, int y, std::string_view utf8, std::uint8_t normal, std::uint8_t hot,
                         int maxWidth) {
  int n = 0;
  bool inHot = false;
  for (char32_t ch : Utf8Decode(utf8)) {
    // Marks are skipped before the width test: "~F~ile" takes 4 columns. Without a closing mark
    // the rest stays hot.
    if (ch == U'~') {
      inHot = !inHot;
      continue;
    }
    if (n >= maxWidth) break;
    Put(x + n, y, ch, inHot ? hot : normal);
    ++n;
  }
  return n;
}

void DrawContext::Fill(int x, int y, int width, int height, char32_t ch, std::uint8_t attr) {
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) Put(x + i, y + j, ch, attr);
}

void DrawContext::Recolour(int x, int y, int width, int height, std::uint8_t attr) {
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i)
      if (ScreenCell* c = Cell(x + i, y + j)) c->attr = attr;
}

int HotTextWidth(std::string_view label) {
  int n = 0;
  for (char32_t ch : Utf8Decode(label)) n += ch != U'~';
  return n;
}
