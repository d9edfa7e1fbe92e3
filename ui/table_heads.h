#pragma once
// The heads of a table a report echoes: one per row and one per column, in
// the analysis's own words and the language in force (hot-key marks are
// dropped when written).

#include <string>
#include <vector>

struct TableHeads {
  std::vector<std::string> rows;
  std::vector<std::string> columns;
};
