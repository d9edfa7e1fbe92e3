// kestravo epicurve as a user runs it: the whole text and JSON it prints,
// the chart file it writes, and its refusals with their exit codes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/kestravo_run.h"

namespace {

// Without KESTRAVO_SOURCE_DIR the path starts at the current directory, which must then be the
// source root.
std::string Data(const std::string& file) {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return (source ? std::string(source) : std::string(".")) + "/tests/linelist/data/" + file;
}

TEST(EpicurveCommand, PrintsWhatWasCountedAndTheCasesOfEachInterval) {
  const Result r = Kestravo({"epicurve", Data("onset_times.csv"), "--onset", "onset", "--outcome", "case=yes", "--by",
                             "ward", "--interval", "12h"});
  EXPECT_EQ(r.code, 0) << r.err;
  // The whole text is compared, so spacing counts as well. The interval totals 4, 7, 2 and 2 add
  // up to the 15 cases plotted, as do the wards' 10 and 5. The file is named without its
  // directory, so the text does not depend on where the sources lie.
  EXPECT_EQ(r.out,
            "Epidemic curve: onset_times.csv (onset)\n"
            "Interval: 12 hours; cases plotted: 15\n"
            "without an onset: 1; onsets not read as dates: 2; rows not cases: 2\n"
            "First onset not read as a date: \"unknown\" (line 18)\n"
            "\n"
            "                  ward\n"
            "Start                    A       B   Total\n"
            "2026-06-13 12:00         3       1       4\n"
            "2026-06-14 00:00         5       2       7\n"
            "2026-06-14 12:00         1       1       2\n"
            "2026-06-15 00:00         1       1       2\n"
            "Total                   10       5      15\n"
            "\n");
  // The chart command's form is the same command.
  const Result chart = Kestravo({"chart", "epicurve", Data("onset_times.csv"), "--onset", "onset", "--outcome",
                                 "case=yes", "--by", "ward", "--interval", "12h"});
  EXPECT_EQ(chart.out, r.out);
}

TEST(EpicurveCommand, WritesTheSameAsJsonInTheLanguageAsked) {
  // No date order is given here, so the dmy in the output was worked out from the dates
  // themselves.
  const Result r = Kestravo({"epicurve", Data("onset_dmy.csv"), "--onset", "onset", "--interval", "week", "--json"});
  EXPECT_EQ(r.code, 0) << r.err;
  // The 7 rows are 5 plotted, 1 missing and 1 not readable, as 31 February does not exist. Its
  // line number 8 counts the header line. Weeks start on Monday, and the week of 22 June keeps its
  // bar with 0 cases, so the time axis has no gap.
  EXPECT_EQ(r.out,
            "{\"file\": \"onset_dmy.csv\", \"onset\": \"onset\", \"interval\": \"week\", \"date_order\": \"dmy\", "
            "\"rows_read\": 7, \"not_cases\": 0, \"plotted\": 5, \"missing\": 1, \"unparseable\": 1, "
            "\"first_unparseable\": \"31/02/2026\", \"first_unparseable_line\": 8, \"bars\": ["
            "{\"start\": \"2026-06-01\", \"cases\": [1]}, {\"start\": \"2026-06-08\", \"cases\": [2]}, "
            "{\"start\": \"2026-06-15\", \"cases\": [1]}, {\"start\": \"2026-06-22\", \"cases\": [0]}, "
            "{\"start\": \"2026-06-29\", \"cases\": [1]}]}\n");
  const Result fra = Kestravo({"epicurve", Data("outbreak.csv"), "--onset", "onset", "--lang", "fra"});
  EXPECT_EQ(fra.code, 0) << fra.err;
  // Only the block before the first blank line is compared: the heading and the counts, not the
  // table of intervals.
  EXPECT_EQ(fra.out.substr(0, fra.out.find("\n\n")),
            "Courbe épidémique : outbreak.csv (onset)\n"
            "Intervalle : jour ; cas représentés : 82\n"
            "sans date de début : 218");
}

TEST(EpicurveCommand, WritesTheChartFileAndSaysWhatItCounted) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kestravo-epicurve-test";
  std::filesystem::create_directories(dir);
  for (const char* name : {"curve.png", "curve.svg", "curve.pdf"}) {
    SCOPED_TRACE(name);
    const std::string path = (dir / name).string();
    // A file left by an earlier run would let the check of the first bytes pass even if nothing
    // were written now.
    std::filesystem::remove(path);
    const Result r = Kestravo({"epicurve", Data("outbreak.csv"), "--onset", "onset", "--out", path});
    EXPECT_EQ(r.code, 0) << r.err;
    // With --out the summary is printed without the table of intervals, which the first test shows
    // in the text.
    EXPECT_EQ(r.out, "Epidemic curve: outbreak.csv (onset)\nInterval: day; cases plotted: 82\nwithout an onset: 218\n");
    std::ifstream in(path, std::ios::binary);
    // Starts as four NUL bytes, so a file that is missing or empty fails the comparison below.
    std::string head(4, '\0');
    in.read(head.data(), 4);
    // The file name's ending alone chooses the format, so each file must open with the mark of its
    // own kind: the PNG signature, the PDF header or an XML declaration.
    const std::string expected = std::string(name).ends_with(".png") ? "\x89PNG"
                                 : std::string(name).ends_with(".pdf") ? "%PDF"
                                                                       : "<?xm";
    EXPECT_EQ(head, expected);
  }
  std::filesystem::remove_all(dir);
}

