// The charts of the case-control analyses, each from its descriptor's own
// computation: the geometry that shows the faults (a scale, a bar drawn for
// a value not computed), and every chart at 80 x 25 on the terminal canvas
// with its labels readable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casecontrol/casecontrol_descriptors.h"
#include "graphics/graphics.h"
#include "platform/canvas/recording_canvas.h"
#include "platform/canvas/terminal_canvas.h"
#include "tests/support/chart_canvas.h"
#include "tests/support/english_test.h"
#include "tests/support/language_file.h"
#include "tests/support/scripted_interaction.h"
#include "ui/language_strings.h"
#include "ui/text_report.h"

namespace {

struct Analysed {
  AnalysisDescriptor descriptor;
  AnalysisValues values;
};

GraphText Compute(const Analysed& run) {
  TextReport report;
  GraphText graph;
  ScriptedInteraction ui;
  ui.answer = cmYes;
  run.descriptor.compute(run.values, report, ui, graph);
  return graph;
}

AnalysisValues Fields(std::vector<long double> v) {
  AnalysisValues values;
  values.fields = std::move(v);
  return values;
}

AnalysisValues Rows(std::vector<std::vector<long double>> rows) {
  AnalysisValues values;
  values.rows = std::move(rows);
  return values;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class CaseControlChartTest : public EnglishTest {
 protected:
  static std::string Transcript(const Analysed& run) {
    const GraphText graph = Compute(run);
    return RecordedChart([&](Canvas& canvas) { run.descriptor.chart(graph, canvas); });
  }
};

}  // namespace

TEST_F(CaseControlChartTest, CaseControlGeometry) {
  // Exposure 66.67 and 33.33 per 100; odds ratio 4.00 (1.20, 13.28) on
  // 0..13.28, its line at 1; fraction 75.0% (17.0, 92.5) on 0..100%.
  const std::string t = Transcript({CaseControlDescriptor(), Fields({10, 20, 5, 40})});
  EXPECT_TRUE(HasCall(t, "text 750,10 \"Case-control study\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "bar 100,150-766,200 fill 1/4")) << t;
  EXPECT_TRUE(HasCall(t, "text 1110,175 \"Exp/Ill+= 66.67/100\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "text 100,400 \"Odds ratio:4.00\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "bar 100,455-401,520 fill 11/14")) << t;
  EXPECT_TRUE(HasCall(t, "bar 190,470-1100,505 fill 1/4")) << t;
  EXPECT_TRUE(HasCall(t, "line 175,530-175,445 colour 15 dotted")) << t;
  EXPECT_TRUE(HasCall(t, "text 100,645 \"Attributable fraction 75.0%\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "bar 270,715-1025,750 fill 1/4")) << t;
}

TEST_F(CaseControlChartTest, ValuesNotComputedDrawNoBars) {
  struct Case {
    const char* what;
    Analysed run;
    int bars;  // the bars still drawn
  };
  const Case cases[] = {
      // No exposed control: no ratio, no fraction; the exposure bars remain.
      {"unmatched, b = 0", {CaseControlDescriptor(), Fields({3, 0, 2, 7})}, 4},
      // Infinite ratio of pairs: no bar, "∞" is not a number.
      {"pairs, c = 0", {MatchedPairsDescriptor(), Fields({5, 8, 0, 3})}, 0},
      // 1:2 with ratio 0: its dotted bar (of length 0) and the fraction's.
      {"1:2, ratio 0", {Matched12Descriptor(), Rows({{4, 0, 0}, {3, 2, 1}})}, 2},
  };
  for (const Case& c : cases) {
    const std::string t = Transcript(c.run);
    EXPECT_EQ(Count(t, "bar "), c.bars) << c.what << "\n" << t;
    EXPECT_EQ(t.find("undef.%"), std::string::npos) << c.what << "\n" << t;
  }
}

TEST_F(CaseControlChartTest, MatchedChartsCarryTheirOwnTitles) {
  const std::string pairs = Transcript({MatchedPairsDescriptor(), Fields({5, 20, 10, 5})});
  EXPECT_TRUE(HasCall(pairs, "text 750,10 \"Matched pairs (1:1)\" colour 15")) << pairs;
  EXPECT_TRUE(HasCall(pairs, "text 100,400 \"Odds ratio2.00\" colour 15")) << pairs;
  const std::string sets = Transcript({Matched12VaccineDescriptor(), Rows({{1, 2, 3}, {4, 6, 2}})});
  EXPECT_TRUE(HasCall(sets, "text 750,10 \"Matched sets, 1 case : 2 controls\" colour 15")) << sets;
  EXPECT_TRUE(HasCall(sets, "text 100,645 \"Vaccine efficacy 42.9%\" colour 15")) << sets;
}

TEST_F(CaseControlChartTest, StrataShareOneRatioScale) {
  // Two strata: the largest upper limit shown is stratum 1's 6.42, so the
  // line at 1 stands at 800 + 650/6.42.
  const std::string t = Transcript({StratifiedOddsDescriptor(), Rows({{10, 90, 5, 95}, {20, 80, 10, 90}})});
  EXPECT_TRUE(HasCall(t, "text 750,0 \"Stratified case-control analysis\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "line 901,674-901,100 colour 15 dotted")) << t;
  EXPECT_TRUE(HasCall(t, "text 5,136 \"#1\" colour 15")) << t;
  // A chart with no strata computed yet draws its frame without failing.
  RecordingCanvas canvas(1501, 1001);
  StratifiedOddsDescriptor().chart(GraphText(), canvas);
  EXPECT_NE(canvas.Transcript().find("Mantel-Haenszel"), std::string::npos);
}

TEST_F(CaseControlChartTest, ScreeningMethodPlacesThePoint) {
  const std::string t = Transcript({VaccineScreeningDescriptor(), Fields({50, 10})});
  EXPECT_TRUE(HasCall(t, "text 950,820 \"*\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "text 50,200 \"VE  =   88.9%\" colour 15")) << t;
  // Refused data: the efficacy reads GetStr(513), the chart still draws.
  const std::string refused = Transcript({VaccineScreeningDescriptor(), Fields({0, 0})});
  EXPECT_TRUE(HasCall(refused, "text 50,200 \"VE  = undef.\" colour 15")) << refused;
}

// On a terminal no row is left under the axis's numbers: the PPV caption
// goes above the plot, so that the numbers keep the row under the axis.
TEST_F(CaseControlChartTest, ScreeningMethodKeepsItsAxisNumbersOffTheAxis) {
  const GraphText graph = Compute({VaccineScreeningDescriptor(), Fields({50, 10})});
  const std::vector<std::string> rows =
      TerminalChartRows("Press Enter to return", [&](Canvas& canvas) { VaccineScreeningDescriptor().chart(graph, canvas); });
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[1], "                                  % vaccinated in population (PPV)              ");
  EXPECT_EQ(rows[23], "                           0    10% 20% 30%  40% 50% 60% 70%  80% 90% 100%      ");
}

// Every chart of the folder on the 80 x 25 terminal canvas, framed as the
// chart screen frames it: its title and its value labels are all there.
TEST_F(CaseControlChartTest, EveryChartReadsAt80x25) {
  struct Case {
    Analysed run;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {{CaseControlDescriptor(), Fields({10, 20, 5, 40})},
       {"Case-control study", "Exp/Ill+= 66.67/100", "Odds ratio:4.00", "13.28", "100%"}},
      {{MatchedPairsVaccineDescriptor(), Fields({5, 4, 12, 3})}, {"Matched pairs (1:1)", "Vaccine efficacy 66.7%"}},
      {{Matched12Descriptor(), Rows({{10, 10, 5}, {2, 3, 4}})}, {"Matched sets, 1 case : 2 controls", "8.09"}},
      {{StratifiedOddsDescriptor(), Rows({{10, 90, 5, 95}, {20, 80, 10, 90}})},
       {"Stratified case-control analysis", "#1", "#2", "Total", "Crude odds ratio", "Mantel-Haenszel Odds ratio"}},
      {{VaccineScreeningDescriptor(), Fields({50, 10})}, {"Vaccine efficacy", "95%", "40%", "PPV =   50.0%"}},
  };
  for (const Case& c : cases) {
    const GraphText graph = Compute(c.run);
    const std::string text =
        TerminalChart(c.run.descriptor.title(), [&](Canvas& canvas) { c.run.descriptor.chart(graph, canvas); });
    for (const std::string& label : c.labels)
      EXPECT_NE(text.find(label), std::string::npos) << c.run.descriptor.name << ": " << label << "\n" << text;
  }
}

// The case-control chart at 80 x 25 on the terminal, whole, row by row:
// every label and axis inside the screen, each text on a row clear of bars
// and lines, one glyph family per filled area.
TEST_F(CaseControlChartTest, CaseControlOnTheTerminal) {
  const std::vector<std::string> expected = {
      "                               Case-control study                               ",
      "                                                                                ",
      "     Proportion exposed                                                         ",
      "     ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄░░░░░░░░░░░░░░░░░                      ",
      "     ███████████████████████████████████░░░░░░░░░░░░░░░░░░░Exp/Ill+= 66.67/100  ",
      "     ██████████████████░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░                      ",
      "     ██████████████████░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░ Exp/Ill-= 33.33/100  ",
      "                                                                                ",
      "                                                                                ",
      "     Odds ratio:4.00                                                            ",
      "       1.20                                               13.28                 ",
      "     ▌░░░⠅▄▄▄▄▄▄▄▄▄▄▄⣦▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▖                     ",
      "     ▌░░░⠅▀▀▀▀▀▀▀▀▀▀▀▛▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▘                     ",
      "     ⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠁                     ",
      "         1                                                                      ",
      "     Attributable fraction 75.0%                                                ",
      "          17.0%                                       92.5%                     ",
      "     ▌░░░░░░░░▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄⣦▄▄▄▄▄▄▄▄▖   ▌                     ",
      "     ▌░░░░░░░░███████████████████████████████▌████████▌   ▌                     ",
      "     ⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠁                     ",
      "     0                                                  100%                    ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "█████████████████████████████Press Enter to return██████████████████████████████",
  };
  const GraphText graph = Compute({CaseControlDescriptor(), Fields({10, 20, 5, 40})});
  const std::vector<std::string> rows =
      TerminalChartRows("Press Enter to return", [&](Canvas& canvas) { CaseControlDescriptor().chart(graph, canvas); });
  ASSERT_EQ(rows.size(), 25u);
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r], expected[r]) << "row " << r;
}
