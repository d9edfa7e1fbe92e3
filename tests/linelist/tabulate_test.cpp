// kestravo tabulate on the outbreak: the columns with their kinds, and the
// counts of one, two and three columns (those R's table() gives, missing
// cells as their own row).

#include <gtest/gtest.h>

#include <string>

#include "tests/support/kestravo_run.h"

namespace {

// Runs kestravo tabulate on the outbreak data in its csv, dta and xlsx forms and compares parts of
// the printed tables. Outbreak() picks the form by file ending; Lines() cuts out whole lines where
// the position in the output matters, while other checks search for a piece of text.
std::string Outbreak(const std::string& ending) {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return (source ? std::string(source) : std::string(".")) + "/tests/linelist/data/outbreak." + ending;
}

// Returns count lines after skipping from lines, line ends included. The text must hold at least
// from + count line ends. Lines("a\nb\nc\n", 1, 1) sets start to 2 and end to 4 and gives "b\n".
std::string Lines(const std::string& text, std::size_t from, std::size_t count) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < from; ++i) start = text.find('\n', start) + 1;
  std::size_t end = start;
  for (std::size_t i = 0; i < count; ++i) end = text.find('\n', end) + 1;
  return text.substr(start, end - start);
}

TEST(Tabulate, ListsTheColumns) {
  const Result r = Kestravo({"tabulate", Outbreak("csv")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Lines(r.out, 0, 6),
            "outbreak.csv: 300 rows, 18 columns\n"
            "\n"
            "column    kind     values  missing\n"
            "id        number      300        0\n"
            "sex       text          2        0  F, M\n"
            "agegroup  text          4        2  0-14, 15-39, 40-64, 65+\n");
  // Codes 0 and 1 make a yes/no column. The leading line end ties the match to the start of a
  // line.
  EXPECT_NE(r.out.find("\nill       yes/no        2        3  0, 1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nnotes     text          4      "), std::string::npos) << r.out;
}

// The Stata file shows its labelled codes by their labels.
TEST(Tabulate, CountsOneTwoOrThreeColumns) {
  Result r = Kestravo({"tabulate", Outbreak("dta"), "--by", "salad", "--by", "ill"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The first --by gives the rows, the second the columns. Missing cells count in the totals, so
  // these reach the file's 300 rows: 142 + 152 + 6.
  EXPECT_NE(r.out.find("           ill\n"
                       "salad                0          1  (missing)      Total\n"
                       "no                 122         19          1        142\n"
                       "yes                 89         61          2        152\n"
                       "(missing)            4          2          0          6\n"
                       "Total              215         82          3        300\n"),
            std::string::npos)
      << r.out;
  r = Kestravo({"tabulate", Outbreak("csv"), "--by", "sex"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("sex           n\nF           148\nM           152\nTotal       300\n"), std::string::npos)
      << r.out;
  // A third --by splits the table, with one heading for each sex.
  r = Kestravo({"tabulate", Outbreak("xlsx"), "--by", "salad", "--by", "ill", "--by", "sex"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("sex = F\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("sex = M\n"), std::string::npos) << r.out;
  // A workbook's other sheet, by name.
  r = Kestravo({"tabulate", Outbreak("xlsx"), "--sheet", "menu", "--by", "served"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Lines(r.out, 0, 1), "outbreak.xlsx: 3 rows, 2 columns\n");
  EXPECT_NE(r.out.find("served         n\nno             1\nyes            2\nTotal          3\n"), std::string::npos)
      << r.out;
  // An unknown column is refused here as in the analyses, with exit 2.
  r = Kestravo({"tabulate", Outbreak("csv"), "--by", "salsa"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("outbreak.csv: no column is called \"salsa\""), std::string::npos) << r.err;
}

}  // namespace
