#pragma once
// What a view draws through: a window onto the screen buffer with the view's
// own coordinates ((0, 0) is its top-left cell) that clips everything to the
// part of the view that is on the screen. Text is UTF-8; one code point is
// one column.

#include <cstdint>
#include <string_view>

#include "platform/terminal/screen_cell.h"
#include "platform/views/rect.h"

class DrawContext {
 public:
  // `origin` is where the view's (0, 0) falls on `grid`; `clip` is the
  // visible part, in grid coordinates.
  DrawContext(CellGrid& grid, Point origin, const Rect& clip);

  // The context of a subview at `origin` (in this view's coordinates) of
  // `size`, clipped to this one.
  DrawContext Sub(Point origin, Point size) const;

  void Put(int x, int y, char32_t ch, std::uint8_t attr);
  // Writes text from (x, y) along the row, at most `maxWidth` columns;
  // returns the columns used.
  int Text(int x, int y, std::string_view utf8, std::uint8_t attr, int maxWidth = 1 << 20);
  int Text(int x, int y, std::u32string_view text, std::uint8_t attr, int maxWidth = 1 << 20);
  // Writes a label whose "~" marks switch between `normal` and `hot` colour;
  // the marks take no column. Returns the columns used.
  int HotText(int x, int y, std::string_view utf8, std::uint8_t normal, std::uint8_t hot,
              int maxWidth = 1 << 20);
  void Fill(int x, int y, int width, int height, char32_t ch, std::uint8_t attr);
  // Changes the colour of cells, keeping their characters.
  void Recolour(int x, int y, int width, int height, std::uint8_t attr);
  // The cell at (x, y), or nullptr when clipped away.
  ScreenCell* Cell(int x, int y);

  Point Origin() const { return origin_; }
  const Rect& Clip() const { return clip_; }

 private:
  CellGrid* grid_;
  Point origin_;
  Rect clip_;
};

// Columns a label takes on screen (without its "~" marks).
int HotTextWidth(std::string_view label);
