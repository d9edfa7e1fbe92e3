#include "ui/count_table.h"

#include <gtest/gtest.h>

#include "tests/support/english_test.h"

#include "ui/text_report.h"

TEST(CountTableLayout, WindowSizeLeavesRoomForTheButtons) {
  struct Case {
    int rows, cols, cell, width, height;
  };
  // Each height is the rows plus 16; six columns of 9 give 6 * 9 + 18 = 72, but three of 10 need
  // no more than two do.
  static const Case cases[] = {
      {2, 2, 10, 54, 18},  // two columns of width 10
      {3, 3, 10, 54, 19},
      {6, 6, 9, 72, 22},
      {2, 1, 10, 28, 18},
  };
  for (const auto& c : cases) {
    CountTableLayout t(c.rows, c.cols, c.cell);
    EXPECT_EQ(t.Width(), c.width) << c.rows << "x" << c.cols;
    EXPECT_EQ(t.Height(), c.height) << c.rows << "x" << c.cols;
  }
}

TEST(CountTableLayout, BoxAndFields) {
  CountTableLayout t(2, 3, 5);
  std::vector<std::string> expected = {
      "┌────┬────┬────┐",
      "│    │    │    │",
      "├────┼────┼────┤",
      "│    │    │    │",
      "└────┴────┴────┘",
  };
  EXPECT_EQ(t.BoxLines(), expected);
  // Box lines start at column 2 on row index + 2: a field sits between two
  // borders of its data row.
  EXPECT_EQ(t.Field(0, 0), (GridRect{3, 3, 7, 4}));
  // A cell takes 5 columns and a data row 2 lines, borders included: 3 + 2 * 5 = 13 across, 3 + 1
  // * 2 = 5 down.
  EXPECT_EQ(t.Field(1, 2), (GridRect{13, 5, 17, 6}));
  EXPECT_EQ(t.OutBounds(), (GridRect{2, 8, t.Width() - 2, t.Height()}));
}

using CountTableEcho = EnglishTest;

// The heads over and beside the counts, the totals after " | " and under
// the rule; a long head widens its column, never cuts it.
TEST_F(CountTableEcho, EchoesCountsUnderTheirHeadsWithTotals) {
  TextReport out;
  const std::int32_t counts[] = {1, 2, 3, 40, 50, 60};
  WriteCountTable(counts, 2, 3, {{"Case exposed", "Case unexposed"}, {"Ctrl 2+", "Ctrl 1+1-", "Controls none"}},
                  out);
  EXPECT_EQ(out.Text(),
            "\n"
            "                 Ctrl 2+  Ctrl 1+1-  Controls none |   Total\n"
            "Case exposed           1          2              3 |       6\n"
            "Case unexposed        40         50             60 |     150\n"
            "------------------------------------------------------------\n"
            "Total                 41         52             63 |     156\n");
}

TEST_F(CountTableEcho, TotalsDoNotOverflow) {
  TextReport out;
  const std::int32_t counts[] = {2147483647, 2147483647, 1, 1};
  WriteCountTable(counts, 2, 2, NumberedCountHeads(2, 2), out);
  EXPECT_NE(out.Text().find("4294967294"), std::string::npos);
  EXPECT_NE(out.Text().find("4294967296"), std::string::npos);
}
