#pragma once
// A table built from a line list, as the report shows it before the
// analysis's own lines: its caption (the stratum, if any), the two columns
// it crosses and their values as heads, the cells, and with counts the
// totals of each row and column.

#include <string>
#include <vector>

#include "linelist/line_counts.h"

class ReportSink;

struct BuiltTable {
  std::string caption;        // "agegroup = 15-39"; empty for a single table
  std::string row_column;     // the line list's column down the side
  std::string column_column;  // the one across the top; empty when the heads are measures
  std::vector<std::string> row_heads, column_heads;
  std::vector<std::vector<long double>> cells;  // [row][column]
  bool counts = true;                           // whole counts, with totals
};

// The head of a report from a line list: what was read and left out, then
// each table. `file` is the name shown.
void WriteLineListHead(const std::string& file, const LineCounts& counts, const std::vector<BuiltTable>& tables,
                       ReportSink& report);

// One table, `total` heading the totals.
void WriteBuiltTable(const BuiltTable& table, const std::string& total, ReportSink& report);
