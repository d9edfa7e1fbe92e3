// The tables built from the outbreak's line list, in every format, against
// the counts R's table() gives on the same data (data/outbreak_tables.txt,
// written by make_outbreak.R), and the reports against the ones typed by
// hand from those counts.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/analysis_list.h"
#include "linelist/table_builder.h"
#include "tests/support/kestravo_run.h"

namespace {

// Without KESTRAVO_SOURCE_DIR the path is relative, so the data are then found only when the tests
// run from the source root.
std::string DataDir() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return (source ? std::string(source) : std::string(".")) + "/tests/linelist/data";
}

struct Expected {
  std::string analysis;
  std::vector<std::pair<std::string, std::string>> roles;  // role, COL[=VALUE]
  // The table as command-line words; one word may hold several numbers joined by commas, which
  // SameWords takes apart.
  std::vector<std::string> words;
};

// Two separators in a row give an empty piece between them, a separator at the very end adds none,
// and an empty string gives no pieces at all.
std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> out;
  std::stringstream in(s);
  for (std::string w; std::getline(in, w, by);) out.push_back(w);
  return out;
}

// Each line that is neither blank nor a # comment has three tab-separated parts: the analysis, its
// roles and its words, the last two split again at spaces. A file that cannot be opened gives an
// empty list, not an error.
std::vector<Expected> ExpectedTables() {
  std::vector<Expected> all;
  std::ifstream in(DataDir() + "/outbreak_tables.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto parts = Split(line, '\t');
    // at() throws on a line with fewer than three parts, so a malformed line stops the test
    // instead of passing as an empty table.
    Expected e{parts.at(0), {}, Split(parts.at(2), ' ')};
    for (const std::string& r : Split(parts.at(1), ' ')) {
      // Only the first = separates role from column: outcome=ill=1 becomes the role outcome and
      // the choice ill=1, whose own = is left for ParseRoleChoice.
      const auto eq = r.find('=');
      e.roles.emplace_back(r.substr(0, eq), r.substr(eq + 1));
    }
    all.push_back(e);
  }
  return all;
}

// Words equal number for number (R prints 12 significant digits).
bool SameWords(const std::vector<std::string>& got, const std::vector<std::string>& want) {
  if (got.size() != want.size()) return false;
  for (std::size_t i = 0; i < got.size(); ++i) {
    const auto g = Split(got[i], ','), w = Split(want[i], ',');
    if (g.size() != w.size()) return false;
    for (std::size_t k = 0; k < g.size(); ++k) {
      const double x = std::stod(g[k]), y = std::stod(w[k]);
      // The tolerance is relative above 1 and absolute below: 289 may differ by 2.89e-7, 0.5 by
      // 1e-9. That leaves room for R's rounding to 12 digits, while a count off by one still fails
      // at any size a line list of 300 rows can give.
      if (std::fabs(x - y) > 1e-9 * std::max(1.0, std::fabs(y))) return false;
    }
  }
  return true;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string s;
  for (const auto& w : words) s += (s.empty() ? "" : " ") + w;
  return s;
}

// File extensions of the outbreak fixture; adding one here needs an outbreak file of that format
// in the data directory.
const char* const kFormats[] = {"csv", "tsv", "dta", "sav", "xpt", "sas7bdat", "xlsx"};

TEST(OutbreakTables, EqualRsTableInEveryFormat) {
  const auto expected = ExpectedTables();
  // Guards the loops below, which would check nothing and pass if the list of expected tables came
  // back empty or cut short.
  ASSERT_GE(expected.size(), 20u);
  for (const char* format : kFormats) {
    for (const Expected& e : expected) {
      const AnalysisDescriptor* analysis = FindAnalysis(e.analysis);
      ASSERT_NE(analysis, nullptr) << e.analysis;
      const auto design = DesignOf(*analysis);
      ASSERT_TRUE(design) << e.analysis;
      LineListRequest request;
      request.file.path = DataDir() + "/outbreak." + format;
      for (const auto& [role, column] : e.roles) request.roles[role] = ParseRoleChoice(column);
      const BuiltInput built = BuildInput(*analysis, *design, request);
      ASSERT_TRUE(built.status.ok()) << format << " " << e.analysis << ": " << built.status.message;
      EXPECT_TRUE(SameWords(built.words, e.words))
          << format << " " << e.analysis << ": built " << Joined(built.words) << ", R counts " << Joined(e.words);
      EXPECT_EQ(built.counts.read, 300) << format << " " << e.analysis;
      // Used and left-out rows must add up to the rows read, so no row is lost or counted under
      // two reasons.
      EXPECT_EQ(built.counts.used + built.counts.LeftOutRows(), 300) << format << " " << e.analysis;
    }
  }
}

