// kestravo run NAME --input FILE: one analysis per line, as text, JSON
// lines or CSV, a refused line told with its number while the rest go on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "cli/batch_input.h"
#include "cli/batch_run.h"
#include "cli/runner.h"
#include "tests/support/groups_descriptor.h"
#include "tests/support/temp_dir.h"

namespace {

// Exit code and both streams of one run, held apart so that a test can show that refusals go to
// err and leave out as it was.
struct Result {
  int code;
  std::string out, err;
};

// Without KESTRAVO_SOURCE_DIR the path is relative, so the tests then find the language files only
// when started from the source root.
std::string LangDir() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return source ? std::string(source) + "/lang" : std::string("lang");
}

// Runs the command line in this process; args start at the command word, without a program name.
// The streams are new for each call, so two runs can be compared or joined without one showing in
// the other.
Result Kestravo(const std::vector<std::string>& args) {
  static const std::vector<AnalysisDescriptor> groups = {GroupsDescriptor()};
  std::ostringstream out, err;
  // The size is checked before args[1] is read. Only an analysis called groups gets the test's own
  // list of descriptors; other names run with the default ones.
  int code = args.size() > 1 && args[1] == "groups" ? RunCommandLine(args, out, err, SearchPath({LangDir()}), groups)
                                                     : RunCommandLine(args, out, err, SearchPath({LangDir()}));
  return {code, out.str(), err.str()};
}

// getline gives no extra empty line after a final newline, so size() is the number of lines
// written. Empty lines in between are kept, and so is a carriage return.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(BatchRun, TextReportsAreTheSingleRunsOneAfterAnother) {
  const TempDir dir;
  // One input with a header line, CRLF ends, a blank line, a quoted cell and spaces round a cell.
  // None of these may show: the second table must read as 4, 996, 40, 960.
  const std::string input = dir.Write("tables.csv", "a,b,c,d\r\n10,90,5,95\r\n\r\n \"4\", 996 ,40,960\r\n");
  Result batch = Kestravo({"run", "cohort", "--input", input});
  ASSERT_EQ(batch.code, 0) << batch.err;
  EXPECT_EQ(batch.err, "");
  Result first = Kestravo({"run", "cohort", "10", "90", "5", "95"});
  Result second = Kestravo({"run", "cohort", "4", "996", "40", "960"});
  // Plain joining is the rule for text: no heading, separator or line number comes between the
  // reports.
  EXPECT_EQ(batch.out, first.out + second.out);
}

TEST(BatchRun, JsonIsOneObjectPerLineWithItsLineNumberAndRefusedLinesInPlace) {
  const TempDir dir;
  const std::string input = dir.Write("tables.csv", "10,90,5,95\n1,2,x,4\n\n0,0,3,4\n1,9,11,3\n");
  Result r = Kestravo({"run", "fisher", "--input", input, "--json"});
  EXPECT_EQ(r.code, 2);  // some line was refused
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 4u) << r.out;
  EXPECT_TRUE(lines[0].starts_with("{\"line\": 1, \"analysis\": \"fisher\", \"language\": \"eng\", \"confidence\": "
                                   "\"95%\", \"inputs\": {\"a\": 10, \"b\": 90, \"c\": 5, \"d\": 95}, "))
      << lines[0];
  // The blank line 3 gives nothing but keeps its number.
  EXPECT_EQ(lines[1],
            "{\"line\": 2, \"error\": \"fisher: c (second row, first column) must be a whole number from 0 to "
            "999999, not \\\"x\\\"\", \"exit_code\": 2}");
  // These cells are all valid numbers; the refusal comes from the table itself, whose first row
  // adds up to 0. It is told in the same form as a bad cell, with the same exit code.
  EXPECT_EQ(lines[2],
            "{\"line\": 4, \"error\": \"Invalid data: No row, column or group may be empty\", \"exit_code\": 2}");
  EXPECT_TRUE(lines[3].starts_with("{\"line\": 5, ")) << lines[3];
  EXPECT_NE(lines[3].find("\"fisher_two_sided\": 0.00275"), std::string::npos) << lines[3];
  // The messages are repeated on the error stream in input order, there with bare quotes, while
  // the JSON string has to escape them.
  EXPECT_EQ(r.err,
            "kestravo: line 2: fisher: c (second row, first column) must be a whole number from 0 to 999999, not "
            "\"x\"\n"
            "kestravo: line 4: Invalid data: No row, column or group may be empty\n");
}

// The cells of CSV row `line` of `text`, quoted cells unquoted.
std::vector<std::string> CsvRow(const std::string& text, std::size_t line) {
  // at() throws when the line is absent, which fails the test instead of reading past the end. The
  // text is cut at newlines first, so this suits only cells that hold no line break.
  return CsvCells(Lines(text).at(line));
}

