#pragma once
// The hypergeometric distribution of the top-left cell x of the two-by-two
// tables with given margins: first row total `row`, first column total
// `column`, grand total `total`. Its logarithmic terms are accurate to a few
// units in the last place of a long double at any count, so a term far in a
// tail is found without walking to it from the mode.

#include <cstdint>

class Hypergeometric {
 public:
  // 0 < row < total and 0 <= column <= total.
  Hypergeometric(std::int64_t row, std::int64_t column, std::int64_t total);

  // The range of x: max(0, row + column - total) .. min(row, column).
  std::int64_t Low() const { return low_; }
  std::int64_t High() const { return high_; }
  // The most probable x (the larger one when two tie): the terms rise up to
  // it and fall after it.
  std::int64_t Mode() const { return mode_; }

  // ln P(X = x) for Low() <= x <= High().
  long double LogTerm(std::int64_t x) const;

 private:
  std::int64_t row_, column_, total_;
  std::int64_t low_, high_, mode_;
  long double p_, q_;  // row / total and its complement
};
