#pragma once
// The grid of a count-table window, with no view: its size, the box lines
// drawn around its cells, where each count field goes, and the echo of the
// table with its totals written before every report.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/table_heads.h"

class ReportSink;

// A rectangle in a view's own coordinates: (ax, ay) the top-left corner,
// (bx, by) the corner just past the bottom-right one.
struct GridRect {
  int ax = 0, ay = 0, bx = 0, by = 0;
  bool operator==(const GridRect&) const = default;
};

class CountTableLayout {
 public:
  static constexpr int MaxRows = 6;
  static constexpr int MaxCols = 6;

  // 1 <= rows, cols <= 6; `cellWidth` counts the cell's right border.
  CountTableLayout(int rows, int cols, int cellWidth);

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  // The window: CellWidth x Cols plus 34 columns for 2 columns, 24 for 3 and
  // 18 otherwise (room for the button column); Rows + 16 rows.
  int Width() const;
  int Height() const;
  // The 2 x Rows + 1 lines of the box, top border first, each drawn from
  // column 2 on row index + 2.
  std::vector<std::string> BoxLines() const;
  // The count field of row r, column c (both from 0).
  GridRect Field(int r, int c) const;
  // The output area: column 2 to the window's width less 2, from the row
  // under the box to the bottom.
  GridRect OutBounds() const;

 private:
  int rows_;
  int cols_;
  int cell_width_;
};

// The table echo under its heads: a line of the column heads, each row's
// head, counts and total after " | ", a rule of "-", the column totals and
// the grand total after "Total". A column is 10 wide, or as wide as its head
// or its widest count needs with two spaces before it. `counts` holds
// rows x cols values, row by row; `heads` one per row and one per column.
void WriteCountTable(std::span<const std::int32_t> counts, int rows, int cols, const TableHeads& heads,
                     ReportSink& report);

// Heads for a table with no reading of its own: rows "Nº1", "Nº2"...,
// columns "1", "2"...
TableHeads NumberedCountHeads(int rows, int cols);
