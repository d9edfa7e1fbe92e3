/*
 * Computes the geometry of a count-table window and writes the table with its totals as text. The
 * constructor brings the sizes into range once, and the layout methods rely on that. BoxLines and
 * Field must agree on the same spacing, or counts would land on the borders. WriteCountTable uses
 * none of this state and takes its sizes as arguments.
 */
#include "ui/count_table.h"

#include <algorithm>

#include "ui/conversions.h"
#include "ui/report_sink.h"

namespace {

// Right-justified in `width`; a wider number widens its column rather than
// losing digits. Totals are summed in 64 bits so none overflows.
std::string Count(std::int64_t value, int width) {
  std::string digits = std::to_string(value);
  return PadLeft(digits, Max(width, static_cast<int>(digits.size())));
}

}  // namespace

// The least cell width of 2 leaves one column for content beside the right border.
CountTableLayout::CountTableLayout(int rows, int cols, int cellWidth)
    : rows_(std::clamp(rows, 1, MaxRows)), cols_(std::clamp(cols, 1, MaxCols)), cell_width_(std::max(cellWidth, 2)) {}

int CountTableLayout::Width() const {
  int extra = cols_ == 2 ? 34 : cols_ == 3 ? 24 : 18;
  return cell_width_ * cols_ + extra;
}

int CountTableLayout::Height() const { return rows_ + 16; }

std::vector<std::string> CountTableLayout::BoxLines() const {
  struct Style {
    const char *start, *fill, *junction, *end;
  };
  static const Style top{"┌", "─", "┬", "┐"}, bottom{"└", "─", "┴", "┘"}, separator{"├", "─", "┼", "┤"},
      data{"│", " ", "│", "│"};
  std::vector<std::string> lines;
  for (int i = 1; i <= 2 * rows_ + 1; ++i) {
    // Two rows give top, data, separator, data, bottom for i = 1 to 5.
    const Style& s = i == 1 ? top : i == 2 * rows_ + 1 ? bottom : i % 2 == 1 ? separator : data;
    std::string line = s.start;
    for (int c = 0; c < cols_; ++c) line += Replicate(s.fill, cell_width_ - 1) + (c + 1 < cols_ ? s.junction : s.end);
    lines.push_back(line);
  }
  return lines;
}

GridRect CountTableLayout::Field(int r, int c) const {
  // Box lines start at window row 2, so table row 0 is on row 3 and row 1 on row 5. With a cell
  // width of 8, column 1 spans 11 up to but not including 18, where its border stands.
  int y = 2 * (r + 1) + 1;
  return {cell_width_ * c + 3, y, cell_width_ * (c + 1) + 2, y + 1};
}

GridRect CountTableLayout::OutBounds() const { return {2, 2 * rows_ + 4, Width() - 2, Height()}; }

void WriteCountTable(std::span<const std::int32_t> counts, int rows, int cols, int cellWidth, ReportSink& report) {
  std::vector<std::int64_t> col_totals(static_cast<std::size_t>(cols), 0);
  std::int64_t grand = 0;
  std::string text;
  for (int r = 0; r < rows; ++r) {
    std::int64_t row_total = 0;
    text += "\n";
    for (int c = 0; c < cols; ++c) {
      std::int64_t v = counts[static_cast<std::size_t>(r * cols + c)];
      row_total += v;
      col_totals[static_cast<std::size_t>(c)] += v;
      // Two spaces and 8 digits make the 10 columns that each column total takes below.
      text += "  " + Count(v, 8);
    }
    grand += row_total;
    text += " | " + Count(row_total, 10);
  }
  text += "\n  " + std::string(static_cast<std::size_t>((cellWidth + 2) * cols), '-') + "----\n";
  for (std::int64_t total : col_totals) text += Count(total, 10);
  text += " | " + Count(grand, 10) + "\n";
  report.Write(text);
}
