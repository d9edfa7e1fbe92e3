/*
 * Checks the text lines of a 51-column ruler whose three-cell marker leaves the cells it stood on
 * filled.
 */
#include "ui/ruler_lines.h"

#include <gtest/gtest.h>

#include "platform/utf8.h"

TEST(RulerLines, MarkerLeavesAFilledTrailOnTheScale) {
  RulerLines ruler;
  EXPECT_EQ(ruler.Lines()[0], "▄▄▄───────┬─────────┬─────────┬─────────┬─────────┐");
  ruler.MoveMarker(4);
  // Columns count from 1 and name the marker's first cell: 7 fills 7 to 9, after the 1 to 6
  // already filled.
  ruler.MoveMarker(7);
  EXPECT_EQ(ruler.Lines()[0], "▄▄▄▄▄▄▄▄▄─┬─────────┬─────────┬─────────┬─────────┐");
  EXPECT_EQ(ruler.Lines()[1], "▀▀▀▀▀▀▀▀▀┴┼┴┴┴┴┴┴┴┴┴┼┴┴┴┴┴┴┴┴┴┼┴┴┴┴┴┴┴┴┴┼┴┴┴┴┴┴┴┴┴┤");
  EXPECT_EQ(ruler.Lines()[2], "0%       20%       40%       60%       80%       100%");
}

TEST(RulerLines, MarkerStaysOnTheScale) {
  for (int column : {-3, 0, 49, 60, 253}) {
    RulerLines ruler;
    ruler.MoveMarker(column);
    EXPECT_EQ(Utf8Length(ruler.Lines()[0]), 51u) << column;
    EXPECT_EQ(Utf8Length(ruler.Lines()[1]), 51u) << column;
  }
  RulerLines end;
  // 49 is the last column with room for three cells; those jumped over stay unfilled.
  end.MoveMarker(49);
  EXPECT_EQ(end.Lines()[0], "▄▄▄───────┬─────────┬─────────┬─────────┬───────▄▄▄");
}
