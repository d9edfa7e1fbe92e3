// Line lists that cannot give the table asked for: each is refused with a
// message naming the file and the column, line or values, exit 2 (1 when
// the file cannot be read at all), and nothing on standard output.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/kestravo_run.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs kestravo on line lists and compares its exit code, standard error and standard output with
// the expected ones. Outbreak() builds the path of the shared outbreak data from a file ending,
// below KESTRAVO_SOURCE_DIR or, when that is not set, the current directory. Small malformed files
// are written into a TempDir by the test that needs them. The first test walks one table of
// refusals; the second runs analyses that succeed and reads the first output line, where left-out
// rows are counted.
std::string Outbreak(const std::string& ending) {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return (source ? std::string(source) : std::string(".")) + "/tests/linelist/data/outbreak." + ending;
}

// One refused command line. The message need only occur somewhere in standard error, so a row may
// leave out the directory before the file name; what is printed when an expectation fails.
struct Case {
  const char* what;
  std::vector<std::string> args;
  int code;
  std::string message;
};

TEST(LineListRefusals, NameTheFileAndTheColumn) {
  TempDir dir;
  // Both salad and ill exist here, so the second ill in the header is the one thing to refuse.
  const std::string repeated = dir.Write("repeated.csv", "ill,salad,ill\n1,yes,1\n");
  // The empty header cell is the second, and the message counts columns from 1.
  const std::string unnamed = dir.Write("unnamed.csv", "ill,,salad\n1,2,yes\n");
  const std::string empty = dir.Write("empty.csv", "");
  // Salad and ill are proper yes/no columns, so the refusal can only come from place, which holds
  // the single value A.
  const std::string one_place = dir.Write("place.csv", "salad,ill,place\nyes,1,A\nno,0,A\n");
  const std::string garbage = dir.Write("garbage.dta", "this is not a Stata file at all");
  // Starts with the signature of a zip entry, but no archive follows. The space also ends the hex
  // escape: a b right after \x04 would be read as one more digit of it.
  const std::string not_zip = dir.Write("sheet.xlsx", "PK\x03\x04 broken");
  const std::string huge = dir.Write("huge.sav", "");
  // Grows the empty file to 2,147,483,648 zero bytes without writing them from memory. The shift
  // is done in uintmax_t because 2 << 30 does not fit a 32-bit int.
  std::filesystem::resize_file(huge, std::uintmax_t{2} << 30);
  const std::string csv = Outbreak("csv");
  // Each row breaks one rule and keeps the rest of the command valid where the file can be read.
  // Files that cannot be parsed get the made-up columns a and b, and the message must still be
  // about the file. Neither list.ods nor gone.csv is created: the first is refused for its ending
  // with 2, the second gives the system's message and 1.
  const Case cases[] = {
      {"no such column",
       {"run", "cohort", "--from", csv, "--exposure", "salsa", "--outcome", "ill"},
       2,
       "outbreak.csv: no column is called \"salsa\" (--exposure); the columns are id, sex, agegroup"},
      {"a value that never occurs",
       {"run", "cohort", "--from", csv, "--exposure", "salad=maybe", "--outcome", "ill"},
       2,
       "outbreak.csv: the value \"maybe\" never occurs in column salad (--exposure); its values are no, yes"},
      {"free text as exposure",
       {"run", "cohort", "--from", csv, "--exposure", "notes", "--outcome", "ill"},
       2,
       "outbreak.csv: column notes (--exposure) does not hold yes and no only; its values are ate at the buffet"},
      {"coded numbers as outcome",
       {"run", "cohort", "--from", csv, "--exposure", "salad", "--outcome", "portions"},
       2,
       "column portions (--outcome) does not hold yes and no only; its values are 0, 1, 2, 3; name the one that "
       "counts as --outcome portions=VALUE"},
      {"more strata than the analysis takes",
       {"run", "cohort-strata", "--from", csv, "--exposure", "salad", "--outcome", "ill", "--by", "village"},
       2,
       "column village (--by) has 12 values, cohort-strata takes 2 to 10: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12"},
      {"one stratum only",
       {"run", "cohort-strata", "--from", one_place, "--exposure", "salad", "--outcome", "ill", "--by", "place"},
       2,
       "place.csv: column place (--by) has 1 value, cohort-strata takes 2 to 10: A"},
      {"a role the analysis lacks",
       {"run", "cohort", "--from", csv, "--exposure", "salad"},
       2,
       "cohort --from needs --outcome COL"},
      {"a role it does not take",
       {"run", "cohort", "--from", csv, "--exposure", "salad", "--outcome", "ill", "--by", "sex"},
       2,
       "cohort takes no --by from a line list"},
      {"an analysis not built from data",
       {"run", "ss-cohort", "--from", csv},
       2,
       "ss-cohort is not built from a line list"},
      {"a column named twice",
       {"run", "cohort", "--from", repeated, "--exposure", "salad", "--outcome", "ill"},
       2,
       "repeated.csv: the column name \"ill\" is given twice in the header"},
      {"a column without a name",
       {"run", "cohort", "--from", unnamed, "--exposure", "salad", "--outcome", "ill"},
       2,
       "unnamed.csv: column 2 has no name in the header"},
      {"an empty file",
       {"run", "cohort", "--from", empty, "--exposure", "salad", "--outcome", "ill"},
       2,
       "empty.csv: the file is empty; its first line must name the columns"},
      {"a data set that does not parse",
       {"run", "cohort", "--from", garbage, "--exposure", "a", "--outcome", "b"},
       2,
       "garbage.dta: not a readable Stata file"},
      {"a workbook that does not unzip",
       {"run", "cohort", "--from", not_zip, "--exposure", "a", "--outcome", "b"},
       2,
       "sheet.xlsx: not an Excel workbook (.xlsx)"},
      {"a 2 GB file of nothing",
       {"run", "cohort", "--from", huge, "--exposure", "a", "--outcome", "b"},
       2,
       "huge.sav: not a readable SPSS file"},
      {"a sheet that is not there",
       {"run", "cohort", "--from", Outbreak("xlsx"), "--sheet", "menus", "--exposure", "salad", "--outcome", "ill"},
       2,
       "outbreak.xlsx: no sheet is called \"menus\" (it has guests, menu)"},
      {"an ending not read",
       {"run", "cohort", "--from", dir / "list.ods", "--exposure", "a", "--outcome", "b"},
       2,
       "list.ods: not a line list that can be read"},
      {"a file that is not there",
       {"run", "cohort", "--from", dir / "gone.csv", "--exposure", "a", "--outcome", "b"},
       1,
       "gone.csv: No such file or directory"},
      {"values typed beside the file",
       {"run", "cohort", "--from", csv, "--exposure", "salad", "--outcome", "ill", "10"},
       2,
       "cohort takes 4 values"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after one fails.
  for (const Case& c : cases) {
    const Result r = Kestravo(c.args);
    EXPECT_EQ(r.code, c.code) << c.what << ": " << r.err;
    // A search, not a comparison, since the path of the temporary directory differs from run to
    // run.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.what;
  }
}

// The rows a value outside yes and no leaves out are counted with the
// column, and --missing adds a code of the file's own.
TEST(LineListRefusals, LeftOutRowsAreCountedWithTheirReason) {
  TempDir dir;
  // The first four rows fill each cell of the two-by-two table once. Each of the last four spoils
  // one cell: unknown, a full stop and NA in salad, ? in ill.
  const std::string file = dir.Write("codes.csv",
                                     "salad,ill,age\n"
                                     "yes,yes,10\nyes,no,20\nno,yes,30\nno,no,40\n"
                                     "unknown,yes,50\nyes,?,60\n.,no,70\nNA,no,80\n");
  Result r = Kestravo({"run", "cohort", "--from", file, "--exposure", "salad", "--outcome", "ill"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The first line alone is compared, up to its line end. The full stop and NA count as missing
  // without being asked for, while unknown and ? are merely neither yes nor no: 2 + 1 + 1 = 4 left
  // out.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "Line list codes.csv: 8 rows read, 4 used, 4 left out (2 missing in salad, 1 neither yes nor no in salad, "
            "1 neither yes nor no in ill)");
  // The option may be repeated, and its codes apply to both columns and add to the built-in ones.
  // Now unknown joins the missing in salad, 2 + 1 = 3, and ? becomes the one missing in ill; the
  // reasons change, but 4 used and 4 left out stay.
  r = Kestravo({"run", "cohort", "--from", file, "--exposure", "salad", "--outcome", "ill", "--missing", "?",
                "--missing", "unknown"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "Line list codes.csv: 8 rows read, 4 used, 4 left out (3 missing in salad, 1 missing in ill)");
}

}  // namespace
