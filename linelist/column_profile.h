#pragma once
// A first look at a line list, before an analysis is chosen: each column's
// kind, its number of distinct values and of missing cells, and the counts
// of the values of one column, or of the combinations of two or three.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "linelist/line_list_file.h"
#include "linelist/read_status.h"

enum class ColumnKind { YesNo, Number, Text };

struct ColumnSummary {
  std::string name;
  ColumnKind kind = ColumnKind::Text;
  std::int64_t distinct = 0;  // at most kMaxDistinctShown
  bool more = false;          // more distinct values than were counted
  std::int64_t missing = 0;
  std::vector<std::string> values;  // the values in their order, while few
};

struct LineListProfile {
  ReadStatus status;
  std::int64_t rows = 0;
  std::vector<ColumnSummary> columns;
  // With `by` columns: the counts of their combinations (missing cells as
  // ""), the values of each in their order.
  std::vector<std::string> by;
  std::map<std::vector<std::string>, std::int64_t> counts;
  std::vector<std::vector<std::string>> by_values;
};

// Distinct values counted per column before "more than".
constexpr std::int64_t kMaxDistinctShown = 10000;

// Reads `file` once; `by` names zero to three columns to count (refused,
// naming the column, when one does not exist).
LineListProfile ProfileLineList(const LineListFile& file, const std::vector<std::string>& by,
                                const std::vector<std::string>& missing);
