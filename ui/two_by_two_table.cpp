/*
 * Writes a two-by-two table with its margins as aligned text. Counts and margins go into one 3 by
 * 3 array, the widths are measured over heads and counts together, and only then are the lines
 * padded and passed to the sink in a single Write.
 */
#include "ui/two_by_two_table.h"

#include <string>

#include "platform/utf8.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_sink.h"

namespace {

constexpr int kTotalKey = 522;  // "Total"
constexpr int kRow1Key = 1520, kRow2Key = 1521, kColumn1Key = 1522, kColumn2Key = 1523;

// Measured in characters, not bytes, so an accented head does not widen its column.
int Width(const std::string& s) { return static_cast<int>(Utf8Length(s)); }

}  // namespace

TableHeads NumberedHeads() {
  return {{GetStr(kRow1Key), GetStr(kRow2Key)}, {GetStr(kColumn1Key), GetStr(kColumn2Key)}};
}

void Write2x2Table(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, const TableHeads& heads,
                   ReportSink& report) {
  // Margins are summed in 64 bits so no total overflows.
  const std::int64_t a64 = a, b64 = b, c64 = c, d64 = d;
  const std::int64_t cells[3][3] = {{a64, b64, a64 + b64},
                                    {c64, d64, c64 + d64},
                                    {a64 + c64, b64 + d64, a64 + b64 + c64 + d64}};
  const std::string total = StripTilde(GetStr(kTotalKey));
  // at() throws if fewer than two heads are given, before anything is written.
  const std::string rows[3] = {StripTilde(heads.rows.at(0)), StripTilde(heads.rows.at(1)), total};
  const std::string columns[3] = {StripTilde(heads.columns.at(0)), StripTilde(heads.columns.at(1)), total};
  int label_width = 0;
  for (const std::string& r : rows) label_width = Max(label_width, Width(r));
  // A column keeps two spaces before its head and one before its widest count.
  int widths[3];
  for (int j = 0; j < 3; ++j) {
    // "Not ill" needs 7 + 2 = 9 columns; "Total" needs 7 and gets the minimum of 8; a count of
    // 1234567890 widens its column to 11.
    widths[j] = Max(8, Width(columns[j]) + 2);
    for (const auto& row : cells) widths[j] = Max(widths[j], static_cast<int>(std::to_string(row[j]).size()) + 1);
  }
  std::string text = "\n" + PadRight("", label_width);
  for (int j = 0; j < 3; ++j) text += PadLeft(columns[j], widths[j]);
  text += "\n";
  for (int i = 0; i < 3; ++i) {
    text += PadRight(rows[i], label_width);
    for (int j = 0; j < 3; ++j) text += PadLeft(std::to_string(cells[i][j]), widths[j]);
    text += "\n";
  }
  report.Write(text + "\n");
}
