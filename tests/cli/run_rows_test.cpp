// The runner over a multi-row analysis with a choice, a check box and a
// question: rows from the arguments, options by name, `list` showing all of
// it, and refusals naming the row and the value.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "cli/runner.h"
#include "comparisons/kappa_descriptor.h"
#include "tests/support/groups_descriptor.h"

namespace {

// What one run leaves behind: the exit code and the full text of both streams, so a test can check
// that a refusal left the output empty.
struct Result {
  int code;
  std::string out, err;
};

// Calls the runner in this process with string streams in place of the real ones. The arguments
// start at the command, without a program name, and the list holds the groups analysis alone, so
// "kappa" can't be run through this helper.
Result Kestravo(const std::vector<std::string>& args) {
  static const std::vector<AnalysisDescriptor> list = {GroupsDescriptor()};
  // getenv gives null when the variable is unset, and a std::string must not be built from null.
  // Without the variable the language folder is looked for as "lang" under the working directory.
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  std::ostringstream out, err;
  int code = RunCommandLine(args, out, err, SearchPath({source ? std::string(source) + "/lang" : "lang"}), list);
  return {code, out.str(), err.str()};
}

}  // namespace

TEST(RunRows, RowsAndOptionsReachTheComputation) {
  struct Case {
    std::vector<std::string> args;
    const char* report;
  };
  // The shift is added to each mean: 10 with shift 1 prints 11.00, and 20.5 prints 21.50. The
  // first case gives no options and so shows the defaults, two tails and going on. In the last,
  // "-1.5" is read as a value despite its hyphen, and an option may stand between two rows.
  static const Case cases[] = {
      {{"run", "groups", "1", "10,4,5", "20.5,9,6"}, "#1 11.00 4.00 5\n#2 21.50 9.00 6\ntails two more\n"},
      {{"run", "groups", "0", "1,1,1", "2,2,2", "3,3,3", "--tails", "one", "--exact", "--more", "no"},
       "#1 1.00 1.00 1\n#2 2.00 2.00 2\n#3 3.00 3.00 3\ntails one exact stop\n"},
      {{"run", "groups", "-1.5", "0,0,1", "--more", "yes", "0,0,1"}, "#1 -1.50 0.00 1\n#2 -1.50 0.00 1\ntails two more\n"},
  };
  for (const auto& c : cases) {
    Result r = Kestravo(c.args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, c.report) << c.args.size();
  }
}

TEST(RunRows, RefusesNamingTheRowAndTheValue) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The count in a refusal takes in the shift as well as the rows: a shift and one row is "not 2",
  // a shift and eleven rows "not 12". Rows are numbered from 1 in the messages.
  static const Case cases[] = {
      {{"run", "groups", "1", "10,4,5"}, "groups takes 1 values (shift) then 2 to 10 rows of mean,var,n, not 2:\n"},
      {{"run", "groups", "1", "1,1,1", "1,1,1", "1,1,1", "1,1,1", "1,1,1", "1,1,1", "1,1,1", "1,1,1", "1,1,1",
        "1,1,1", "1,1,1"},
       "then 2 to 10 rows of mean,var,n, not 12:"},
      {{"run", "groups", "1", "10,4,5", "20,-9,6"},
       "kestravo: groups: row 2: var (group variance) must be a number from 0.0000 to 999999999.9000, not \"-9\"\n"},
      {{"run", "groups", "1", "10,4,5", "20,9"}, "kestravo: groups: row 2 takes 3 values (mean,var,n), not 2: \"20,9\"\n"},
      {{"run", "groups", "1", "10,4,5.5", "20,9,1"}, "row 1: n (observations) must be a whole number from 0 to 9999"},
      {{"run", "groups", "200", "1,1,1", "1,1,1"}, "groups: shift (added to each mean) must be a number"},
      {{"run", "groups", "1", "1,1,1", "1,1,1", "--tails", "three"}, "--tails takes one or two, not \"three\""},
      {{"run", "groups", "1", "1,1,1", "1,1,1", "--more", "maybe"}, "--more takes yes or no, not \"maybe\""},
      {{"run", "groups", "1", "1,1,1", "1,1,1", "--tails"}, "--tails needs a value"},
      {{"run", "groups", "1", "1,1,1", "1,1,1", "--power", "80"}, "unknown option --power"},
  };
  for (const auto& c : cases) {
    Result r = Kestravo(c.args);
    EXPECT_EQ(r.code, 2) << c.message;
    EXPECT_EQ(r.out, "") << c.message;
    // The expected texts are fragments, some without the "kestravo: groups:" prefix, so they are
    // searched for and not compared whole.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << "\n" << r.err;
  }
}

