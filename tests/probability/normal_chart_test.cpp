/*
 * Checks the normal curve's chart by computing a real analysis and drawing the texts it leaves in
 * a GraphText. The same drawing code runs on two kinds of canvas: one records its calls as text,
 * which pins exact coordinates and colours, and the other renders to terminal characters, which
 * shows whether the labels remain legible. The chart's words come from the loaded language file,
 * so the fixture loads it before anything is computed and clears it afterwards.
 */
#include "probability/normal_chart.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/graphics.h"
#include "platform/canvas/recording_canvas.h"
#include "platform/canvas/terminal_canvas.h"
#include "probability/tool_descriptors.h"
#include "tests/support/chart_canvas.h"
#include "tests/support/language_file.h"
#include "tests/support/scripted_interaction.h"
#include "ui/language_strings.h"
#include "ui/text_report.h"

namespace {

class NormalChartTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(UseLanguage("KESTENG.RES")); }
  void TearDown() override { SetCurrentStrings(StringList()); }

  // Runs the analysis for its graph texts alone; the report and the dialogue are dropped. Nothing
  // here checks the outcome, so refused input would show up only as a chart that lacks the
  // expected calls.
  GraphText Compute(long double mean, long double sd, long double x1, long double x2) {
    AnalysisValues values;
    values.fields = {mean, sd, x1, x2};
    TextReport report;
    ScriptedInteraction ui;
    GraphText graph;
    NormalDescriptor().compute(values, report, ui, graph);
    return graph;
  }
};

}  // namespace

// The axis runs from 100 to 1400 in 100 steps of 13 units and spans eight deviations, 0.08 a step,
// with the mean at step 50: 100 + 50 × 13 = 750. Heights are 800 × e^(-x²/2) above y = 900, with
// the fraction of the coordinate cut off.
TEST_F(NormalChartTest, CurveMarksAndAreasOnTheRecordingCanvas) {
  const std::string t = RecordedChart([&](Canvas& canvas) { NormalChart(Compute(0, 1, -1.96L, 1.96L), canvas); });
  EXPECT_TRUE(HasCall(t, "text 750,10 \"Normal distribution\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "line 100,900-1400,900 colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "line 750,900-750,100 colour 15")) << t;
  // The peak at step 50 is 800 units above the axis; the ends of the
  // curve, four deviations out, almost on it (e^-8 of the peak).
  EXPECT_TRUE(HasCall(t, "line 737,102-750,100 colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "line 100,899-113,899 colour 15")) << t;
  // -1.96 and 1.96 fall on steps 25.5 and 74.5: the first step within half
  // a step is 25 (x = -2.00) and 74 (x = 1.92).
  EXPECT_TRUE(HasCall(t, "line 425,900-425,791 colour 4")) << t;
  EXPECT_TRUE(HasCall(t, "text 425,910 \"-1.96\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "line 1062,900-1062,773 colour 4")) << t;
  EXPECT_TRUE(HasCall(t, "text 1062,910 \"1.96\" colour 15")) << t;
  // Each tail's text is centred between its cut and the end of the axis: (100 + 425) / 2 gives
  // 262, and (1062 + 1400) / 2 gives 1231.
  EXPECT_TRUE(HasCall(t, "text 262,800 \"2.5%\" colour 15")) << t;
  // Between the cuts, but beside the line at the mean rather than over it.
  EXPECT_TRUE(HasCall(t, "text 742,500 \"95.0%\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "text 1231,800 \"2.5%\" colour 15")) << t;
}

TEST_F(NormalChartTest, NothingBeforeAComputationAndNoMiddleForEqualCuts) {
  RecordingCanvas empty(1501, 1001);
  // A GraphText that no analysis has filled draws nothing at all, not even the title or the axis.
  NormalChart(GraphText(), empty);
  EXPECT_TRUE(empty.Calls().empty());

  RecordingCanvas equal(1501, 1001);
  // Both cuts fall on the mean at 750, so the tails hold half each and their texts stand at (100 +
  // 750) / 2 = 425 and (750 + 1400) / 2 = 1075. The empty middle area must not leave a "0.0%"
  // behind.
  NormalChart(Compute(10, 2, 10, 10), equal);
  const std::string t = equal.Transcript();
  EXPECT_TRUE(HasCall(t, "text 425,800 \"50.0%\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "text 1075,800 \"50.0%\" colour 15")) << t;
  EXPECT_EQ(t.find("\"0.0%\""), std::string::npos) << t;
}

TEST_F(NormalChartTest, ReadableAtEightyByTwentyFiveInTheTerminal) {
  // The whole screen is compared, trailing blanks and the bottom title bar included, so moving one
  // label or one dot of the curve fails the test.
  const std::string screen =
      TerminalChart("Normal distribution", [&](Canvas& canvas) { NormalChart(Compute(0, 1, -1.96L, 1.96L), canvas); });
  // The cuts' texts stand just above the axis, beside their lines: under
  // it there is no room on 25 rows. The middle area's text keeps off the
  // line at the mean.
  EXPECT_EQ(screen,
      "                              Normal distribution                               \n"
      "     Mean 0.00   Standard deviation 1.00                                        \n"
      "                                      ⡤⢴⠤⢄                                      \n"
      "                                    ⡰⠉ ▐ ⠈⠒▖                                    \n"
      "                                   ⡰⠁  ▐   ⠱⡀                                   \n"
      "                                  ⡰⠁   ▐    ⠱⡀                                  \n"
      "                                 ▗▘    ▐     ▚                                  \n"
      "                                ⢀⠎     ▐      ▚                                 \n"
      "                                ▞      ▐      ⠈⡆                                \n"
      "                               ⡰⠁      ▐       ▝▖                               \n"
      "                              ⢰⠁       ▐        ⢱                               \n"
      "                              ⡎        ▐         ⢇                              \n"
      "                             ▞    95.0%▐         ⠈⡆                             \n"
      "                            ⢰⠁         ▐          ▐                             \n"
      "                           ⢀⠇          ▐           ▚                            \n"
      "                          ⢀⠎           ▐            ⢇                           \n"
      "                         ⢀⠎            ▐            ⠈⢆                          \n"
      "                        ⢀⠎             ▐              ⢇                         \n"
      "                       ▗⠊              ▐              ⠈⠢⡀                       \n"
      "            2.5%     ⢀⢤▘               ▐                ⡷⣀     2.5%             \n"
      "                   ⢀⠔⠊▐                ▐                ▌ ⠣⢄                    \n"
      "              ⢀⣀⡠-1.96▐                ▐                ▌1.96⠢⢄⣀⣀               \n"
      "     ⠒⠒⠒⠚▀▀▀▀▀⠓⠒⠒⠒⠒⠒⠒⠒⠚⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠚⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠓⠒⠒⠒⠒⠒⠒⠒⠒▀▀▀▀▀▀⠒⠒⠒⠂     \n"
      "                                                                                \n"
      "██████████████████████████████Normal distribution███████████████████████████████\n");
}
