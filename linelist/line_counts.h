#pragma once
// How many rows of a line list were read, used and left out, and why each
// was left out, in the order the reasons first arose.

#include <cstdint>
#include <string>
#include <vector>

// Why a row was left out.
enum class LeftOutReason {
  Missing,        // a missing value in the column
  NotCounted,     // a value outside the ones that count (neither yes nor no)
  NotANumber,     // a value that is not a number where one is needed
  IncompleteSet,  // its matched set is not one case with its controls
};

struct LeftOut {
  LeftOutReason reason = LeftOutReason::Missing;
  std::string column;
  std::int64_t rows = 0;
};

struct LineCounts {
  std::int64_t read = 0, used = 0;
  std::vector<LeftOut> left_out;

  std::int64_t LeftOutRows() const {
    std::int64_t n = 0;
    for (const LeftOut& l : left_out) n += l.rows;
    return n;
  }
  void Add(LeftOutReason reason, const std::string& column, std::int64_t rows) {
    if (rows == 0) return;
    for (LeftOut& l : left_out)
      if (l.reason == reason && l.column == column) {
        l.rows += rows;
        return;
      }
    left_out.push_back({reason, column, rows});
  }
};
