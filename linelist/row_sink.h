#pragma once
// What a line-list reader hands its rows to. A reader calls Columns once,
// then Row for every row of data in the file's order, and ValueLabel for
// each named value of a column, which may come after the rows (a Stata file
// keeps its labels at the end). The cells of a row are valid only during
// the call; a file's own missing codes arrive as empty cells.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class RowSink {
 public:
  virtual ~RowSink() = default;
  virtual void Columns(const std::vector<std::string>& names) = 0;
  // `line` is the row's place in the file as a user finds it: the line of
  // a CSV file, the row of a sheet, the observation of a data set (from 1,
  // the header being 1 where there is one). `cells` has one cell per
  // column.
  virtual void Row(std::span<const std::string_view> cells, std::int64_t line) = 0;
  // Whether the cells of column `name` are needed; a reader may leave the
  // others empty without decoding them (a data set's numbers, say).
  virtual bool Wants(std::string_view name) const {
    (void)name;
    return true;
  }
  virtual void ValueLabel(int column, std::string_view value, std::string_view label) {
    (void)column;
    (void)value;
    (void)label;
  }
};
