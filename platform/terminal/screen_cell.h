#pragma once
// One character cell of a text screen: a Unicode code point that takes one
// column, and a classic PC attribute byte (foreground colour in the low
// nibble, background in the high nibble, each one of the 16 classic colours).

#include <cstdint>
#include <vector>

struct ScreenCell {
  char32_t ch = U' ';
  std::uint8_t attr = 0x07;
  bool operator==(const ScreenCell&) const = default;
};

// A rectangle of cells, row by row.
struct CellGrid {
  int width = 0;
  int height = 0;
  std::vector<ScreenCell> cells;  // width * height, row-major

  CellGrid() = default;
  CellGrid(int w, int h, ScreenCell fill = {}) : width(w), height(h), cells(static_cast<std::size_t>(w * h), fill) {}
  ScreenCell& at(int x, int y) { return cells[static_cast<std::size_t>(y * width + x)]; }
  const ScreenCell& at(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
};
