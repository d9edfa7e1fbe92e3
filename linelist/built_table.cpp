/*
 * Lays out tables of numbers as aligned text and writes them to a ReportSink. WriteLineListHead
 * writes one line on the rows read, used and left out, passes each table to WriteBuiltTable, then
 * hands the three row counts to the sink as numbers. WriteBuiltTable turns every cell and total
 * into text before it writes anything, because the column width depends on the widest of them.
 */
#include "linelist/built_table.h"

#include <algorithm>
#include <cmath>

#include "linelist/line_list_texts.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_sink.h"

namespace {

// Counts and other whole values without decimals, measures with four.
std::string Cell(long double value) { return RealToStr(value, 0, std::nearbyint(value) == value ? 0 : 4); }

// Columns a UTF-8 text takes: one per character.
std::size_t Width(const std::string& s) {
  std::size_t shown = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the three bytes of
  // "Sí" give 2.
  for (unsigned char c : s) shown += (c & 0xC0) != 0x80;
  return shown;
}

std::string Pad(const std::string& s, std::size_t width, bool right) {
  const std::size_t shown = Width(s);
  // Text that is too wide comes back whole. The test also keeps the unsigned width - shown below
  // from wrapping round.
  if (shown >= width) return s;
  return right ? std::string(width - shown, ' ') + s : s + std::string(width - shown, ' ');
}

// The text of one reason: "missing in salad".
std::string LeftOutText(const LeftOut& left_out) {
  int key = kLineListMissingIn;
  switch (left_out.reason) {
    case LeftOutReason::Missing: key = kLineListMissingIn; break;
    case LeftOutReason::NotCounted: key = kLineListNotCountedIn; break;
    case LeftOutReason::NotANumber: key = kLineListNotANumberIn; break;
    case LeftOutReason::IncompleteSet: key = kLineListIncompleteSetIn; break;
  }
  return FormatStr(GetStr(key), left_out.column);
}

}  // namespace

void WriteBuiltTable(const BuiltTable& t, const std::string& total, ReportSink& report) {
  // A single column (or row) of counts is its own total.
  const bool row_totals = t.counts && t.column_heads.size() > 1;
  // Each total has its own test: counts in three rows and one column get a total row but no total
  // column.
  const bool column_totals = t.counts && t.cells.size() > 1;
  std::vector<std::string> heads = t.column_heads;
  if (row_totals) heads.push_back(total);
  std::vector<std::string> side = t.row_heads;
  std::vector<std::vector<std::string>> cells;
  // Indexed by the position in a row, so no row may have more cells than there are column heads.
  std::vector<long double> column_sums(t.column_heads.size(), 0);
  for (const auto& row : t.cells) {
    std::vector<std::string> line;
    long double sum = 0;
    for (std::size_t j = 0; j < row.size(); ++j) {
      line.push_back(Cell(row[j]));
      sum += row[j];
      column_sums[j] += row[j];
    }
    if (row_totals) line.push_back(Cell(sum));
    cells.push_back(line);
  }
  if (column_totals) {
    side.push_back(total);
    std::vector<std::string> line;
    long double all = 0;
    for (long double s : column_sums) {
      line.push_back(Cell(s));
      all += s;
    }
    // The grand total: rows 1 2 and 3 4 end in 3 and 7, and the total row reads 4 6 10.
    if (row_totals) line.push_back(Cell(all));
    cells.push_back(line);
  }
  std::size_t side_width = Width(t.row_column);
  for (const auto& s : side) side_width = std::max(side_width, Width(s));
  // One width serves all value columns, at least 6 before the gap of 2 is added.
  std::size_t width = 6;
  for (const auto& h : heads) width = std::max(width, Width(h));
  for (const auto& line : cells)
    for (const auto& c : line) width = std::max(width, Width(c));
  side_width += 2;
  width += 2;
  if (!t.caption.empty()) report.Write(t.caption + "\n");
  if (!t.column_column.empty()) report.Write(Pad("", side_width, false) + t.column_column + "\n");
  std::string line = Pad(t.row_column, side_width, false);
  for (const auto& h : heads) line += Pad(h, width, true);
  report.Write(line + "\n");
  // Heads and rows are paired by position, so row_heads needs one entry per row of cells; the
  // total was appended to both.
  for (std::size_t r = 0; r < cells.size(); ++r) {
    line = Pad(side[r], side_width, false);
    for (const auto& c : cells[r]) line += Pad(c, width, true);
    report.Write(line + "\n");
  }
  report.Write("\n");
}


void WriteLineListHead(const std::string& file, const LineCounts& counts, const std::vector<BuiltTable>& tables,
                       ReportSink& report) {
  std::string line = FormatStr(GetStr(kLineListFrom), file) + " " +
                     FormatStr(GetStr(kLineListRowsRead), std::to_string(counts.read)) + ", " +
                     FormatStr(GetStr(kLineListRowsUsed), std::to_string(counts.used)) + ", " +
                     FormatStr(GetStr(kLineListRowsLeftOut), std::to_string(counts.LeftOutRows()));
  if (!counts.left_out.empty()) {
    line += " (";
    for (std::size_t i = 0; i < counts.left_out.size(); ++i)
      line += (i ? ", " : "") + std::to_string(counts.left_out[i].rows) + " " + LeftOutText(counts.left_out[i]);
    line += ")";
  }
  report.Write(line + "\n\n");
  for (const BuiltTable& t : tables) WriteBuiltTable(t, GetStr(kLineListTotal), report);
  // The same counts under fixed names, which do not pass through GetStr as the line above does.
  report.Number("rows_read", static_cast<long double>(counts.read));
  report.Number("rows_used", static_cast<long double>(counts.used));
  report.Number("rows_left_out", static_cast<long double>(counts.LeftOutRows()));
}
