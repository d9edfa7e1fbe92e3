#include "ui/graph_text.h"

#include <gtest/gtest.h>

TEST(GraphText, SlotsHoldTenCharacters) {
  GraphText g;
  g.Set(1, "2.00");
  g.Set(70, "χ²χ²χ²χ²χ²χ²");  // cut by characters, not bytes
  g.Set(0, "lost");
  g.Set(71, "lost");
  EXPECT_EQ(g[1], "2.00");
  EXPECT_EQ(g[70], "χ²χ²χ²χ²χ²");
  EXPECT_EQ(g[0], "");
  EXPECT_EQ(g[71], "");
  EXPECT_EQ(g[2], "");
  g.Clear();
  EXPECT_EQ(g[1], "");
}
