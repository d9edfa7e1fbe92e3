#pragma once
// An analysis window whose data is a table of counts: up to 6 x 6 integer
// fields in a box drawn with line characters, above the output pane, with
// a chart button; clear zeroes every count.
//
// TTableWindow lays out a general table (CountTableLayout); T2x2Window
// (two_by_two_window.h) the fixed two-by-two table. Counts() holds the
// cells row by row, Rows() x Cols() of them.
//
// Built from a descriptor (a CountTable form), the table has `rows` rows of
// the form's row fields, each cell with its column's mask and range; the
// descriptor's computation writes the whole report, its table echo
// included (the runner writes the same), so the window echoes nothing
// itself.

#include <array>
#include <cstdint>
#include <span>

#include "ui/analysis_window.h"

class TTableWindow : public TAnalysisWindow {
 public:
  static constexpr int MaxCells = 36;

  // The CountTable window of `descriptor` with `rows` rows of `cols` cells
  // (the first `cols` row fields; all of them when cols is 0); the cells
  // are as wide as the widest mask plus 3 (its field's two margins
  // and the cell's border).
  TTableWindow(const AnalysisDescriptor& descriptor, int rows, int cols = 0);

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  std::span<std::int32_t> Counts() { return std::span(counts_).first(static_cast<std::size_t>(rows_ * cols_)); }

  // Zeroes the counts.
  void ClearForm() override;

 protected:
  // For the fixed layouts of subclasses: a window of the given size whose
  // cells the subclass places with AddCell.
  TTableWindow(const Rect& bounds, int rows, int cols, int cellWidth, const std::string& title);
  // Inserts the count field of cell (r, c), bound to its count, as `entry`
  // says: the cell is one of the form's values (row r of a CountTable,
  // field r * Cols() + c of a two-by-two table).
  void AddCell(int r, int c, const Rect& bounds, const FieldSpec& entry);

 private:
  int rows_;
  int cols_;
  int cell_width_;
  std::array<std::int32_t, MaxCells> counts_{};
};
