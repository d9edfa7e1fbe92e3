#include "cohort/cohort_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cohort/cohort_report.h"
#include "graphics/graphics.h"
#include "platform/canvas/terminal_canvas.h"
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
  std::string Draw(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, char mode) {
    TextReport report;
    GraphText graph;
    ScriptedInteraction ui;
    CohortReport(a, b, c, d, mode, report, ui, graph);
    return RecordedChart([&](Canvas& canvas) { DrawCohortChart(graph, mode, canvas); });
  }

  // The chart as the chart screen shows it on a terminal of 80 x 25, one
  // text per row.
  std::vector<std::string> Terminal(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, char mode) {
    TextReport report;
    GraphText graph;
    ScriptedInteraction ui;
    CohortReport(a, b, c, d, mode, report, ui, graph);
    TerminalCanvas canvas(80, 25);
    BeginChart(canvas, "Press Enter to return");
    DrawCohortChart(graph, mode, canvas);
    std::vector<std::string> rows;
    const std::string text = CellGridText(canvas.Grid());
    for (std::size_t from = 0, end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
      rows.push_back(text.substr(from, end - from));
    return rows;
  }
};

}  // namespace

TEST_F(CohortChartTest, WorkedExampleGeometry) {
  // Rates of 10 and 5 per 100; risk ratio 2.00 (0.71, 5.64) on a scale
  // ending at its upper limit; difference 5.00 (-2.27, 12.27) per 100 on a
  // scale ending at 12.27; fraction 50.0% (-41.1, 82.3) on 0..100%.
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
      "bar 100,300-454,400 fill 11/14\n"
      "bar 225,325-1100,375 fill 1/4\n"
      "text 225,300 \"0.71\" colour 15\n"
      "text 1100,300 \"5.64\" colour 15\n"
      "line 454,300-454,400 colour 15\n"  // the estimate's mark over its limits
      "line 100,280-100,450 colour 15\n"
      "line 100,450-1100,450 colour 15\n"
      "line 277,450-277,280 colour 15 dotted\n"
      "text 277,455 \"1\" colour 15\n"
      "text 100,530 \"Risk difference 5.00/100\" colour 15\n"
      "bar 100,550-507,650 fill 11/14\n"
      "bar 100,575-1100,624 fill 1/4\n"  // a lower limit left of the axis starts at the axis
      "text 100,550 \"-2.27/100\" colour 15\n"
      "text 1100,550 \"12.27/100\" colour 15\n"
      "line 507,550-507,650 colour 15\n"
      "line 100,530-100,700 colour 15\n"
      "line 100,700-1100,700 colour 15\n"
      "line 8249,700-8249,530 colour 15\n"
      "text 8249,705 \"?\" colour 15\n"
      "text 100,780 \"Attributable fraction 50.0%\" colour 15\n"
      "bar 100,800-600,900 fill 11/14\n"
      "bar 100,825-923,875 fill 1/4\n"
      "text 100,800 \"-41.1%\" colour 15\n"
      "text 923,800 \"82.3%\" colour 15\n"
      "line 600,800-600,900 colour 15\n"
      "line 100,780-100,950 colour 15\n"
      "line 100,950-1100,950 colour 15\n"
      "line 1100,950-1100,780 colour 15\n"
      "text 1100,955 \"100%\" colour 15\n");
}

TEST_F(CohortChartTest, RatesAreDrawnOnTheReportsScale) {
  // 4 and 40 per 1000: the solid bars end at 4 and 40 thousandths of the
  // 1000-unit bar, not at 10 units per rate point.
  const std::string t = Draw(4, 996, 40, 960, kOrdinaryMode);
  EXPECT_TRUE(HasCall(t, "bar 100,100-104,150 fill 1/4")) << t;
  EXPECT_TRUE(HasCall(t, "bar 104,100-1100,150 fill 11/4")) << t;
  EXPECT_TRUE(HasCall(t, "bar 100,170-140,220 fill 1/14")) << t;
  EXPECT_TRUE(HasCall(t, "text 1110,195 \"Ill+/Exp-= 40.00/1000\" colour 15")) << t;
}

