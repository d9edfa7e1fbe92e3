#pragma once
// A canvas drawn into a grid of character cells, for showing a chart in the
// terminal. Each cell is 2 pixels wide and 4 high, the dots of a braille
// character: lines and the ragged edges of shapes are drawn as braille dots
// (or as half and quarter blocks where the dots fill them), a cell wholly
// covered by a solid fill becomes a full block, one wholly covered by a
// patterned fill a shade block, and text is written as text cells, one
// character per cell. Solid fills are rounded out to quarter cells, so bars
// keep straight edges and are drawn in block characters; patterned fills
// are drawn in shade characters only, in every cell they cover by half or
// more (a fill thinner than that everywhere shades every cell it touches).
// A cell holds one colour besides its background, so the last shape drawn
// in it sets the colour of its dots. Lines and partial fills pass under
// text; only a fill of the whole cell covers it. A text that would
// overwrite another moves to the next row when that row is free; one whose
// row lies just outside the clip, or that the clip's side would cut, moves
// inside it.

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/terminal/screen_cell.h"

class TerminalCanvas : public Canvas {
 public:
  static constexpr int kCellWidth = 2;   // pixels across a cell
  static constexpr int kCellHeight = 4;  // pixels down a cell

  // A canvas of columns x rows cells (each at least 1).
  TerminalCanvas(int columns, int rows, int colorCount = 16);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  // Horizontal text is one cell high and one cell per character; vertical
  // text is one cell wide and stacked downwards, one character per row.
  int TextWidth(std::string_view text) const override;
  int TextHeight(std::string_view text) const override;

  // The cells as drawn so far. On a two-colour canvas colour 1 becomes
  // white (15) in the cells' attributes.
  CellGrid Grid() const;
  // The beeps the drawing asked for, for the screen that shows it to sound.
  int Beeps() const { return beeps_; }

 protected:
  void DoClear(const CanvasRect& area, int color) override;
  void DoLine(CanvasPoint from, CanvasPoint to) override;
  void DoBar(const CanvasRect& bar) override;
  void DoFillPolygon(std::span<const CanvasPoint> points) override;
  void DoText(CanvasPoint anchor, std::string_view text) override;
  void DoBeep() override { ++beeps_; }

 private:
  struct Cell {
    std::uint8_t base = Black;  // the colour of the whole cell
    std::uint8_t ink = White;   // the colour of its dots or character
    std::uint8_t dots = 0;      // braille dots set in ink
    char32_t glyph = 0;         // a text or shade character instead of dots
    bool text = false;          // the glyph is text
  };

  Cell& CellAt(int column, int row) { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }
  CanvasRect ClipRect() const;
  void PaintDot(int x, int y, int color);
  // Fills the marked dots of every cell (one mask per cell) with `pattern`
  // in `color` on the background colour.
  void FillCoverage(const std::vector<std::uint8_t>& coverage, FillPattern pattern, int color);
  void MarkDot(std::vector<std::uint8_t>& coverage, int x, int y) const;

  int columns_;
  int rows_;
  std::vector<Cell> cells_;
  int beeps_ = 0;
};

// The characters of the grid, one line per row, rows ended by "\n".
std::string CellGridText(const CellGrid& grid);
