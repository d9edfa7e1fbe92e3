// kestravo run NAME --input FILE: one analysis per line, as text, JSON
// lines or CSV, a refused line told with its number while the rest go on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "cli/runner.h"
#include "tests/support/groups_descriptor.h"
#include "tests/support/temp_dir.h"

namespace {

struct Result {
  int code;
  std::string out, err;
};

std::string LangDir() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return source ? std::string(source) + "/lang" : std::string("lang");
}

Result Kestravo(const std::vector<std::string>& args) {
  static const std::vector<AnalysisDescriptor> groups = {GroupsDescriptor()};
  std::ostringstream out, err;
  int code = args.size() > 1 && args[1] == "groups" ? RunCommandLine(args, out, err, SearchPath({LangDir()}), groups)
                                                     : RunCommandLine(args, out, err, SearchPath({LangDir()}));
  return {code, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(BatchRun, TextReportsAreTheSingleRunsOneAfterAnother) {
  const TempDir dir;
  const std::string input = dir.Write("tables.csv", "a,b,c,d\r\n10,90,5,95\r\n\r\n \"4\", 996 ,40,960\r\n");
  Result batch = Kestravo({"run", "cohort", "--input", input});
  ASSERT_EQ(batch.code, 0) << batch.err;
  EXPECT_EQ(batch.err, "");
  Result first = Kestravo({"run", "cohort", "10", "90", "5", "95"});
  Result second = Kestravo({"run", "cohort", "4", "996", "40", "960"});
  EXPECT_EQ(batch.out, first.out + second.out);
}

TEST(BatchRun, JsonIsOneObjectPerLineComputed) {
  const TempDir dir;
  const std::string input = dir.Write("tables.csv", "10,90,5,95\n1,2,x,4\n0,0,3,4\n1,9,11,3\n");
  Result r = Kestravo({"run", "fisher", "--input", input, "--json"});
  EXPECT_EQ(r.code, 2);  // some line was refused
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 2u) << r.out;
  EXPECT_TRUE(lines[0].starts_with("{\"analysis\": \"fisher\",\"language\": \"eng\",\"confidence\": \"95%\","
                                   "\"inputs\": {\"a\": 10, \"b\": 90, \"c\": 5, \"d\": 95},"))
      << lines[0];
  EXPECT_TRUE(lines[1].ends_with("}")) << lines[1];
  EXPECT_NE(lines[1].find("\"fisher_two_sided\": 0.00275"), std::string::npos) << lines[1];
  EXPECT_EQ(r.err,
            "kestravo: line 2: fisher: c (second row, first column) must be a whole number from 0 to 999999, not "
            "\"x\"\n"
            "kestravo: line 3: Invalid data: \n"
            "kestravo: line 3: No row, column or group may be empty\n");
}

TEST(BatchRun, CsvNamesEveryNumberAnyLineRecorded) {
  const TempDir dir;
  // The first table is harmful (attributable fraction), the second
  // protective (preventive fraction): both columns are kept.
  const std::string input = dir.Write("tables.csv", "10,90,5,95\n4,996,40,960\n");
  Result r = Kestravo({"run", "cohort", "--input", input, "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].starts_with("a,b,c,d,scale,attack_rate_exposed,")) << lines[0];
  std::vector<std::string> header;
  std::istringstream cells(lines[0]);
  for (std::string cell; std::getline(cells, cell, ',');) header.push_back(cell);
  auto column = [&](const std::string& name) {
    for (std::size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(column("attributable_fraction"), 0) << lines[0];
  ASSERT_GE(column("preventive_fraction"), 0) << lines[0];
  auto cell = [&](std::size_t line, int at) {
    std::vector<std::string> values;
    std::istringstream in(lines[line] + ",");
    for (std::string v; std::getline(in, v, ',');) values.push_back(v);
    return values.at(static_cast<std::size_t>(at));
  };
  EXPECT_EQ(cell(1, column("risk_ratio")), "2");
  EXPECT_EQ(cell(1, column("preventive_fraction")), "");
  EXPECT_EQ(cell(2, column("preventive_fraction")), "90");
  EXPECT_EQ(cell(2, column("attributable_fraction")), "");
}

TEST(BatchRun, RowsAreCellsOneAfterAnother) {
  const TempDir dir;
  const std::string input = dir.Write("groups.csv", "shift,mean,var,n\n1,10,4,5,20,9,6\n1,10,4,5,20,9\n0,1,1,1,2,2,2,3,3,3\n");
  Result r = Kestravo({"run", "groups", "--input", input, "--tails", "one", "--csv"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out,
            "shift,mean1,var1,n1,mean2,var2,n2,mean3,var3,n3,mean_1,mean_2,mean_3\n"
            "1,10,4,5,20,9,6,,,,11,21,\n"
            "0,1,1,1,2,2,2,3,3,3,1,2,3\n");
  EXPECT_EQ(r.err,
            "kestravo: line 3: groups: after the 1 single values each row takes 3 cells (mean,var,n), not 5 in all\n");
}

TEST(BatchRun, RefusesWhatDoesNotGoWithIt) {
  const TempDir dir;
  const std::string input = dir.Write("t.csv", "1,2,3,4\n");
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {{"run", "cohort", "1", "--input", input}, 2, "with --input the values come from the input"},
      {{"run", "cohort", "--input", input, "--json", "--csv"}, 2, "--json and --csv exclude each other"},
      {{"run", "cohort", "1", "2", "3", "4", "--csv"}, 2, "--csv belongs to --input"},
      {{"chart", "cohort", "--input", input, "--out", "x.png"}, 2, "--input and --csv belong to run"},
      {{"run", "cohort", "--input"}, 2, "--input needs a value"},
      {{"run", "cohort", "--input", dir / "missing.csv"}, 1, "cannot read "},
  };
  for (const auto& c : cases) {
    Result r = Kestravo(c.args);
    EXPECT_EQ(r.code, c.code) << c.message;
    EXPECT_EQ(r.out, "") << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << "\n" << r.err;
  }
}

TEST(BatchRun, SquareTableLinesHoldKRowsOfK) {
  const TempDir dir;
  const std::string input = dir.Write("kappa.csv", "a,b\n40,10,10,40\n1,2,3,4,5,6,7,8,9\n1,2,3\n");
  Result r = Kestravo({"run", "kappa", "--input", input, "--csv"});
  EXPECT_EQ(r.code, 2);
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  EXPECT_EQ(lines[0].rfind("a1,b1,c1,a2,b2,c2,a3,b3,c3,observed_agreement,expected_agreement,kappa,", 0), 0u)
      << lines[0];
  EXPECT_EQ(lines[1].rfind("40,10,10,40,,,,,,0.8", 0), 0u) << lines[1];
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
  EXPECT_TRUE(lines[0].starts_with("cases1,time1,rate1,cases2,time2,rate2,")) << lines[0];
  Result batch = Kestravo({"run", "indirect-standard", "--input", dir.Write("one.csv", "58,550,2.5,0,450,8.5\n"),
                           "--per", "100", "--json"});
  ASSERT_EQ(batch.code, 0) << batch.err;
  EXPECT_NE(batch.out.find("\"expected\": 52"), std::string::npos) << batch.out;
}