TEST_F(CohortChartTest, ProtectiveTableHasNoDifferenceSectionAndNamesTheFraction) {
  const std::string vaccine = Draw(4, 996, 40, 960, kVaccineMode);
  EXPECT_EQ(vaccine.find("Risk difference"), std::string::npos) << vaccine;
  EXPECT_TRUE(HasCall(vaccine, "text 1110,125 \"Ill+/Vac+=  4.00/1000\" colour 15")) << vaccine;
  EXPECT_TRUE(HasCall(vaccine, "text 100,780 \"Vaccine efficacy 90.0%\" colour 15")) << vaccine;
  // 90.0% (72.2, 96.4) on 0..100%.
  EXPECT_TRUE(HasCall(vaccine, "bar 100,800-1000,900 fill 11/14")) << vaccine;
  EXPECT_TRUE(HasCall(vaccine, "bar 822,825-1064,875 fill 1/4")) << vaccine;
  const std::string ordinary = Draw(4, 996, 40, 960, kOrdinaryMode);
  EXPECT_TRUE(HasCall(ordinary, "text 100,780 \"Preventive fraction 90.0%\" colour 15")) << ordinary;
}

TEST_F(CohortChartTest, ValuesNotComputedDrawNoBars) {
  // No ill among the unexposed: no ratio, no limits, no fraction. Only the
  // attack-rate bars remain; the axes and texts are drawn.
  const std::string t = Draw(10, 90, 0, 100, kOrdinaryMode);
  EXPECT_TRUE(HasCall(t, "text 100,280 \"Relative risk: undef.\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "text 100,780 \"Attributable fraction  undef.\" colour 15")) << t;
  EXPECT_EQ(t.find("undef.%"), std::string::npos) << "no unit after a value not computed\n" << t;
  int bars = 0;
  for (std::size_t at = t.find("bar "); at != std::string::npos; at = t.find("bar ", at + 1)) ++bars;
  EXPECT_EQ(bars, 4) << t;
  EXPECT_TRUE(HasCall(t, "line 100,450-1100,450 colour 15")) << t;
}

// At 80 x 25 on the terminal every section is whole, the last axis and its
// "100%" included; each filled area is of one glyph family (solid bars in
// blocks, dotted ones in shade), the estimate's mark shows over its
// limits' bar, and lower limits left of the plane start at the axis.
TEST_F(CohortChartTest, WorkedExampleOnTheTerminal) {
  const std::vector<std::string> expected = {
      "                         Cohort study, two-by-two table                         ",
      "     Attack rates                                                               ",
      "     ██████░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░                      ",
      "     ██████░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░ Ill+/Exp+= 10.00/100 ",
      "     ██░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░Ill+/Exp-=  5.00/100 ",
      "     ▀▀▀░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░                      ",
      "     Relative risk:2.00                                                         ",
      "     ▌░░0.71░░⠨░░░░░░░░░⡆                                 5.64                  ",
      "     ▌░░░░░▐██⠨█████████▌█████████████████████████████████▌                     ",
      "     ▌░░░░░▝▀▀⠻▀▀▀▀▀▀▀▀▀▛▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▘                     ",
      "     ▌        ⠨                                                                 ",
      "     ⠉⠉⠉⠉⠉⠉⠉⠉⠉1⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠁                     ",
      "     Risk difference 5.00/100                                                   ",
      "     -2.27/100░░░░░░░░░░░░▗                               12.27/100             ",
      "     ▌████████████████████▐███████████████████████████████▌                     ",
      "     ▛▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▜▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▘                     ",
      "     ▌                    ⠈                                                     ",
      "     ⠓⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠂                     ",
      "     -41.1%                                                                     ",
      "     Attributable fraction 50.0%                 82.3%    ⡆                     ",
      "     ▌█████████████████████████▐█████████████████         ▌                     ",
      "     ▌█████████████████████████▐█████████████████         ▌                     ",
      "     ▌░░░░░░░░░░░░░░░░░░░░░░░░░▝                          ▌                     ",
      "     ⠧⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤100%                    ",
      "█████████████████████████████Press Enter to return██████████████████████████████",
  };
  const std::vector<std::string> rows = Terminal(10, 90, 5, 95, kOrdinaryMode);
  ASSERT_EQ(rows.size(), 25u);
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r], expected[r]) << "row " << r;
}
