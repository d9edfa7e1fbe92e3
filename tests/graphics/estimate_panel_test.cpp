/*
 * Runs a table of panels through EstimateScale, checking the ends it picks and where X puts them.
 */
#include "graphics/estimate_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// The scale holds 0, the marks, the estimate and both limits, and never
// has a width of 0.
TEST(EstimateScale, SpansZeroTheMarksAndTheInterval) {
  struct Case {
    const char* what;
    // Limits count only as a pair: with an upper limit of 9 and no lower one, the scale ends at
    // the estimate, 3.
    std::optional<long double> value, lower, upper;
    std::vector<PanelMark> marks;
    // The expected ends; a lone mark at 0 would give 0 to 0, so high becomes 1.
    long double low, high;
  };
  const Case cases[] = {
      {"a ratio below its upper limit", 2, 0.71L, 5.64L, {{1, true, "1"}}, 0, 5.64L},
      {"a ratio's scale reaches 1", 0.5L, 0.2L, 0.8L, {{1, true, "1"}}, 0, 1},
      {"a difference across 0", 5, -2.27L, 12.27L, {{0, false, "0"}}, -2.27L, 12.27L},
      {"a difference wholly below 0", -5, -12, -1, {{0, false, "0"}}, -12, 0},
      {"a fraction to 100%", 50, -41.1L, 82.3L, {{0, false, "0"}, {100, false, "100%"}}, -41.1L, 100},
      {"only one limit: no interval", 3, std::nullopt, 9, {{0, false, "0"}}, 0, 3},
      {"nothing but a mark at 0", std::nullopt, std::nullopt, std::nullopt, {{0, false, "0"}}, 0, 1},
  };
  for (const Case& c : cases) {
    EstimatePanel panel;
    panel.value = c.value;
    panel.lower = c.lower;
    panel.upper = c.upper;
    panel.marks = c.marks;
    const EstimateScale scale(panel);
    // The casts are explicit because EXPECT_DOUBLE_EQ compares doubles, within 4 units in the last
    // place.
    EXPECT_DOUBLE_EQ(static_cast<double>(scale.low), static_cast<double>(c.low)) << c.what;
    EXPECT_DOUBLE_EQ(static_cast<double>(scale.high), static_cast<double>(c.high)) << c.what;
    // Whatever the range, the ends land on 100 and 1100: for -12 to 0, X(-12) is 100.
    EXPECT_DOUBLE_EQ(static_cast<double>(scale.X(scale.low)), 100) << c.what;
    EXPECT_DOUBLE_EQ(static_cast<double>(scale.X(scale.high)), 1100) << c.what;
  }
}
