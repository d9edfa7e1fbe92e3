/*
 * Checks the cohort study chart at two levels: the exact drawing calls with their coordinates, and
 * the characters a terminal of 80 x 25 ends up showing. Both fixture helpers first run the report
 * on a two-by-two table, which fills the graph texts, and then draw the chart from those texts and
 * the mode alone. The geometry tests search or compare the recorded calls, one per line, while the
 * terminal tests compare whole rows. The last test passes the same terminal rows through the glyph
 * table of the Linux console, so it depends on the rows pinned by the test before it.
 */
#include "cohort/cohort_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cohort/cohort_report.h"
#include "graphics/graphics.h"
#include "platform/canvas/terminal_canvas.h"
#include "platform/terminal/glyph_table.h"
#include "platform/utf8.h"
#include "tests/support/chart_canvas.h"
#include "tests/support/english_test.h"
#include "tests/support/language_file.h"
#include "tests/support/scripted_interaction.h"
#include "ui/language_strings.h"
#include "ui/text_report.h"

namespace {

// Computes the table's report in English and draws its chart on a canvas
// of 1501 x 1001 pixels, where a virtual unit is one pixel.
class CohortChartTest : public EnglishTest {
 protected:
  // Returns the recorded calls as text, one call per line in drawing order, so a test can compare
  // the whole chart or look for a single call. The arguments go row by row: a and b are the ill
  // and not ill of the exposed, c and d those of the unexposed.
  std::string Draw(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, char mode) {
    TextReport report;
    GraphText graph;
    ScriptedInteraction ui;
    // This has to come before the drawing, because the chart takes its numbers from the graph that
    // the report fills in. The report text and the scripted interaction are needed for the call
    // only and are dropped afterwards.
    CohortReport(a, b, c, d, mode, report, ui, graph);
    // The mode is passed a second time here and must be the one given to the report, since it
    // selects captions such as "Exp+" or "Vac+" for numbers already computed.
    return RecordedChart([&](Canvas& canvas) { DrawCohortChart(graph, mode, canvas); });
  }

  // The chart as the chart screen shows it on a terminal of 80 x 25, one
  // text per row.
  std::vector<std::string> Terminal(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, char mode) {
    // The same steps as in Draw, with new objects on each call, so no graph text is left over from
    // a table computed earlier in the same test.
    TextReport report;
    GraphText graph;
    ScriptedInteraction ui;
    CohortReport(a, b, c, d, mode, report, ui, graph);
    // The prompt ends up in the last of the 25 rows, set in a full-width bar, which leaves 24 rows
    // for the chart itself.
    return TerminalChartRows("Press Enter to return", [&](Canvas& canvas) { DrawCohortChart(graph, mode, canvas); });
  }
};

}  // namespace

// Each panel maps its scale onto the 1000 units from x = 100 to x = 1100 and drops the fraction of
// a unit. The ratio 2.00 on 0..5.64 falls at 100 + 354.6, drawn at 454, and the line for 1 at 100
// + 177.3, drawn at 277. On -2.27..12.27 zero lies 2.27 / 14.54 of the way along, at 256. The
// fraction 50.0 on -41.1..100 falls at 100 + 91.1 / 141.1 x 1000 = 745.6, drawn at 745. Rounding
// to the nearest unit would break several of these calls.
TEST_F(CohortChartTest, WorkedExampleGeometry) {
  // Rates of 10 and 5 per 100; risk ratio 2.00 (0.71, 5.64) on 0..5.64,
  // its line at 1; difference 5.00 (-2.27, 12.27) per 100 on -2.27..12.27,
  // the estimate's bar from the zero line at x = 256 and the interval
  // across it; fraction 50.0% (-41.1, 82.3) on -41.1..100%, zero at 391.
  // No reference line stands off the panel.
  EXPECT_EQ(Draw(10, 90, 5, 95, kOrdinaryMode),
      "text 750,10 \"Cohort study, two-by-two table\" colour 15\n"
      "text 100,80 \"Attack rates\" colour 15\n"
      "bar 100,100-200,150 fill 1/4\n"
      "bar 200,100-1100,150 fill 11/4\n"
      "text 1110,125 \"Ill+/Exp+= 10.00/100\" colour 15\n"
      "bar 100,170-150,220 fill 1/14\n"
      "bar 150,170-1100,220 fill 11/14\n"
      "text 1110,195 \"Ill+/Exp-=  5.00/100\" colour 15\n"
      "text 100,280 \"Relative risk:2.00\" colour 15\n"
      "bar 100,335-454,400 fill 11/14\n"
      "bar 225,350-1100,385 fill 1/4\n"
      "text 225,302 \"0.71\" colour 15\n"
      "text 1100,302 \"5.64\" colour 15\n"
      "line 454,335-454,400 colour 15\n"
      "line 100,325-100,410 colour 15\n"
      "line 100,410-1100,410 colour 15\n"
      "line 277,410-277,325 colour 15 dotted\n"
      "text 277,430 \"1\" colour 15\n"
      "text 100,525 \"Risk difference 5.00/100\" colour 15\n"
      "bar 256,580-600,645 fill 11/14\n"
      "bar 100,595-1100,630 fill 1/4\n"
      "text 100,547 \"-2.27/100\" colour 15\n"
      "text 1100,547 \"12.27/100\" colour 15\n"
      "line 600,580-600,645 colour 15\n"
      "line 100,570-100,655 colour 15\n"
      "line 100,655-1100,655 colour 15\n"
      "line 256,655-256,570 colour 15\n"
      "text 256,675 \"0\" colour 15\n"
      "text 100,765 \"Attributable fraction 50.0%\" colour 15\n"
      "bar 391,820-745,885 fill 11/14\n"
      "bar 100,835-974,870 fill 1/4\n"
      "text 100,787 \"-41.1%\" colour 15\n"
      "text 974,787 \"82.3%\" colour 15\n"
      "line 745,820-745,885 colour 15\n"
      "line 100,810-100,895 colour 15\n"
      "line 100,895-1100,895 colour 15\n"
      "line 391,895-391,810 colour 15\n"
      "text 391,915 \"0\" colour 15\n"
      "line 1100,895-1100,810 colour 15\n"
      "text 1100,915 \"100%\" colour 15\n");
}

