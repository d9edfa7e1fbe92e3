#include "ui/graph_text.h"

#include <gtest/gtest.h>

#include "ui/conversions.h"

#include "tests/support/english_test.h"

#include "ui/text_report.h"
#include "ui/two_by_two_table.h"

TEST(GraphText, SlotsHoldTenCharactersAndOnlyOneToSeventy) {
  GraphText g;
  g.Set(1, "0123456789abc");
  EXPECT_EQ(g[1], "0123456789");
  g.Set(2, "X²:≥ 1.25 ±0.5");  // cut by characters, never inside one
  EXPECT_EQ(g[2], "X²:≥ 1.25 ");
  g.Set(0, "none");
  g.Set(71, "none");
  EXPECT_EQ(g[0], "");
  EXPECT_EQ(g[71], "");
  g.Clear();
  EXPECT_EQ(g[1], "");
}

TEST(GraphText, NumbersTooWideKeepTheirMagnitude) {
  struct Case {
    long double value;
    int width, decimals;
    const char* text;
  };
  static const Case cases[] = {
      {2.0L, 4, 2, "2.00"},
      {5.0L, 5, 2, " 5.00"},
      {12345678.9L, 4, 2, "12345678.9"},      // only decimals are cut
      {-100000000.0L, 4, 2, "-100000000"},    // the integer part still fits
      {1.0e14L, 4, 2, "1.0000E+14"},          // it would not: scientific
      {-123456789012.0L, 4, 2, "-1.235E+11"},
      {123456789.12L, 4, 2, "123456789"},     // rounded, never a bare point
      {999999.996L, 4, 4, "999999.996"},
      {475346.0L, 12, 2, " 475346.00"},       // the padding gives way first
      {9999999999.6L, 4, 2, "1.0000E+10"},    // rounds past the width
  };
  for (const auto& c : cases) {
    GraphText g;
    g.SetReal(5, c.value, c.width, c.decimals);
    EXPECT_EQ(g[5], c.text) << static_cast<double>(c.value);
  }
}

using TwoByTwoTable = EnglishTest;

// The heads are the analysis's own words; a long head or a wide count widens
// its column, never cuts it, and the margins are summed past 32 bits.
TEST_F(TwoByTwoTable, EchoesCountsAndMarginsUnderTheirHeads) {
  struct Case {
    std::int32_t a, b, c, d;
    TableHeads heads;
    const char* text;
  };
  const Case cases[] = {
      {10, 90, 5, 95, {{"Exposed", "Unexposed"}, {"Ill", "Not ill"}},
       "\n"
       "              Ill  Not ill   Total\n"
       "Exposed        10       90     100\n"
       "Unexposed       5       95     100\n"
       "Total          15      185     200\n"
       "\n"},
      {9999999, 9999999, 1, 2, {{"~E~xp", "Unexp"}, {"Case", "Control unexposed"}},
       "\n"
       "          Case  Control unexposed    Total\n"
       "Exp    9999999            9999999 19999998\n"
       "Unexp        1                  2        3\n"
       "Total 10000000           10000001 20000001\n"
       "\n"},
  };
  for (const Case& c : cases) {
    TextReport report;
    Write2x2Table(c.a, c.b, c.c, c.d, c.heads, report);
    EXPECT_EQ(report.Text(), c.text) << c.heads.columns[1];
  }
}

// Charts read the texts back as numbers: a text that is not one (a value
// not computed, an empty slot) gives none, so no bar is drawn from it.
TEST(GraphText, ProbabilityBelowThePrecisionReadsAsItsFloor) {
  GraphText g;
  g.SetPValue(1, 6.7e-11L, 1, 6);
  g.SetPValue(2, 0.179712L, 1, 6);
  g.SetPValue(3, 3e-12L, 1, 8);  // "<0.00000001" passes the slot: the floor at 7 decimals
  g.SetPValue(4, 0.0L, 1, 6);    // underflowed: a test's p is above 0
  EXPECT_EQ(g[1], "<0.000001");
  EXPECT_EQ(g[2], "0.179712");
  EXPECT_EQ(g[3], "<0.0000001");
  EXPECT_EQ(g[4], "<0.000001");
}

TEST(GraphText, NumbersReadBack) {
  struct Case {
    const char* text;
    bool number;
    long double value;
  };
  static const Case cases[] = {
      {"  2.00", true, 2},   {"-41.1", true, -41.1L}, {"1.2E+14", true, 1.2e14L},
      {" undef.", false, 0}, {"", false, 0},          {"inf", false, 0},
      {": undef.", false, 0}, {"12.5/100", false, 0},
  };
  for (const auto& c : cases) {
    GraphText g;
    g.Set(5, c.text);
    const auto value = g.Number(5);
    ASSERT_EQ(value.has_value(), c.number) << c.text;
    if (c.number) {
      EXPECT_NEAR(static_cast<double>(*value), static_cast<double>(c.value), 1e-9) << c.text;
    }
  }
  EXPECT_FALSE(GraphText().Number(71).has_value());
}

// With a decimal comma the slots hold "2,50" as the report prints it, and
// the chart reads them back as numbers.
TEST(GraphText, NumbersWithADecimalCommaReadBack) {
  SetDecimalMark(',');
  GraphText g;
  g.SetReal(1, 2.5L, 6, 2);
  g.SetReal(2, 1.234e20L, 4, 2);
  EXPECT_EQ(g[1], "  2,50");
  EXPECT_EQ(g[2], "1,2340E+20");
  EXPECT_EQ(g.Number(1), 2.5L);
  EXPECT_NEAR(static_cast<double>(g.Number(2).value_or(0)), 1.234e20, 1e6);
  SetDecimalMark('.');
}
