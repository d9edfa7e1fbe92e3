/*
 * Computes the geometry of a count-table window and writes the table itself as text.
 * CountTableLayout holds clamped dimensions, and its methods share one coordinate scheme: BoxLines
 * gives the borders, Field the gaps between them and OutBounds the area beneath, so a change of
 * spacing must suit all three. WriteCountTable does not use the layout: it adds up the counts,
 * measures the columns and hands the report one finished string.
 */
#include "ui/count_table.h"

#include <algorithm>

#include "platform/utf8.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_sink.h"

namespace {

constexpr int kTotalKey = 522;  // "Total"

// Counts code points, as PadLeft and PadRight do: the "º" of "Nº1" is two bytes but one column.
int Width(const std::string& s) { return static_cast<int>(Utf8Length(s)); }

}  // namespace

// Sizes out of range are clamped, not refused; a cell width of at least 2 leaves one fill
// character beside the border.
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
    // The last line has an odd number like the separators, so it is tested first: 2 rows give top,
    // data, separator, data, bottom.
    const Style& s = i == 1 ? top : i == 2 * rows_ + 1 ? bottom : i % 2 == 1 ? separator : data;
    std::string line = s.start;
    for (int c = 0; c < cols_; ++c) line += Replicate(s.fill, cell_width_ - 1) + (c + 1 < cols_ ? s.junction : s.end);
    lines.push_back(line);
  }
  return lines;
}

GridRect CountTableLayout::Field(int r, int c) const {
  // Row 0 gives y = 3, just under the top border on row 2. With a cell width of 8, column 1 starts
  // at x = 11, after the junction at 10, and ends before 18.
  int y = 2 * (r + 1) + 1;
  return {cell_width_ * c + 3, y, cell_width_ * (c + 1) + 2, y + 1};
}

GridRect CountTableLayout::OutBounds() const { return {2, 2 * rows_ + 4, Width() - 2, Height()}; }

void WriteCountTable(std::span<const std::int32_t> counts, int rows, int cols, const TableHeads& heads,
                     ReportSink& report) {
  const auto r_count = static_cast<std::size_t>(rows), c_count = static_cast<std::size_t>(cols);
  // The cells, then each row's total and the column totals, in 64 bits.
  std::vector<std::vector<std::int64_t>> cells(r_count + 1, std::vector<std::int64_t>(c_count + 1, 0));
  for (std::size_t r = 0; r < r_count; ++r)
    for (std::size_t c = 0; c < c_count; ++c) {
      // The index is not checked, so `counts` must hold at least rows x cols values.
      const std::int64_t v = counts[r * c_count + c];
      cells[r][c] = v;
      cells[r][c_count] += v;
      cells[r_count][c] += v;
      cells[r_count][c_count] += v;
    }
  const std::string total = StripTilde(GetStr(kTotalKey));
  std::vector<std::string> row_heads, column_heads;
  for (std::size_t r = 0; r < r_count; ++r) row_heads.push_back(r < heads.rows.size() ? StripTilde(heads.rows[r]) : "");
  row_heads.push_back(total);
  for (std::size_t c = 0; c < c_count; ++c)
    column_heads.push_back(c < heads.columns.size() ? StripTilde(heads.columns[c]) : "");
  column_heads.push_back(total);
  int label_width = 0;
  for (const std::string& h : row_heads) label_width = std::max(label_width, Width(h));
  std::vector<int> widths;
  for (std::size_t c = 0; c <= c_count; ++c) {
    int w = std::max(10, Width(column_heads[c]) + 2);
    // The totals are in `cells` too, so a sum longer than its counts widens its column.
    for (const auto& row : cells) w = std::max(w, static_cast<int>(std::to_string(row[c]).size()) + 2);
    widths.push_back(w);
  }
  // The columns of one line, the total after " | ".
  auto line = [&](const std::string& head, const std::vector<std::string>& texts) {
    std::string out = PadRight(head, label_width);
    // The " |" takes two characters out of the total column's own width, which keeps the heads,
    // counts and rule aligned.
    for (std::size_t c = 0; c <= c_count; ++c)
      out += (c == c_count ? " |" : "") + PadLeft(texts[c], widths[c] - (c == c_count ? 2 : 0));
    return out + "\n";
  };
  std::string text = "\n" + line("", column_heads);
  for (std::size_t r = 0; r <= r_count; ++r) {
    std::vector<std::string> texts;
    for (std::int64_t v : cells[r]) texts.push_back(std::to_string(v));
    if (r == r_count) {
      // The dashes come to label_width plus all the widths: 35 for a label of 5 and three columns
      // of 10.
      int rule = label_width + 2;
      for (int w : widths) rule += w;
      text += std::string(static_cast<std::size_t>(rule - 2), '-') + "\n";
    }
    text += line(row_heads[r], texts);
  }
  report.Write(text);
}

TableHeads NumberedCountHeads(int rows, int cols) {
  TableHeads heads;
  for (int r = 1; r <= rows; ++r) heads.rows.push_back("Nº" + IntToStr(r));
  for (int c = 1; c <= cols; ++c) heads.columns.push_back(IntToStr(c));
  return heads;
}