// Guards the link between the scale chosen by the report and the length of the bars. With a scale
// of 1000 one case per 1000 is one unit wide, whereas on a scale of 100 one case per 100 is ten
// units wide.
TEST_F(CohortChartTest, RatesAreDrawnOnTheReportsScale) {
  // 4 and 40 per 1000: the solid bars end at 4 and 40 thousandths of the
  // 1000-unit bar, not at 10 units per rate point.
  const std::string t = Draw(4, 996, 40, 960, kOrdinaryMode);
  EXPECT_TRUE(HasCall(t, "bar 100,100-104,150 fill 1/4")) << t;
  // The pale bar starts where the solid one ends and fills the row up to x = 1100, so the two
  // together span the full 1000 units whatever the rate is.
  EXPECT_TRUE(HasCall(t, "bar 104,100-1100,150 fill 11/4")) << t;
  EXPECT_TRUE(HasCall(t, "bar 100,170-140,220 fill 1/14")) << t;
  // The label carries the scale as well, "/1000" in place of "/100", so the bar and its text have
  // to change together.
  EXPECT_TRUE(HasCall(t, "text 1110,195 \"Ill+/Exp-= 40.00/1000\" colour 15")) << t;
}

// A risk ratio below 1 changes the layout: the section for the difference is left out, and the
// fraction becomes (1 - ratio) x 100, here (1 - 0.10) x 100 = 90.0. Its name depends on the mode.
TEST_F(CohortChartTest, ProtectiveTableHasNoDifferenceSectionAndNamesTheFraction) {
  const std::string vaccine = Draw(4, 996, 40, 960, kVaccineMode);
  // Searching for the caption is enough to show that the section is absent, as the caption is
  // drawn with it in the worked example. The text is printed on failure to show what was drawn
  // instead.
  EXPECT_EQ(vaccine.find("Risk difference"), std::string::npos) << vaccine;
  EXPECT_TRUE(HasCall(vaccine, "text 1110,125 \"Ill+/Vac+=  4.00/1000\" colour 15")) << vaccine;
  EXPECT_TRUE(HasCall(vaccine, "text 100,765 \"Vaccine efficacy 90.0%\" colour 15")) << vaccine;
  // 90.0% (72.2, 96.4) on 0..100%.
  EXPECT_TRUE(HasCall(vaccine, "bar 100,820-1000,885 fill 11/14")) << vaccine;
  // With both limits above 0 the scale starts at 0, so one percent is ten units: 72.2 gives 100 +
  // 722 = 822 and 96.4 gives 100 + 964 = 1064.
  EXPECT_TRUE(HasCall(vaccine, "bar 822,835-1064,870 fill 1/4")) << vaccine;
  // The same table in the ordinary mode keeps the value 90.0% and changes only its name, which
  // shows that the wording comes from the mode and not from the counts.
  const std::string ordinary = Draw(4, 996, 40, 960, kOrdinaryMode);
  EXPECT_TRUE(HasCall(ordinary, "text 100,765 \"Preventive fraction 90.0%\" colour 15")) << ordinary;
}