// Returns -1 for an unknown name. Cast to std::size_t that would be a huge index, so a caller must
// know that the column exists before using the result as one.
int Column(const std::vector<std::string>& header, const std::string& name) {
  for (std::size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return static_cast<int>(i);
  return -1;
}

TEST(BatchRun, CsvHeaderNamesEveryNumberTheAnalysisCanRecordBeforeAnyLine) {
  const TempDir dir;
  // Nothing but the header line: the header is the same as with tables.
  Result empty = Kestravo({"run", "cohort", "--input", dir.Write("none.csv", "a,b,c,d\n"), "--csv"});
  ASSERT_EQ(empty.code, 0) << empty.err;
  ASSERT_EQ(Lines(empty.out).size(), 1u) << empty.out;
  const std::vector<std::string> header = CsvRow(empty.out, 0);
  // The number of the input line comes first, then the cells in the order they are given, and the
  // option field scale after them.
  EXPECT_EQ(std::vector<std::string>(header.begin(), header.begin() + 6),
            (std::vector<std::string>{"line", "a", "b", "c", "d", "scale"}));
  EXPECT_EQ(header.back(), "error");
  // A harmful table records an attributable fraction, a protective one a
  // preventive fraction: both have their columns whichever lines come.
  EXPECT_GE(Column(header, "attributable_fraction"), 0);
  EXPECT_GE(Column(header, "preventive_fraction"), 0);

  const std::string input = dir.Write("tables.csv", "10,90,5,95\n4,996,40,960\n");
  Result r = Kestravo({"run", "cohort", "--input", input, "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(Lines(r.out).size(), 3u);
  EXPECT_EQ(Lines(r.out)[0] + "\n", Lines(empty.out)[0] + "\n");
  const auto first = CsvRow(r.out, 1), second = CsvRow(r.out, 2);
  ASSERT_EQ(first.size(), header.size());
  EXPECT_EQ(first[0], "1");
  EXPECT_EQ(second[0], "2");
  // The risks are 10/100 and 5/100, so the ratio is exactly 2 and is written without decimals.
  EXPECT_EQ(first[static_cast<std::size_t>(Column(header, "risk_ratio"))], "2");
  // The shortest text that reads back to the same double.
  EXPECT_EQ(first[static_cast<std::size_t>(Column(header, "chi_square"))], "1.8018018018018018");
  // A number the analysis did not record leaves its cell empty, not 0. The second table has risks
  // 4/1000 and 40/1000, a ratio of 0.1, hence a preventive fraction of 90 and no attributable one.
  EXPECT_EQ(first[static_cast<std::size_t>(Column(header, "preventive_fraction"))], "");
  EXPECT_EQ(second[static_cast<std::size_t>(Column(header, "preventive_fraction"))], "90");
  EXPECT_EQ(second[static_cast<std::size_t>(Column(header, "attributable_fraction"))], "");
  EXPECT_EQ(second.back(), "");
}

TEST(BatchRun, CsvKeepsAValueAnOptionMayAlsoBeGivenAs) {
  const TempDir dir;
  const std::string input = dir.Write("tests.csv", "10,2,3,40\n10,2,3,40,2\n");
  Result r = Kestravo({"run", "screening", "--input", input, "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto header = CsvRow(r.out, 0);
  EXPECT_EQ(std::vector<std::string>(header.begin(), header.begin() + 6),
            (std::vector<std::string>{"line", "a", "b", "c", "d", "prevalence"}));
  EXPECT_EQ(CsvRow(r.out, 1)[5], "");
  EXPECT_EQ(CsvRow(r.out, 2)[5], "2");
  const int ppv = Column(header, "predictive_value_positive_at_prevalence");
  ASSERT_GE(ppv, 0);
  // Without a prevalence the value that depends on it is not recorded, yet its column stays, so
  // both rows keep the same layout.
  EXPECT_EQ(CsvRow(r.out, 1)[static_cast<std::size_t>(ppv)], "");
  EXPECT_NE(CsvRow(r.out, 2)[static_cast<std::size_t>(ppv)], "");
}

TEST(BatchRun, CsvRowsLayCellsOutForTheMostRowsAndARefusedLineKeepsItsPlace) {
  const TempDir dir;
  const std::string input = dir.Write("groups.csv", "shift,mean,var,n\n1,10,4,5,20,9,6\n1,10,4,5,20,9\n0,1,1,1,2,2,2,3,3,3\n");
  Result r = Kestravo({"run", "groups", "--input", input, "--tails", "one", "--csv"});
  EXPECT_EQ(r.code, 2);
  // The header is built for ten groups, the most the analysis takes: 30 input cells, then ten
  // means. The option --tails gets no column.
  std::string header = "line,shift";
  for (int k = 1; k <= 10; ++k) header += ",mean" + std::to_string(k) + ",var" + std::to_string(k) + ",n" + std::to_string(k);
  for (int k = 1; k <= 10; ++k) header += ",mean_" + std::to_string(k);
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 4u) << r.out;
  EXPECT_EQ(lines[0], header + ",error");
  // Two groups fill 6 of the 30 cells and leave 24 empty. The means are 10 and 20 plus the shift
  // of 1, eight mean cells stay empty, and the last comma opens the empty error cell.
  EXPECT_EQ(lines[1], "2,1,10,4,5,20,9,6" + std::string(24, ',') + ",11,21" + std::string(8, ',') + ",");
  // A refused line still shows the five cells it gave. Then come 25 empty input cells, ten empty
  // results and the message, quoted because it holds commas.
  EXPECT_EQ(lines[2], "3,1,10,4,5,20,9" + std::string(25, ',') + std::string(10, ',') +
                          ",\"groups: after the 1 single values each row takes 3 cells (mean,var,n), not 5 in all\"");
  EXPECT_EQ(lines[3], "4,0,1,1,1,2,2,2,3,3,3" + std::string(21, ',') + ",1,2,3" + std::string(7, ',') + ",");
  EXPECT_EQ(r.err,
            "kestravo: line 3: groups: after the 1 single values each row takes 3 cells (mean,var,n), not 5 in all\n");
}

TEST(BatchRun, RefusesWhatDoesNotGoWithIt) {
  const TempDir dir;
  const std::string input = dir.Write("t.csv", "1,2,3,4\n");
  // message is only a part of the expected error text, so the cases do not depend on the rest of
  // its wording.
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  // Code 2 stands for a command line that contradicts itself or has a bad value, code 1 for an
  // input that cannot be read.
  const Case cases[] = {
      {{"run", "cohort", "1", "--input", input}, 2, "with --input the values come from the input"},
      {{"run", "cohort", "--input", input, "--json", "--csv"}, 2, "--json and --csv exclude each other"},
      {{"run", "cohort", "1", "2", "3", "4", "--csv"}, 2, "--csv belongs to --input"},
      {{"run", "cohort", "1", "2", "3", "4", "--jobs", "2"}, 2, "--jobs belongs to --input"},
      {{"run", "cohort", "--input", input, "--jobs", "-1"}, 2, "--jobs takes a number of threads from 0"},
      {{"run", "cohort", "--input", input, "--jobs", "2x"}, 2, "--jobs takes a number of threads from 0"},
      {{"run", "cohort", "--input", input, "--first-line", "0"}, 2, "--first-line takes the number of the input's"},
      {{"run", "cohort", "1", "2", "3", "4", "--first-line", "5"}, 2, "--first-line belongs to --input"},
      {{"chart", "cohort", "--input", input, "--out", "x.png"}, 2, "--input, --csv, --jobs and --first-line belong to run"},
      {{"run", "cohort", "--input"}, 2, "--input needs a value"},
      {{"run", "cohort", "--input", dir / "missing.csv"}, 1, "cannot read "},
      // Neither a file of lines nor a pipe: read without end, or not at all.
      {{"run", "cohort", "--input", dir.path()}, 1, ": is a directory"},
      {{"run", "cohort", "--input", "/dev/zero"}, 1, "/dev/zero: is a device, not a file, a pipe or a terminal"},
  };
  for (const auto& c : cases) {
    Result r = Kestravo(c.args);
    EXPECT_EQ(r.code, c.code) << c.message;
    EXPECT_EQ(r.out, "") << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << "\n" << r.err;
  }
}

TEST(BatchRun, BadLinesAreToldWithTheirNumberAndTheRestGoOn) {
  const TempDir dir;
  struct Case {
    std::string line;
    const char* message;
  };
  // The length 10 is needed: built from the literal alone, the string would end before the NUL
  // byte and the case would test another line. The second case is one character over the limit.
  const Case cases[] = {
      {std::string("10,90,\0,95", 10), "the line holds a NUL byte"},
      {std::string(BatchInput::kMaxLine + 1, '1'), "the line is longer than 1 MiB"},
      // A quoted cell is a number or nothing: "1""0" is 1"0, not 10.
      {"\"1\"\"0\",90,5,95", "a (exposed ill) must be a whole number from 0 to 999999, not \"1\"0\""},
      {"\"1\"0,90,5,95", "not \"\"1\"0\""},
  };
  for (const Case& c : cases) {
    // The bad line stands between two good ones, to show that reading picks up again after it. The
    // last line has quotes and spaces but must give the same cells as the first.
    const std::string input = dir.Write("lines.csv", "10,90,5,95\n" + c.line + "\n\"10\", 90 ,\" 5\",95\n");
    Result r = Kestravo({"run", "cohort", "--input", input, "--csv"});
    EXPECT_EQ(r.code, 2) << c.message;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 4u) << c.message;
    EXPECT_TRUE(lines[1].starts_with("1,10,90,5,95,")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("2,")) << lines[2];
    EXPECT_NE(CsvRow(r.out, 2).back().find(c.message), std::string::npos) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("3,10,90,5,95,")) << lines[3];
    EXPECT_TRUE(r.err.starts_with("kestravo: line 2: ")) << r.err;
  }
}

TEST(BatchRun, AnyNumberOfJobsWritesTheSameOutputInInputOrder) {
  const TempDir dir;
  std::string text;
  // Every seventh line, from the fourth on, is refused. The second cell, 100 + i, differs on each
  // good line, so results written out of order would change the output.
  for (int i = 0; i < 500; ++i)
    text += i % 7 == 3 ? "1,x,3,4\n" : std::to_string(1 + i % 50) + "," + std::to_string(100 + i) + ",5,95\n";
  const std::string input = dir.Write("tables.csv", text);
  for (const char* format : {"--json", "--csv"}) {
    // The run without --jobs is the reference; the error stream is compared too, since refusals
    // must also keep the order of the input.
    Result one = Kestravo({"run", "cohort", "--input", input, format});
    ASSERT_EQ(one.code, 2);
    for (const char* jobs : {"1", "3", "0"}) {
      Result many = Kestravo({"run", "cohort", "--input", input, format, "--jobs", jobs});
      EXPECT_EQ(many.code, 2);
      EXPECT_EQ(many.out, one.out) << format << " --jobs " << jobs;
      EXPECT_EQ(many.err, one.err) << format << " --jobs " << jobs;
    }
  }
}

TEST(BatchRun, SquareTableLinesHoldKRowsOfK) {
  const TempDir dir;
  const std::string input = dir.Write("kappa.csv", "a,b\n40,10,10,40\n1,2,3,4,5,6,7,8,9\n1,2,3\n");
  Result r = Kestravo({"run", "kappa", "--input", input, "--csv"});
  EXPECT_EQ(r.code, 2);
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 4u) << r.out;
  // Six rows of six at most: a1..f1, ..., a6..f6.
  EXPECT_TRUE(lines[0].starts_with("line,a1,b1,c1,d1,e1,f1,a2,")) << lines[0];
  // observed_agreement comes right after f6, so the 2 x 2 line shows 0.8, which is (40 + 40) /
  // 100, straight after its empty cells.
  EXPECT_NE(lines[0].find(",f6,observed_agreement,expected_agreement,kappa,"), std::string::npos) << lines[0];
  // A 2 x 2 table fills a1 b1 and a2 b2; a 3 x 3 one a1 to c3.
  EXPECT_TRUE(lines[1].starts_with("2,40,10,,,,,10,40,,,,," + std::string(24, ',') + "0.8,")) << lines[1];
  // Each of the three rows leaves d, e and f empty, and the absent rows 4 to 6 leave 18 more empty
  // cells.
  EXPECT_TRUE(lines[2].starts_with("3,1,2,3,,,,4,5,6,,,,7,8,9,,,," + std::string(18, ','))) << lines[2];
  EXPECT_EQ(r.err,
            "kestravo: line 4: kappa: after the 0 single values each row takes as many cells (as many values as "
            "rows, of a,b,c,d,e,f), not 3 in all\n");
}

// A field with an option is given once for all lines (--per 100); each
// line's cells are the other single fields and the rows.
TEST(BatchRun, OptionFieldsComeFromTheCommandLineNotTheCells) {
  const TempDir dir;
  const std::string input = dir.Write("strata.csv", "58,550,2.5,0,450,8.5\n10,1000,1200,20,2000,900\n");
  Result r = Kestravo({"run", "indirect-standard", "--input", input, "--per", "100", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  EXPECT_TRUE(lines[0].starts_with("line,cases1,time1,rate1,cases2,time2,rate2,")) << lines[0];
  Result batch = Kestravo({"run", "indirect-standard", "--input", dir.Write("one.csv", "58,550,2.5,0,450,8.5\n"),
                           "--per", "100", "--json"});
  ASSERT_EQ(batch.code, 0) << batch.err;
  // The strata give 550 x 2.5 + 450 x 8.5 = 5200, and --per 100 brings that to 52. Had the option
  // not reached the line, this number would differ.
  EXPECT_NE(batch.out.find("\"expected\": 52"), std::string::npos) << batch.out;
}
