/*
 * Checks the percentage line and the fifty-cell bar that show how far a job has got.
 */
#include "ui/progress_text.h"

#include <gtest/gtest.h>

#include "platform/utf8.h"

TEST(ProgressText, CompletedLineAndCells) {
  struct Case {
    std::int32_t done, total;
    const char* text;
    int cells;
  };
  // For 2 of 3 the text rounds 66.7 up to 67, while the bar gets 2 x 50 / 3 = 33 cells.
  static const Case cases[] = {
      {5, 10, "Completed:  50%", 25},
      {0, 7, "Completed:   0%", 0},
      {1, 3, "Completed:  33%", 16},
      {2, 3, "Completed:  67%", 33},  // the text rounds, the bar truncates
      {10, 10, "Completed: 100%", 50},
      {2000000000, 2000000001, "Completed: 100%", 49},  // no overflow on large counts
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GaugeCompletedText(c.done, c.total), c.text) << c.done << "/" << c.total;
    EXPECT_EQ(GaugeCompletedCells(c.done, c.total), c.cells) << c.done << "/" << c.total;
  }
}

TEST(ProgressText, BarIsFiftyCellsCompletedFirst) {
  std::string bar = GaugeBar(25);
  EXPECT_EQ(Utf8Length(bar), 50u);
  EXPECT_EQ(Utf8Prefix(bar, 26), std::string(Utf8Prefix(bar, 25)) + "▓");
  // Cell counts outside 0 to 50 are clamped, so -3 draws the same bar as 0 and 99 a full one.
  EXPECT_EQ(GaugeBar(0), GaugeBar(-3));
  EXPECT_EQ(Utf8Decode(GaugeBar(0)), std::u32string(50, U'▓'));
  EXPECT_EQ(Utf8Decode(GaugeBar(99)), std::u32string(50, U'░'));
}