// The ratio divides by the risk of the unexposed, which is 0 / 100 here. The chart must then place
// nothing on the scales of the ratio and the fraction, and must say so in the captions.
TEST_F(CohortChartTest, ValuesNotComputedDrawNoBars) {
  // No ill among the unexposed: no ratio, no limits, no fraction. Only the
  // attack-rate bars remain; the axes and texts are drawn.
  const std::string t = Draw(10, 90, 0, 100, kOrdinaryMode);
  EXPECT_TRUE(HasCall(t, "text 100,280 \"Relative risk: undef.\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "text 100,765 \"Attributable fraction  undef.\" colour 15")) << t;
  // Captions with a value end in a unit, as in "50.0%", so the unit has to be dropped together
  // with the number.
  EXPECT_EQ(t.find("undef.%"), std::string::npos) << "no unit after a value not computed\n" << t;
  int bars = 0;
  // Each recorded bar begins with "bar " and no caption contains that text, so counting its
  // occurrences counts the bars. Moving on by one character is enough to get past the match just
  // found.
  for (std::size_t at = t.find("bar "); at != std::string::npos; at = t.find("bar ", at + 1)) ++bars;
  // Four is two bars for each of the two attack rates, the solid part and the rest, and the rate
  // of 0 keeps its pair. The report gives a risk difference of 10.00/100 for this table, yet the
  // count leaves no room for bars showing it.
  EXPECT_EQ(bars, 4) << t;
  // The axis of the ratio panel is the same line as in the worked example, so the panel keeps its
  // frame when it has nothing to plot.
  EXPECT_TRUE(HasCall(t, "line 100,410-1100,410 colour 15")) << t;
}

// At 80 x 25 on the terminal every section is whole, the last axis and its
// "100%" included; each caption, the limits' texts and the reference values
// have rows of their own, clear of bars and lines; the intervals that cross
// 0 are drawn across the zero line, notched in the red bar, with "0" under
// it.
TEST_F(CohortChartTest, WorkedExamplesOnTheTerminal) {
  struct Case {
    const char* what;
    std::int32_t a, b, c, d;
    // One string per terminal row from top to bottom, padded with spaces to the full 80 columns,
    // because trailing blanks are compared too. A new case needs exactly 25 of them, since the
    // loop below indexes this list by the rows it gets back.
    std::vector<std::string> rows;
  };
  // The two tables are mirror images, 10 against 5 ill per 100 and the reverse. The fraction
  // limits are therefore the same, -41.1 and 82.3, while the ratio goes from 2.00 to 0.50. In the
  // second table the rows of the difference panel stay blank and the fraction panel does not move
  // up.
  const Case cases[] = {
      {"harmful: the difference and the fraction cross 0", 10, 90, 5, 95, {
        "                         Cohort study, two-by-two table                         ",
        "     Attack rates                                                               ",
        "     ██████░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░                      ",
        "     ██████░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░ Ill+/Exp+= 10.00/100 ",
        "     ██░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░Ill+/Exp-=  5.00/100 ",
        "     ▀▀▀░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░                      ",
        "     Relative risk:2.00                                                         ",
        "        0.71                                              5.64                  ",
        "     ▌░░░░░▗▄▄⣬▄▄▄▄▄▄▄▄▄⣦▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▖                     ",
        "     ▌░░░░░▐██⠨█████████▌█████████████████████████████████▌                     ",
        "     ⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠁                     ",
        "              1                                                                 ",
        "     Risk difference 5.00/100                                                   ",
        "     -2.27/100                                            12.27/100             ",
        "     ▙▄▄▄▄▄▄▄▟▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄⣴▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▖                     ",
        "     ▌███████▐█████████████████▐██████████████████████████▌                     ",
        "     ⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠁                     ",
        "             0                                                                  ",
        "     Attributable fraction 50.0%                                                ",
        "     -41.1%                                         82.3%                       ",
        "     ▙▄▄▄▄▄▄▄▄▄▄▄▄▄▄▟▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄⣴▄▄▄▄▄▄▄▄▄▄▄▄      ▌                     ",
        "     ▌██████████████▐██████████████████▐████████████      ▌                     ",
        "     ⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠁                     ",
        "                    0                                   100%                    ",
        "█████████████████████████████Press Enter to return██████████████████████████████",
      }},
      {"protective: the ratio crosses 1, the preventive fraction 0; no difference panel", 5, 95, 10, 90, {
        "                         Cohort study, two-by-two table                         ",
        "     Attack rates                                                               ",
        "     ███░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░                      ",
        "     ███░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░ Ill+/Exp+=  5.00/100 ",
        "     █████░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░Ill+/Exp-= 10.00/100 ",
        "     ▀▀▀▀▀▀░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░                      ",
        "     Relative risk:0.50                                                         ",
        "         0.18                                             1.41                  ",
        "     ▌░░░░░░▄▄▄▄▄▄▄▄▄▄▄▄⣦▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄⣬▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▖                     ",
        "     ▌░░░░░░████████████▌█████████████████⠨███████████████▌                     ",
        "     ⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠁                     ",
        "                                          1                                     ",
        "                                                                                ",
        "                                                                                ",
        "                                                                                ",
        "                                                                                ",
        "                                                                                ",
        "                                                                                ",
        "     Preventive fraction 50.0%                                                  ",
        "     -41.1%                                         82.3%                       ",
        "     ▙▄▄▄▄▄▄▄▄▄▄▄▄▄▄▟▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄⣴▄▄▄▄▄▄▄▄▄▄▄▄      ▌                     ",
        "     ▌██████████████▐██████████████████▐████████████      ▌                     ",
        "     ⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠁                     ",
        "                    0                                   100%                    ",
        "█████████████████████████████Press Enter to return██████████████████████████████",
      }},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> rows = Terminal(c.a, c.b, c.c, c.d, kOrdinaryMode);
    // A wrong number of rows ends the test here, before the loop uses the row number as an index
    // into the expected rows.
    ASSERT_EQ(rows.size(), 25u) << c.what;
    for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r], c.rows[r]) << c.what << ", row " << r;
  }
}

