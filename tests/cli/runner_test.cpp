/*
 * Gives the runner whole command lines and checks the exit code, the output and the error text
 * that come back in a Result. Code 0 means the run was done, 2 that the command line or its data
 * was refused, and 1 that a file could not be found or written. Most tests walk a table of cases,
 * comparing the whole text where the wording matters and searching for a fragment elsewhere. Some
 * tests set state shared by the whole process, namely the current strings, the report clock and
 * the TZ variable, and must put it back before they end.
 */
#include "cli/runner.h"
#include "tests/support/kestravo_run.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "analyses/analysis_list.h"
#include "tests/support/scripted_interaction.h"
#include "ui/compute_report.h"
#include "ui/language_strings.h"
#include "ui/report_header.h"
#include "ui/settings.h"
#include "ui/text_report.h"

TEST(Runner, ListsEveryAnalysisWithItsInputs) {
  Result r = Kestravo({"list"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  for (const AnalysisDescriptor& analysis : AllAnalyses()) {
    // The two spaces after the name keep "cohort" from being found inside "cohort-vaccine", whose
    // name goes on with a hyphen.
    EXPECT_NE(r.out.find(analysis.name + "  "), std::string::npos) << analysis.name;
  }
  // A name written out here still fails the test if AllAnalyses were empty, when the loop above
  // would check nothing.
  EXPECT_NE(r.out.find("cohort-vaccine  "), std::string::npos);
  EXPECT_NE(r.out.find("    c  unexposed ill, a whole number from 0 to 999999\n"), std::string::npos) << r.out;
}

TEST(Runner, RunPrintsTheReportTheAnalysisWrites) {
  Result r = Kestravo({"run", "cohort", "10", "90", "5", "95"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");

  // The same computation called directly, as the window calls it.
  StringList english;
  ASSERT_TRUE(english.Load(LangDir() + "/KESTENG.RES", nullptr));
  // The report takes its wording from the process-wide current strings, so they must be set before
  // ComputeReport is called.
  SetCurrentStrings(std::move(english));
  TextReport report;
  GraphText graph;
  ScriptedInteraction ui;
  AnalysisValues values;
  // The fields follow the order of the words on the command line: a, b, c, d.
  values.fields = {10, 90, 5, 95};
  ComputeReport(*FindAnalysis("cohort"), values, report, ui, graph);
  // Puts an empty list back before the comparison, so the English strings don't stay behind for
  // later tests.
  SetCurrentStrings(StringList());
  EXPECT_EQ(r.out, report.Text());
  EXPECT_EQ(r.out.find('\r'), std::string::npos);  // LF line ends
}

TEST(Runner, ConfidenceLevelHoldsForOneRunOnly) {
  // Kept before the run, because --conf 99 changes the Z value that the limits are computed with.
  // The last check fails if the run leaves its own level in the settings.
  const long double z = CurrentSettings().ZValue;
  Result r = Kestravo({"run", "cohort", "10", "90", "5", "95", "--conf", "99"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The risks are 10/100 and 5/100, hence the ratio 2.00. The 0.28 under the root below is 90/(10
  // x 100) + 95/(5 x 100) = 0.09 + 0.19.
  EXPECT_NE(r.out.find("Point estimates and 99% confidence limits"), std::string::npos) << r.out;
  // Katz limits at Z = 2.576: 2 exp(-+2.576 sqrt(0.28)) = 0.5117, 7.8165 (R).
  EXPECT_NE(r.out.find("Relative risk                    2.00     0.51, 7.82"), std::string::npos) << r.out;
  EXPECT_EQ(CurrentSettings().ZValue, z);
}

TEST(Runner, JsonHoldsInputsLinesNumbersAtFullPrecisionAndGraphTexts) {
  Result r = Kestravo({"run", "cohort", "10", "90", "5", "95", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The same chi-square appears twice, rounded to 1.80 in the report line and in full as a number:
  // 200 x (10 x 95 - 90 x 5)² / (100 x 100 x 15 x 185) = 1.8018. The parts are searched for one by
  // one, so their order in the output isn't checked.
  static const char* const parts[] = {
      "\"analysis\": \"cohort\"",
      "\"inputs\": {\n    \"a\": 10,\n    \"b\": 90,\n    \"c\": 5,\n    \"d\": 95\n  },",
      "\n    \"Relative risk                    2.00     0.71, 5.64\",",
      "\n    \"Uncorrected          X²:1.80     p:0.179495\",",
      // R: fisher.test(matrix(c(10, 90, 5, 95), 2, byrow = TRUE))$p.value = 0.282763830377781
      "\"fisher_two_sided\": 0.2827638303777806",
      "\"risk_ratio\": 2,",
      "\"chi_square\": 1.8018018018018018",
      "\"graph_text\": {\n    \"1\": \"2.00\",",
      "\"10\": \"100\"",
      "\"70\": \"0.141382\"",
  };
  for (const char* part : parts) EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

// Each interval and test the report printed, under the value it belongs to,
// by its method's stable name.
TEST(Runner, JsonNamesTheMethodOfEachValue) {
  Result r = Kestravo({"run", "cohort", "10", "90", "5", "95", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::size_t from = r.out.find("  \"methods\": {");
  // Stops here when the heading is absent, since substr throws if it is given npos as its start.
  ASSERT_NE(from, std::string::npos) << r.out;
  // Cuts out the methods object up to the first "}," after its heading, which is its own end
  // because it holds no nested object. The 3 takes in "}," and the line end. Comparing the whole
  // piece also fixes the order of the entries and catches an extra one.
  EXPECT_EQ(r.out.substr(from, r.out.find("},", from) + 3 - from),
            "  \"methods\": {\n"
            "    \"fisher_two_sided\": \"fisher_exact\",\n"
            "    \"chi_square\": \"pearson\",\n"
            "    \"yates_chi_square\": \"yates\",\n"
            "    \"risk_ratio\": \"taylor_series\",\n"
            "    \"risk_difference\": \"wald\",\n"
            "    \"fraction\": \"from_ratio_limits\",\n"
            "    \"population_risk_difference\": \"exposure_prevalence_fixed\",\n"
            "    \"odds_ratio\": \"woolf_logit\",\n"
            "    \"risk_exposed_wilson\": \"wilson_score\",\n"
            "    \"risk_exposed_exact\": \"clopper_pearson\",\n"
            "    \"risk_difference_newcombe\": \"newcombe_hybrid_score\",\n"
            "    \"risk_ratio_koopman\": \"koopman_score\",\n"
            "    \"nnt_harm\": \"altman_reciprocal_wald\",\n"
            "    \"barnard_p\": \"barnard_pooled_wald\",\n"
            "    \"boschloo_p\": \"boschloo\"\n"
            "  },\n");
}

// The command line of a header names what differs from the defaults, and
// nothing else, in the runner's own words.
TEST(Runner, TheHeaderGivesTheCommandLineOfTheRun) {
  struct Case {
    std::vector<std::string> args;
    const char* command;
  };
  // The confidence level is written even at 95, so the line keeps its meaning if the default level
  // differs elsewhere. Other options drop out when they equal their default: --power 80 and
  // --exact yes vanish, while --power 90 and --exact no stay. The line has its own order, with
  // --lang before --conf.
  static const Case cases[] = {
      {{"cohort", "10", "90", "5", "95"}, "kestravo run cohort 10 90 5 95 --conf 95"},
      {{"cohort-strata", "10,90,5,95", "20,80,10,90", "--lang", "fra", "--conf", "99"},
       "kestravo run cohort-strata 10,90,5,95 20,80,10,90 --lang fra --conf 99"},
      {{"ss-cohort", "1.5", "2", "12.25", "--power", "80", "--conf", "90"}, "kestravo run ss-cohort 1.5 2 12.25 --conf 90"},
      {{"ss-cohort", "0.1", "2", "10", "--power", "90"}, "kestravo run ss-cohort 0.1 2 10 --power 90 --conf 95"},
      {{"case-control-strata", "10,90,5,95", "20,80,10,90", "--exact", "yes"},
       "kestravo run case-control-strata 10,90,5,95 20,80,10,90 --conf 95"},
      {{"case-control-strata", "10,90,5,95", "20,80,10,90", "--exact", "no"},
       "kestravo run case-control-strata 10,90,5,95 20,80,10,90 --exact no --conf 95"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"run"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("--header");
    Result r = Kestravo(args);
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    // The command is the fourth line of the header, after the version and time, the title and the
    // level, so the fourth read leaves it in line.
    for (int i = 0; i < 4; ++i) std::getline(lines, line);
    EXPECT_EQ(line, c.command) << r.out.substr(0, 300);
  }
  // A header can't be combined with JSON output: the pair is refused as a bad command line.
  EXPECT_EQ(Kestravo({"run", "cohort", "1", "2", "3", "4", "--header", "--json"}).code, 2);
}

// The header of a run, in the report's language, at a fixed time read in
// UTC, before the report as it stands.
TEST(Runner, TheHeaderNamesVersionTimeTitleLevelAndCommand) {
  const char* saved_tz = std::getenv("TZ");
  // Copied at once, because the setenv below may invalidate the text getenv points to. The pointer
  // itself is used later only to tell whether TZ was set.
  const std::string tz = saved_tz ? saved_tz : "";
  setenv("TZ", "UTC", 1);
  // Makes the C library read the changed TZ again; localtime_r, for one, need not do so by itself.
  tzset();
  // 1798000000 seconds after the epoch is 2026-12-23 04:26:40 in UTC, and the header shows it to
  // the minute.
  FixReportClock(1798000000);
  Result headed = Kestravo({"run", "cohort", "10", "90", "5", "95", "--lang", "fra", "--conf", "99", "--header"});
  Result plain = Kestravo({"run", "cohort", "10", "90", "5", "95", "--lang", "fra", "--conf", "99"});
  // The clock and the time zone are put back before the first ASSERT, which would leave the test
  // on failure and let the fixed time reach later tests.
  FixReportClock(std::nullopt);
  // An unset TZ is not the same as an empty one, so a variable that wasn't there is removed and
  // not set to "".
  if (saved_tz) setenv("TZ", tz.c_str(), 1); else unsetenv("TZ");
  tzset();
  ASSERT_EQ(headed.code, 0) << headed.err;
  // The expected text ends with the output of the plain run, so the header may only be put in
  // front of the report and must change nothing in it.
  EXPECT_EQ(headed.out, "Kestravo " KESTRAVO_VERSION_FOR_TESTS ", calculé le 2026-12-23 04:26\n"
                        "Étude de cohorte, tableau 2 x 2\n"
                        "Niveau de confiance: 99%\n"
                        "kestravo run cohort 10 90 5 95 --lang fra --conf 99\n" + plain.out);
}

// A draw from a fresh seed: the header's command line names the seed drawn,
// so it gives the same sample again.
TEST(Runner, TheHeaderOfAFreshDrawNamesItsSeed) {
  // No --seed is given, so the sample differs from run to run; the test can compare it only with a
  // second run that uses the seed named in the header.
  Result headed = Kestravo({"run", "random-sample", "5", "1", "100", "--header"});
  ASSERT_EQ(headed.code, 0) << headed.err;
  std::istringstream lines(headed.out);
  std::string line;
  for (int i = 0; i < 4; ++i) std::getline(lines, line);
  ASSERT_TRUE(line.starts_with("kestravo run random-sample 5 1 100 --seed ")) << line;
  std::istringstream words(line);
  std::vector<std::string> args;
  // Splitting at spaces gives the arguments back because none of them holds a space.
  for (std::string w; words >> w;) args.push_back(w);
  // Drops the leading "kestravo", since the helper takes the arguments without the program name.
  args.erase(args.begin());
  Result again = Kestravo(args);
  // Skips the header through the command line and its line end, the + 1, leaving the report. The
  // second run has no --header, so its whole output is the report.
  EXPECT_EQ(headed.out.substr(headed.out.find(line) + line.size() + 1), again.out);
}

TEST(Runner, RefusesBadCommandLinesNamingTheProblem) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The cases cover the command, the analysis name, the number of values, each value and the
  // options. "-4" must be refused as a value out of range, not as an unknown option, and 1000000
  // is one above the highest count allowed. The fisher analysis exists and can be run, but asking
  // for its chart is refused.
  static const Case cases[] = {
      {{}, "usage: kestravo list"},
      {{"frobnicate"}, "unknown command \"frobnicate\""},
      {{"run"}, "run needs the name of an analysis"},
      {{"run", "kohort", "1", "2", "3", "4"}, "no analysis is called \"kohort\""},
      {{"run", "cohort", "1", "2"}, "cohort takes 4 values (a b c d), not 2:\n"},
      {{"run", "cohort", "1", "2", "x", "4"}, "cohort: c (unexposed ill) must be a whole number from 0 to 999999, not \"x\""},
      {{"run", "cohort", "1", "2", "3", "-4"}, "d (unexposed not ill) must be a whole number from 0 to 999999, not \"-4\""},
      {{"run", "cohort", "1000000", "2", "3", "4"}, "a (exposed ill) must be a whole number from 0 to 999999"},
      {{"run", "cohort", "1.5", "2", "3", "4"}, "a (exposed ill) must be a whole number"},
      {{"run", "cohort", "1", "2", "3", "4", "--conf", "97"}, "--conf takes 90, 95, 99, 99.9 or 99.99, not \"97\""},
      {{"run", "cohort", "1", "2", "3", "4", "--lang", "deu"}, "--lang takes eng, fra or spa, not \"deu\""},
      {{"run", "cohort", "1", "2", "3", "4", "--lang"}, "--lang needs a value"},
      {{"run", "cohort", "1", "2", "3", "4", "--verbose"}, "unknown option --verbose"},
      {{"run", "cohort", "1", "2", "3", "4", "--out", "x.png"}, "--out belongs to chart"},
      {{"chart", "cohort", "1", "2", "3", "4"}, "chart needs --out FILE.png, FILE.svg or FILE.pdf"},
      {{"chart", "cohort", "1", "2", "3", "4", "--out", "x.gif"}, "--out takes a file name ending in .png, .svg or .pdf"},
      {{"chart", "fisher", "1", "2", "3", "4", "--out", "x.png"}, "fisher has no chart"},
      {{"list", "all"}, "list takes no arguments"},
  };
  for (const auto& c : cases) {
    Result r = Kestravo(c.args);
    // The arguments joined into one line, shown on failure to tell which case it was.
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    EXPECT_EQ(r.code, 2) << line;
    EXPECT_EQ(r.out, "") << line;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << line << "\n" << r.err;
  }
}

// A refusal is one line for each problem, naming the quantity and the
// rule after the heading; exit code 2, nothing on the output.
TEST(Runner, DataErrorGoesToStandardErrorWithExitCode2) {
  struct Case {
    std::vector<std::string> args;
    const char* err;
  };
  // In the mean-ci case only the second value is 0, yet the one message names the three quantities
  // that must not be zero. The last case repeats the first in French: the text after "kestravo: "
  // follows --lang.
  const Case cases[] = {
      {{"run", "fisher", "0", "0", "3", "4"}, "kestravo: Invalid data: No row, column or group may be empty\n"},
      {{"run", "mean-ci", "10", "0", "20", "100"},
       "kestravo: Invalid data: Standard deviation, Sample size, Population size <> 0\n"},
      {{"run", "means", "10,4,10", "12,4,10", "14,4,0"}, "kestravo: Invalid data: Sample sizes <>0\n"},
      {{"run", "percentages", "10,10", "1,10", "5,10"},
       "kestravo: Invalid data: An expected value is below 1: the test is not valid\n"},
      {{"run", "fisher", "0", "0", "3", "4", "--lang", "fra"},
       "kestravo: Données incorrectes : Aucune ligne, colonne ou groupe ne doit être vide\n"},
  };
  for (const Case& c : cases) {
    Result r = Kestravo(c.args);
    EXPECT_EQ(r.code, 2) << c.err;
    EXPECT_EQ(r.out, "") << c.err;
    // Compared whole, so a second line or a repeated message would fail.
    EXPECT_EQ(r.err, c.err);
  }
}

// A condition that leaves part of a report invalid but the rest standing is
// a warning: the report says it, the run exits 0 and writes nothing on the
// error stream. The same expected value below 1 that refuses the
// percentages (whose one result is the chi-square) is a line of the r x c
// report, whose exact test and residuals still hold.
TEST(Runner, WarningIsSaidInTheReportAndExitsZero) {
  // The margins are 1 and 30 both ways, so the first cell expects 1 x 1 / 31 = 0.03 and its
  // neighbour 1 x 30 / 31 = 0.97, both below 1.
  Result r = Kestravo({"run", "rxc", "1,0", "0,30"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  // The line ends on both sides require the warning to stand on a line of its own.
  EXPECT_NE(r.out.find("\nAn expected value is below 1: the test is not valid\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Exact p (Freeman-Halton)"), std::string::npos) << r.out;
}

TEST(Runner, MissingLanguageFileIsAFailure) {
  const TempDir empty;
  // The second argument replaces the language folder with an empty one. The command line is in
  // order, so the code is 1 for a failure and not 2 for a refusal.
  Result r = Kestravo({"run", "fisher", "1", "9", "11", "3"}, empty.path());
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("cannot find the language file KESTENG.RES"), std::string::npos) << r.err;
}

TEST(Runner, ChartWritesAPngAndAnSvg) {
  const TempDir temp;
  const std::filesystem::path dir = temp.path();
  const std::string png = (dir / "cohort.png").string();
  Result r = Kestravo({"chart", "cohort", "10", "90", "5", "95", "--out", png});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "");
  std::ifstream in(png, std::ios::binary);
  // 24 bytes reach just past the height: the signature takes 8, the length and the type of the
  // first chunk 4 each, then width and height 4 each. If the file can't be read the zeros stay,
  // and the signature check below stops the test.
  std::string head(24, '\0');
  in.read(head.data(), 24);
  ASSERT_EQ(head.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // Reads four bytes, highest first, as PNG stores its numbers. The casts matter where char is
  // signed: 1500 is the bytes 0, 0, 5, 220, and 220 would otherwise count as -36.
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(head[at]) << 24) | (static_cast<unsigned char>(head[at + 1]) << 16) |
           (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
  };
  EXPECT_EQ(be32(16), 1500);  // IHDR width and height
  EXPECT_EQ(be32(20), 1000);

  // The ending in capitals must choose the format just as ".svg" does.
  const std::string svg = (dir / "vaccine.SVG").string();
  r = Kestravo({"chart", "cohort-vaccine", "4", "996", "40", "960", "--out", svg, "--lang", "spa"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::ifstream svg_in(svg);
  // The extra parentheses around the first argument keep the line from being parsed as the
  // declaration of a function.
  std::string text((std::istreambuf_iterator<char>(svg_in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<svg"), std::string::npos);
}

TEST(Runner, ChartIntoAMissingFolderFails) {
  // The ending and the values are accepted, so the run gets as far as writing the file. That is a
  // failure with code 1, and the message must name the path.
  Result r = Kestravo({"chart", "cohort", "10", "90", "5", "95", "--out", "/nonexistent/folder/c.png"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("/nonexistent/folder/c.png"), std::string::npos) << r.err;
}

TEST(Runner, FieldsTypedAsOptionsAreOptionalAndRangeChecked) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* text;  // in the output (code 0) or the errors
  };
  // The word after an option is taken as its value even when it starts with a hyphen, so "-1" is
  // refused for its range. The two optional fields differ: a seed given as a plain fourth value is
  // refused, while the prevalence may come as a fifth value or by name. Counts in the messages
  // leave the optional field out, so screening "takes 4 values" though it accepts five.
  const Case cases[] = {
      {{"run", "random-sample", "3", "1", "10", "--seed", "42"}, 0, "Seed of this draw: 42\n"},
      // Without the option the seed is a fresh one, and shown.
      {{"run", "random-sample", "3", "1", "10"}, 0, "Seed of this draw: "},
      {{"run", "random-sample", "3", "1", "10", "--seed", "-1"}, 2,
       "--seed (seed of the draw, 0 for a fresh one) must be a whole number from 0 to 999999999, not \"-1\""},
      {{"run", "random-sample", "3", "1", "10", "--seed"}, 2, "--seed needs a value"},
      // The seed is no value of its own: three values, not four.
      {{"run", "random-sample", "3", "1", "10", "42"}, 2, "takes 3 values (count low high), not 4"},
      // A refused value before the option leaves the option its field.
      {{"run", "random-sample", "999999", "1", "999999999", "--seed", "5"}, 2,
       "kestravo: random-sample: count (how many values) must be a whole number from 1 to 9999, not \"999999\"\n"},
      // The prevalence is an option, and still the screening test's fifth value.
      {{"run", "screening", "10", "2", "3", "40", "--prevalence", "2"}, 0, "at a prevalence of 2.00%"},
      {{"run", "screening", "10", "2", "3", "40", "2"}, 0, "at a prevalence of 2.00%"},
      {{"run", "screening", "10", "2", "3", "40", "--prevalence", "100"}, 2,
       "--prevalence (a prevalence in percent for the predictive values (0: none)) must be a number from 0.0000 to "
       "99.9900, not \"100\""},
      {{"run", "screening", "10", "2", "3", "40", "2", "3"}, 2, "screening takes 4 values (a b c d), not 6"},
  };
  for (const Case& c : cases) {
    Result r = Kestravo(c.args);
    EXPECT_EQ(r.code, c.code) << c.args.back() << r.err;
    // The text is looked for in the stream that the expected code points to, the report for 0 and
    // the errors otherwise.
    EXPECT_NE((c.code == 0 ? r.out : r.err).find(c.text), std::string::npos) << r.out << r.err;
  }
  // The refusal of the count alone, not a second one of the seed.
  EXPECT_EQ(Kestravo({"run", "random-sample", "999999", "1", "999999999", "--seed", "5"}).err,
            "kestravo: random-sample: count (how many values) must be a whole number from 1 to 9999, not \"999999\"\n");
  EXPECT_NE(Kestravo({"list"}).out.find("    --seed seed  seed of the draw"), std::string::npos);
}

TEST(Runner, CalcTakesTheCalculatorsKeysAsOneWord) {
  struct Case {
    std::vector<std::string> args;
    int code;
    // The whole output when the code is 0, or just the start of the error message when it is 2.
    const char* out;
  };
  // A percentage is taken of the number before it, so 200+10% is 200 + 20 = 220. S takes the root
  // of the number just typed and not of the sum: 9+16S is 9 + 4 = 13. With --json the keys are
  // given back as typed, without the "=" that completes them.
  const Case cases[] = {
      {{"run", "calc", "200+10%"}, 0, "220\n"},
      {{"run", "calc", "0S"}, 0, "0\n"},
      // The keys end with "=": a pending operation completes, left to right.
      {{"run", "calc", "2*3+4"}, 0, "10\n"},
      {{"run", "calc", "2*3+4="}, 0, "10\n"},
      {{"run", "calc", "1/3"}, 0, "0.3333333333\n"},
      {{"run", "calc", "9+16S"}, 0, "13\n"},
      {{"run", "calc", "2+3", "--json"}, 0,
       "{\n  \"analysis\": \"calc\",\n  \"keys\": \"2+3\",\n  \"display\": \"5\"\n}\n"},
      // A character that is no key is named; the error status is an error.
      {{"run", "calc", "2*(3+4)"}, 2, "kestravo: calc: \"(\" is not a calculator key"},
      {{"run", "calc", "2^3"}, 2, "kestravo: calc: \"^\" is not a calculator key"},
      {{"run", "calc", "abc"}, 2, "kestravo: calc: \"a\" is not a calculator key"},
      {{"run", "calc", "7\""}, 2, "kestravo: calc: \"\"\" is not a calculator key"},
      {{"run", "calc", "1/0"}, 2, "kestravo: calc: 1/0 ends in the calculator's error"},
      {{"run", "calc", "2_S"}, 2, "kestravo: calc: 2_S ends in the calculator's error"},
      {{"run", "calc"}, 2, "kestravo: calc takes its keys as one word"},
      {{"run", "calc", "1", "2"}, 2, "kestravo: calc takes its keys as one word"},
  };
  for (const Case& c : cases) {
    Result r = Kestravo(c.args);
    EXPECT_EQ(r.code, c.code) << c.args.back() << r.err;
    if (c.code == 0)
      EXPECT_EQ(r.out, c.out) << c.args.back();
    else
      EXPECT_TRUE(r.err.starts_with(c.out)) << c.args.back() << ": " << r.err;
  }
  // The calculator must appear in the list as well, though its keys are no fields with ranges.
  EXPECT_NE(Kestravo({"list"}).out.find("calc  The desk calculator"), std::string::npos);
}