TEST(RunRows, DataErrorOfARowIsRefused) {
  // An n of 0 lies inside the field's range of 0 to 9999, so the row is read without complaint and
  // the refusal comes from the computation. It still ends with code 2, like a value out of range.
  Result r = Kestravo({"run", "groups", "1", "1,1,1", "1,1,0"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err, "kestravo: group 2 is empty\n");
}

TEST(RunRows, ListShowsRowsOptionsAndDefaults) {
  Result r = Kestravo({"list"});
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.out,
            "groups  test groups (no chart)\n"
            "    shift  added to each mean, a number from -100.0000 to 100.0000\n"
            "    then 2 to 10 rows, each mean,var,n:\n"
            "      mean  group mean, a number from -9999999.0000 to 999999999.9000\n"
            "      var  group variance, a number from 0.0000 to 999999999.9000\n"
            "      n  observations, a whole number from 0 to 9999\n"
            "    --tails one|two  tails of the test (default two)\n"
            "    --exact  exact limits too (default off)\n"
            "    --more yes|no  go on after a warning (default yes)\n");
}

TEST(RunRows, JsonListsRowsOptionsAndNamedChartSlots) {
  // Only --exact is given, yet the options object must also hold tails and more at their defaults.
  // The second mean is recorded after the shift: 20 + 1 = 21.
  Result r = Kestravo({"run", "groups", "1", "10,4,5", "20,9,6", "--exact", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  static const char* const parts[] = {
      "\"inputs\": {\"shift\": 1},\n  \"rows\": [[10, 4, 5], [20, 9, 6]],\n",
      "\"options\": {\"tails\": \"two\", \"exact\": true, \"more\": true},\n",
      "\"mean_2\": 21",
      "\"chart_slots\": {\n    \"groups\": \"2\"\n  }\n}\n",
  };
  for (const char* part : parts) EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

TEST(RunRows, SquareTableRowsHoldOneValuePerRow) {
  struct Case {
    std::vector<std::string> args;
    // For 40,10 and 10,40 the observed agreement is 80/100 = 0.8 and the expected one 0.5, so
    // kappa is (0.8 - 0.5) / (1 - 0.5) = 0.6. The number of rows fixes the width: two rows of
    // three values are refused for having too many, three rows of two for having too few.
    int code;
    const char* text;  // found in the report, or in the message
  } cases[] = {
      {{"run", "kappa", "40,10", "10,40"}, 0, "Kappa                    :0.600000\n"},
      {{"run", "kappa", "1,2,3", "4,5,6", "7,8,9"}, 0, "Total        12        15        18 |      45\n"},
      {{"run", "kappa", "40,10,0", "10,40,0"}, 2,
       "kappa: row 1 takes 2 values (as many values as rows, of a,b,c,d,e,f), not 3: \"40,10,0\"\n"},
      {{"run", "kappa", "1,2", "3,4", "5,6"}, 2, "row 1 takes 3 values"},
  };
  // The helper above knows only the groups analysis, so this test passes the runner a list of its
  // own.
  const std::vector<AnalysisDescriptor> list = {KappaDescriptor()};
  for (const Case& c : cases) {
    const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
    std::ostringstream out, err;
    const int code =
        RunCommandLine(c.args, out, err, SearchPath({source ? std::string(source) + "/lang" : "lang"}), list);
    EXPECT_EQ(code, c.code) << err.str();
    EXPECT_NE((c.code == 0 ? out.str() : err.str()).find(c.text), std::string::npos)
        << c.text << "\n" << out.str() << err.str();
  }
}