// On the Linux console, whose fonts have neither braille nor half and
// quarter blocks, every cell of the same chart is drawn whole: the bars as
// blocks, the panels' edges as lines (as tmux showed it under TERM=linux,
// the bottom bar aside).
TEST_F(CohortChartTest, OnTheLinuxConsoleEachCellIsDrawnWhole) {
  // Built directly for the terminal name "linux", so the result does not depend on the TERM of the
  // machine that runs the test.
  const GlyphTable console(CharacterSet("UTF-8"), "linux", true);
  // Set against the rows of the first case above, half blocks become full blocks, the lone quarter
  // blocks at the bar ends become spaces, and the braille axis becomes a line that ends in a dot.
  // The dotted reference line at 1 survives as "│" in only one of the two bar rows.
  const std::vector<std::string> expected = {
      "                         Cohort study, two-by-two table                         ",
      "     Attack rates                                                               ",
      "     ██████░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░                      ",
      "     ██████░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░ Ill+/Exp+= 10.00/100 ",
      "     ██░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░Ill+/Exp-=  5.00/100 ",
      "     ███░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░                      ",
      "     Relative risk:2.00                                                         ",
      "        0.71                                              5.64                  ",
      "     █░░░░░ ██████████████████████████████████████████████                      ",
      "     █░░░░░███│████████████████████████████████████████████                     ",
      "     ─────────────────────────────────────────────────────·                     ",
      "              1                                                                 ",
      "     Risk difference 5.00/100                                                   ",
      "     -2.27/100                                            12.27/100             ",
      "     █████████████████████████████████████████████████████                      ",
      "     ██████████████████████████████████████████████████████                     ",
      "     ─────────────────────────────────────────────────────·                     ",
      "             0                                                                  ",
      "     Attributable fraction 50.0%                                                ",
      "     -41.1%                                         82.3%                       ",
      "     ███████████████████████████████████████████████      █                     ",
      "     ███████████████████████████████████████████████      █                     ",
      "     ─────────────────────────────────────────────────────·                     ",
      "                    0                                   100%                    ",
      "█████████████████████████████Press Enter to return██████████████████████████████",
  };
  // The table must stay the one of the first case above, because the expected rows are a
  // translation of that chart.
  const std::vector<std::string> rows = Terminal(10, 90, 5, 95, kOrdinaryMode);
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::u32string shown;
    // The row is decoded first, because a block or braille character takes three bytes in UTF-8
    // and the table works on whole characters. One character goes in and one comes out, so the
    // columns keep their places. The attribute is the same for each cell and only the character is
    // kept.
    for (const char32_t c : Utf8Decode(rows[r])) shown += console.Shown({c, 0x07}).ch;
    EXPECT_EQ(Utf8Encode(shown), expected[r]) << "row " << r;
  }
}