TEST(EpicurveCommand, RefusesWithTheReasonAndTheExitCode) {
  struct Case {
    std::vector<std::string> args;
    int code;
    // Left empty when the wording is not compared; then only the program's prefix is required.
    std::string err;
  };
  const std::string ambiguous = Data("onset_ambiguous.csv"), outbreak = Data("outbreak.csv");
  // Code 2 is for a request or data that cannot be used as asked, code 1 for a file that cannot be
  // read or written. Messages about a file's content name it without its directory, while the one
  // about a second file repeats the argument as typed, hence the path joined in there.
  const Case cases[] = {
      {{ambiguous, "--onset", "onset"},
       2,
       "kestravo: onset_ambiguous.csv: every date in onset reads as day/month/year and as month/day/year; choose "
       "the date order (--date-format dmy or mdy)\n"},
      {{Data("onset_mixed.csv"), "--onset", "onset"},
       2,
       "kestravo: onset_mixed.csv: the dates in onset mix day/month/year and month/day/year; choose the date order "
       "(--date-format dmy or mdy)\n"},
      {{Data("onset_mixed.csv"), "--onset", "span", "--interval", "hour"},
       2,
       "kestravo: onset_mixed.csv: the onsets span more than 5000 intervals; choose a longer interval\n"},
      {{outbreak, "--onset", "start"}, 2, "kestravo: outbreak.csv: no column is called \"start\"\n"},
      {{outbreak, "--onset", "onset", "--by", "id"},
       2,
       "kestravo: outbreak.csv: id has more than 20 values to stack by; choose a column of fewer\n"},
      {{outbreak, "--onset", "notes"}, 2, "kestravo: outbreak.csv: no case has an onset date in notes\n"},
      {{outbreak}, 2, "kestravo: epicurve needs a line-list file and --onset COL (kestravo epicurve --help)\n"},
      {{outbreak, "--onset"}, 2, "kestravo: --onset needs a value\n"},
      {{outbreak, outbreak, "--onset", "onset"}, 2, "kestravo: epicurve reads one file, not \"" + outbreak + "\" too\n"},
      {{outbreak, "--onset", "onset", "--interval", "month"},
       2,
       "kestravo: --interval takes auto, hour, 6h, 12h, day or week, not \"month\"\n"},
      {{outbreak, "--onset", "onset", "--date-format", "ydm"},
       2,
       "kestravo: --date-format takes dmy, mdy or ymd, not \"ydm\"\n"},
      {{outbreak, "--onset", "onset", "--incubation", "0"},
       2,
       "kestravo: --incubation takes the median incubation period in hours, above 0 and at most 8760, not \"0\"\n"},
      {{outbreak, "--onset", "onset", "--incubation", "nan"},
       2,
       "kestravo: --incubation takes the median incubation period in hours, above 0 and at most 8760, not \"nan\"\n"},
      {{outbreak, "--onset", "onset", "--style", "screen"}, 2, "kestravo: --style and --size shape the chart of --out\n"},
      {{outbreak, "--onset", "onset", "--out", "curve.jpg"},
       2,
       "kestravo: curve.jpg: the file name must end in .png, .svg or .pdf\n"},
      {{outbreak, "--onset", "onset", "--out", "c.png", "--size", "5x5"},
       2,
       "kestravo: --size takes WIDTHxHEIGHT, each from 10 to 10000, not \"5x5\"\n"},
      {{outbreak, "--onset", "onset", "--exposure", "salad"},
       2,
       "kestravo: epicurve has no option --exposure (kestravo epicurve --help)\n"},
      {{outbreak, "--onset", "onset", "--lang", "deu"}, 2, "kestravo: --lang takes eng, fra or spa, not \"deu\"\n"},
      {{outbreak, "--onset", "onset", "--conf", "97"},
       2,
       "kestravo: --conf takes 90, 95, 99, 99.9 or 99.99, not \"97\"\n"},
      {{Data("absent.csv"), "--onset", "onset"}, 1, ""},
      {{outbreak, "--onset", "onset", "--out", "/nonexistent-dir/c.png"}, 1, ""},
  };
  for (const Case& c : cases) {
    // The cases leave out the command word, which is put in front here.
    std::vector<std::string> args = {"epicurve"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.args.back());
    const Result r = Kestravo(args);
    EXPECT_EQ(r.code, c.code);
    // A refusal found only after the file was read, such as too many intervals, must not leave a
    // partial report behind either.
    EXPECT_EQ(r.out, "");
    if (!c.err.empty())
      EXPECT_EQ(r.err, c.err);
    else
      EXPECT_TRUE(r.err.starts_with("kestravo: ")) << r.err;
  }
}

TEST(EpicurveCommand, HelpTellsTheTopicInEachLanguage) {
  // The first pair spells out its type because the braced lists after it cannot supply one; they
  // are converted to it.
  for (const auto& [lang, first] : {std::pair<std::string, std::string>{"eng", "Epidemic curve"},
                                    {"fra", "Courbe épidémique"},
                                    {"spa", "Curva epidémica"}}) {
    const Result r = Kestravo({"help", "epicurve", "--lang", lang});
    EXPECT_EQ(r.code, 0) << r.err;
    // Only the title line is compared. Its indent is 24 spaces in all three languages, though the
    // titles differ in length.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), std::string(24, ' ') + first);
  }
}

}  // namespace
