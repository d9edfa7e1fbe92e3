/*
 * Keeps the ruler's three strings and overwrites the marker in place.
 */
#include "ui/ruler_lines.h"

#include <algorithm>

#include "ui/conversions.h"

RulerLines::RulerLines()
    : lines_{"▄▄▄───────┬─────────┬─────────┬─────────┬─────────┐",
             "▀▀▀┴┴┴┴┴┴┴┼┴┴┴┴┴┴┴┴┴┼┴┴┴┴┴┴┴┴┴┼┴┴┴┴┴┴┴┴┴┼┴┴┴┴┴┴┴┴┴┤",
             "0%       20%       40%       60%       80%       100%"} {}

void RulerLines::MoveMarker(int column) {
  // A marker starting at column 49 covers 49 to 51, the scale's last three.
  column = std::clamp(column, 1, kWidth - 2);
  PutAt("▄▄▄", lines_[0], column);
  PutAt("▀▀▀", lines_[1], column);
}
