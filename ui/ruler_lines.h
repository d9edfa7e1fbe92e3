#pragma once
// The three text lines of the progress ruler: a 0% to 100% scale whose
// marker ("▄▄▄" over "▀▀▀") is written at each new position over the lines
// as they stand, so the columns it has passed stay filled and the marker
// reads as a growing bar.

#include <array>
#include <string>

class RulerLines {
 public:
  static constexpr int kWidth = 51;  // columns of the scale, the marker's range

  RulerLines();

  // Writes the marker at `column` (from 1; at most kWidth - 2, so its three
  // characters stay on the scale).
  void MoveMarker(int column);
  // Line 0 and 1 are the scale with the marker, line 2 the percentages.
  const std::array<std::string, 3>& Lines() const { return lines_; }

 private:
  std::array<std::string, 3> lines_;
};