// The report from the file is the head (counts and table) and then, line
// for line, the report of the counts typed by hand.
TEST(OutbreakTables, ReportEqualsTheOneTypedByHand) {
  for (const char* format : kFormats) {
    for (const Expected& e : ExpectedTables()) {
      std::vector<std::string> from = {"run", e.analysis, "--from", DataDir() + "/outbreak." + format};
      for (const auto& [role, column] : e.roles) {
        from.push_back("--" + role);
        from.push_back(column);
      }
      std::vector<std::string> typed = {"run", e.analysis};
      typed.insert(typed.end(), e.words.begin(), e.words.end());
      // The values after the table (a prevalence, a design effect) as the
      // form starts them.
      const AnalysisDescriptor& analysis = *FindAnalysis(e.analysis);
      // k numbers the fields that have no option name; those with one are skipped without
      // advancing it. With two words and three such fields, fields 0 and 1 are covered by the
      // words and only field 2 adds its initial value.
      std::size_t k = 0;
      if (analysis.form.max_rows == 0)
        for (const FieldSpec& f : analysis.form.fields)
          if (f.option.empty() && k++ >= e.words.size()) typed.push_back(std::to_string(static_cast<double>(f.initial)));
      const Result by_hand = Kestravo(typed);
      ASSERT_EQ(by_hand.code, 0) << e.analysis << ": " << by_hand.err;
      const Result built = Kestravo(from);
      ASSERT_EQ(built.code, 0) << format << " " << e.analysis << ": " << built.err;
      const std::string head = "Line list outbreak." + std::string(format) + ": 300 rows read, ";
      EXPECT_EQ(built.out.substr(0, head.size()), head) << format << " " << e.analysis;
      // Keeps the subtraction below from wrapping round when the built report is the shorter one.
      ASSERT_GE(built.out.size(), by_hand.out.size());
      // Compares the tail only, since the head has no counterpart in the report typed by hand.
      EXPECT_EQ(built.out.substr(built.out.size() - by_hand.out.size()), by_hand.out) << format << " " << e.analysis;
    }
  }
}

// The head of the cohort report on the CSV file, whole: the counts with
// the reasons, then the labelled table with its totals.
TEST(OutbreakTables, HeadShowsCountsReasonsAndTable) {
  const Result r =
      Kestravo({"run", "cohort", "--from", DataDir() + "/outbreak.csv", "--exposure", "salad", "--outcome", "ill"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The head ends at the first pair of blank lines; if there is none, find gives npos and the
  // whole report is compared, which fails. The numbers tie together: 6 + 3 = 9 left out, 300 - 9 =
  // 291 used, and 150 + 141 = 291 in the table.
  EXPECT_EQ(r.out.substr(0, r.out.find("\n\n\n")),
            "Line list outbreak.csv: 300 rows read, 291 used, 9 left out (6 missing in salad, 3 missing in ill)\n"
            "\n"
            "       ill\n"
            "salad         1       0   Total\n"
            "yes          61      89     150\n"
            "no           19     122     141\n"
            "Total        80     211     291");
}

TEST(OutbreakTables, JsonCarriesTheTableAndCounts) {
  const Result r = Kestravo({"run", "cohort-strata", "--from", DataDir() + "/outbreak.dta", "--exposure", "salad",
                             "--outcome", "ill", "--by", "agegroup", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The expected text stops after the first reason's column, so the count for each reason is not
  // compared here. 289 used and 11 left out again make 300.
  EXPECT_NE(r.out.find("\"line_list\": {\"file\": \"outbreak.dta\", \"rows_read\": 300, \"rows_used\": 289, "
                       "\"rows_left_out\": 11, \"left_out\": [{\"reason\": \"missing\", \"column\": \"salad\", "),
            std::string::npos)
      << r.out;
  // The strata carry the age groups' labels, in their codes' order.
  EXPECT_NE(r.out.find("{\"caption\": \"agegroup = 0-14\", \"rows_column\": \"salad\", \"columns_column\": \"ill\", "
                       "\"row_heads\": [\"yes\", \"no\"], \"column_heads\": [\"1\", \"0\"], \"cells\": [[14, 21], "
                       "[3, 23]]}"),
            std::string::npos)
      << r.out;
  // The output must end in a closing brace and exactly one line end, with nothing printed after
  // the JSON object.
  EXPECT_EQ(r.out.back(), '\n');
  EXPECT_EQ(r.out[r.out.size() - 2], '}');
}

}  // namespace
