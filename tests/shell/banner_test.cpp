/*
 * Checks the desktop background drawn into a cell grid: a shaded fill, a centred framed banner
 * with a shadow, and a staircase at the bottom right. The 80-column test compares characters and
 * attributes, and the other sizes test clipping and centring.
 */
#include "shell/banner.h"

#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace {

// Joins one row's cells into UTF-8 text, so that a failure prints a readable row.
std::string Row(const CellGrid& grid, int y) {
  std::u32string row;
  for (int x = 0; x < grid.width; ++x) row += grid.at(x, y).ch;
  return Utf8Encode(row);
}

}  // namespace

TEST(Banner, EightyColumnDesktop) {
  CellGrid grid(80, 23);
  DrawBackground(grid, 0x17);
  // Rows 5 to 17 (the middle row 11, six either side), from column 9.
  const char* expected[] = {
      "▓▓▓▓▓▓▓▓▓╔═══════════════════════════════════════════════════════════╗▓▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓▓▓▓▓║                                                           ║█▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓▓▓▓▓║  ▒▌  ▒▌ ▒▒▒▒▒▌  ▒▒▒▒▌ ▒▒▒▒▒▌ ▒▒▒▒▌   ▒▒▒▌  ▒▌  ▒▌  ▒▒▒▌   ║█▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓▓▓▓▓║  ▒▌ ▒▌  ▒▌     ▒▌       ▒▌   ▒▌  ▒▌ ▒▌  ▒▌ ▒▌  ▒▌ ▒▌  ▒▌  ║█▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓▓▓▓▓║  ▒▌▒▌   ▒▌     ▒▌       ▒▌   ▒▌  ▒▌ ▒▌  ▒▌ ▒▌  ▒▌ ▒▌  ▒▌  ║█▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓▓▓▓▓║  ▒▒▌    ▒▒▒▒▌   ▒▒▒▌    ▒▌   ▒▒▒▒▌  ▒▒▒▒▒▌ ▒▌  ▒▌ ▒▌  ▒▌  ║█▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓▓▓▓▓║  ▒▌▒▌   ▒▌         ▒▌   ▒▌   ▒▌▒▌   ▒▌  ▒▌  ▒▌▒▌  ▒▌  ▒▌  ║█▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓▓▓▓▓║  ▒▌ ▒▌  ▒▌         ▒▌   ▒▌   ▒▌ ▒▌  ▒▌  ▒▌  ▒▌▒▌  ▒▌  ▒▌  ║█▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓▓▓▓▓║  ▒▌  ▒▌ ▒▒▒▒▒▌ ▒▒▒▒▌    ▒▌   ▒▌  ▒▌ ▒▌  ▒▌   ▒▌    ▒▒▒▌   ║█▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓▓▓▓▓║                                                           ║█▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓▓▓▓▓║                                                           ║█▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓▓▓▓▓╚═══════════════════════════════════════════════════════════╝█▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓▓▓▓▓▓█████████████████████████████████████████████████████████████▓▓▓▓▓▓▓▓▓",
  };
  // The frame is 61 cells wide and starts at 80 / 2 - 31 = 9; its shadow falls one cell to the
  // right and one row below.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(Row(grid, 5 + i), expected[i]) << "row " << 5 + i;
  std::string plain;
  for (int i = 0; i < 80; ++i) plain += "▓";
  // The row just above the frame must be untouched background.
  EXPECT_EQ(Row(grid, 4), plain);
  // The staircase: 2 cells at column 68 on the fourth row from the bottom
  // down to 8 at column 65 on the last.
  for (int step = 0; step < 4; ++step) {
    // Decoded again so that an index is a screen column; these characters take several bytes each
    // in UTF-8.
    std::u32string row = Utf8Decode(Row(grid, 19 + step));
    for (int x = 0; x < 80; ++x) {
      // Each step starts one column further left and is two cells wider: columns 68 and 69 on row
      // 19, 65 to 72 on row 22.
      bool in_step = x >= 68 - step && x < 68 - step + 2 * (step + 1);
      EXPECT_EQ(row[static_cast<std::size_t>(x)], in_step ? U'▌' : U'▓') << "row " << 19 + step << " col " << x;
    }
  }
  // ASSERT stops at the first wrong cell instead of reporting up to 1840 of them.
  for (const ScreenCell& cell : grid.cells) ASSERT_EQ(cell.attr, 0x17);
}

TEST(Banner, SmallAndLargeDesktopsNeitherCrashNorLoseTheCentre) {
  struct Case {
    int width, height, banner_left;
  };
  // The left edge is width / 2 - 31 in whole numbers, so 100 gives 19 and 20 gives -21.
  static const Case cases[] = {{100, 38, 19}, {20, 5, -21}, {1, 1, -31}, {0, 0, 0}};
  for (const auto& c : cases) {
    CellGrid grid(c.width, c.height);
    DrawBackground(grid, 0x17);
    int top = c.height / 2 - 6;
    // Only a corner inside the grid can be read. For the small grids the test is that drawing
    // returns at all, even with no cells.
    if (c.banner_left >= 0 && top >= 0) {
      EXPECT_EQ(grid.at(c.banner_left, top).ch, U'╔') << c.width;
    }
  }
}
