// The charts of the trend, kappa, test-statistic and capture-recapture
// analyses: their geometry on the recording canvas, and their labels whole
// on an 80 x 25 terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comparisons/capture_chart.h"
#include "comparisons/capture_report.h"
#include "comparisons/distribution_probability_chart.h"
#include "comparisons/distribution_probability_report.h"
#include "comparisons/kappa_chart.h"
#include "comparisons/kappa_report.h"
#include "comparisons/trend_chart.h"
#include "comparisons/trend_report.h"
#include "graphics/graphics.h"
#include "platform/canvas/recording_canvas.h"
#include "platform/canvas/terminal_canvas.h"
#include "tests/support/chart_canvas.h"
#include "tests/comparisons/report_fixture.h"

namespace {

using ComparisonChartTest = ChartReportTest;
using Chart = ChartReportTest::Chart;

TEST_F(ComparisonChartTest, TrendPlotsEachLevelAndTheFittedLine) {
  // Each row is a score, the ill and the rest, so 10 and 90 give a proportion of 10 / 100 = 0.1.
  // The three proportions rise by 0.1 a score, which keeps the fit exact and the expected
  // coordinates easy to work out by hand.
  RunRows(TrendReport, {{1, 10, 90}, {2, 20, 80}, {3, 30, 70}});
  const std::string t = Recorded(DrawTrendChart);
  // Scores 1 to 3 across 200..1300, proportions on 0..0.3 over 780..220:
  // the fitted line p = 0.2 + 0.1 (x - 2) passes through every level.
  EXPECT_TRUE(HasCall(t, "line 200,593-1300,220 colour 14 thick")) << t;
  // Level 2's marker is centred on its point: x = 200 + 1100 / 2 = 750, -+ 12, and y = 780 - 560 x
  // 0.2 / 0.3 = 406.67, cut to 406, -+ 18. Rounding to 407 instead would move the bar and fail
  // here.
  EXPECT_TRUE(HasCall(t, "bar 738,388-762,424 fill 1/4")) << t;
  EXPECT_TRUE(HasCall(t, "text 1300,790 \"3.00\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "text 1300,160 \"Slope: 0.100000\" colour 15")) << t;
}

TEST_F(ComparisonChartTest, KappaDrawsAgreementAndEachInterval) {
  // 80 of 100 on the diagonal and even margins give an expected agreement of 0.5, so kappa = (0.8
  // - 0.5) / (1 - 0.5) = 0.6.
  RunRows(KappaReport, {{40, 10}, {10, 40}});
  const std::string t = Recorded(DrawKappaChart);
  // Observed agreement 0.8 on 500..1300; kappa 0.6 (0.443, 0.757) on -1..1.
  EXPECT_TRUE(HasCall(t, "bar 500,130-1140,170 fill 1/4")) << t;
  // The interval on -1..1: 500 + 400 x 1.443 = 1077 and 500 + 400 x 1.757 = 1202, fractions
  // dropped.
  EXPECT_TRUE(HasCall(t, "bar 1077,430-1202,470 fill 11/4")) << t;
  // Kappa itself, 500 + 400 x 1.6 = 1140 -+ 8. The marker is 10 units taller than the interval's
  // bar at top and bottom, so it stands out from it.
  EXPECT_TRUE(HasCall(t, "bar 1132,420-1148,480 fill 1/14")) << t;
  // Two categories: no weighted kappas.
  EXPECT_EQ(t.find("Linear weights"), std::string::npos) << t;
}

// Three categories at 80 x 25, compared whole: each scale's numbers take
// the row under its line, not the line's own row.
TEST_F(ComparisonChartTest, KappaOnTheTerminal) {
  const std::vector<std::string> expected = {
      "                    Agreement between two observers (kappa)                     ",
      "                                                                                ",
      "                                                                                ",
      "     Observed agreement   ▐█████████████████████████████▌             0.700     ",
      "                          ▝▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▘                       ",
      "     Expected agreement   ▐██████████████                             0.337     ",
      "                          ▝▀▀▀▀▀▀▀▀▀▀▀▀▀▀                                       ",
      "                          ⠰⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠲⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠒⠲           ",
      "                          0                   0.5                   1           ",
      "                                               ⢀                                ",
      "                                               ⢐        ░░▐█░░░                 ",
      "     Kappa                                     ⢐        ░░▐█░░░       0.548     ",
      "                                               ⢐            ▄▖                  ",
      "     Linear weights                            ⢐         ░░░█▌░░      0.608     ",
      "                                               ⢐            ▀▘                  ",
      "                                               ⢐          ░░░█▌░░               ",
      "     Quadratic weights                         ⢐          ░░░█▌░░     0.670     ",
      "                                               ⢐                                ",
      "                          ▝⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠙⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠙           ",
      "                          -1                   0                    1           ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "█████████████████████████████Press Enter to return██████████████████████████████",
  };
  // 49 of 70 on the diagonal give 0.700, the margins (26 x 26 + 25 x 23 + 19 x 21) / 70^2 = 0.337,
  // and kappa (0.700 - 0.337) / (1 - 0.337) = 0.548. The table must run before the drawing, which
  // reads the fixture's graph.
  RunRows(KappaReport, {{20, 5, 1}, {4, 15, 6}, {2, 3, 14}});
  const std::vector<std::string> rows =
      TerminalChartRows("Press Enter to return", [&](Canvas& canvas) { DrawKappaChart(graph, canvas); });
  // Stops the test on a different row count, since the loop below indexes expected by the rows
  // drawn.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r], expected[r]) << "row " << r;
}

TEST_F(ComparisonChartTest, ChartsBeforeAnyComputationShowTheirTitleOnly) {
  for (Chart chart : {DrawTrendChart, DrawKappaChart, DrawCaptureChart, DrawChiSquareProbabilityChart,
                      DrawStudentTProbabilityChart}) {
    RecordingCanvas canvas(1501, 1001);
    // A fresh GraphText, not the fixture's graph, stands for the state before any report has
    // filled the slots.
    chart(GraphText(), canvas);
    // Has to be an ASSERT: front() below is undefined on an empty list.
    ASSERT_EQ(canvas.Calls().size(), 1u) << canvas.Transcript();
    EXPECT_EQ(canvas.Calls().front().kind, CanvasCall::Kind::Text);
  }
}

TEST_F(ComparisonChartTest, TailIsShadedBeyondTheStatistic) {
  RunFields(ChiSquareProbabilityReport, {3.84L, 1});
  // x = 100 + 1300 x 3.84 / 7 = 813.1, the column that the line and the shading below share.
  const std::string t = Recorded(DrawChiSquareProbabilityChart);
  // 0 to 7 across 100..1400: the statistic's line at x = 813.
  EXPECT_TRUE(HasCall(t, "line 813,780-813,180 colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "text 750,90 \"Degrees of freedom: 1   p = 0.050044\" colour 15")) << t;
  // The transcript is only text, so the chart is drawn again on a canvas whose bars can be read as
  // coordinates.
  RecordingCanvas canvas(1501, 1001);
  DrawChiSquareProbabilityChart(graph, canvas);
  const auto bars = canvas.CallsOf(CanvasCall::Kind::Bar);
  // Without this, a chart that shaded nothing would pass the loop below.
  ASSERT_FALSE(bars.empty());
  for (const CanvasCall& bar : bars) EXPECT_GE(bar.rect.x1, 813) << DescribeCall(bar);
}

TEST_F(ComparisonChartTest, CaptureDrawsEachStratumAndThePooledEstimate) {
  // Pooled counts 100, 80 and 42 give 101 x 81 / 43 - 1 = 189.3, with limits 160 to 218.
  RunRows(CaptureReport, {{60, 50, 30}, {40, 30, 12}});
  const std::string t = Recorded(DrawCaptureChart);
  EXPECT_TRUE(HasCall(t, "text 1020,130 \"99 (84-114)\" colour 15")) << t;
  // The pooled row lies at y = 330, below the strata, and its bar below is centred on the same
  // height, 330 -+ 15.
  EXPECT_TRUE(HasCall(t, "text 100,330 \"Total\" colour 15")) << t;
  // The scale ends at the largest upper limit, the pooled 218.
  EXPECT_TRUE(HasCall(t, "bar 800,315-1000,345 fill 1/2")) << t;
}

TEST_F(ComparisonChartTest, LabelsStayWholeAtEightyByTwentyFive) {
  // Each case fills either the rows or the single fields, whichever its report takes, and leaves
  // the other empty. The tables are chosen to crowd the screen: ten levels or strata, and
  // six-digit counts whose estimate makes the longest label. In the t case 2.228 is shown as 2.23,
  // and p is one tail, 0.025006.
  const LabelCase cases[] = {
      {"trend", DrawTrendChart, TrendReport,
       {{1, 10, 90}, {2, 20, 80}, {3, 30, 70}, {4, 35, 65}, {5, 40, 60}, {6, 45, 55}, {7, 50, 50},
        {8, 55, 45}, {9, 60, 40}, {10, 65, 35}},
       {},
       {"Trend across exposure levels", "Slope: 0.057576", "Ill+ / N", "1.00", "5.00", "10.00", "Score", "0.7"}},
      {"kappa", DrawKappaChart, KappaReport,
       {{20, 5, 1}, {4, 15, 6}, {2, 3, 14}},
       {},
       {"Agreement between two observers (kappa)", "Observed agreement", "Expected agreement", "Kappa",
        "Linear weights", "Quadratic weights", "0.548", "0.608", "0.670", "-1", "0.5"}},
      {"capture", DrawCaptureChart, CaptureReport,
       {{60, 50, 30}, {40, 30, 12}, {25, 35, 10}, {60, 50, 30}, {40, 30, 12}, {25, 35, 10}, {60, 50, 30},
        {40, 30, 12}, {25, 35, 10}, {999999, 999999, 499999}},
       {},
       {"Capture-recapture, two sources", "# 10", "Total", "99 (84-114)", "1999999 (1997227-2002771)",
        "Estimated total"}},
      {"chi-square", DrawChiSquareProbabilityChart, ChiSquareProbabilityReport,
       {},
       {3.84L, 1},
       {"Chi-square probability", "3.84", "Degrees of freedom: 1   p = 0.050044"}},
      {"t", DrawStudentTProbabilityChart, StudentTProbabilityReport,
       {},
       {2.228L, 10},
       {"Student t probability", "2.23", "-4", "Degrees of freedom: 10   p = 0.025006"}},
  };
  for (const LabelCase& c : cases) ExpectLabelsWhole(c);
}

}  // namespace
