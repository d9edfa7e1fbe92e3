// The comparisons of means, percentages, ridits, rates, variances and r x c
// tables beyond their golden reports: what they record and ask, their
// charts on the recording canvas, and their labels whole on an 80 x 25
// terminal.
//
// Reference values (also those of the golden reports):
//   means 10,4,10 / 12,4,10 / 14,4,10: R 4.2 pf(10, 2, 27, lower.tail = FALSE)
//     = 0.000562457528; Welch: 2 * pt(-t, floor(df)); Bartlett and the
//     analysis of variance against bartlett.test and anova(lm()) on data
//     sets built with the typed means and variances.
//   percentages and r x c: chisq.test(m, correct = FALSE or TRUE), its
//     $stdres (the adjusted residuals), fisher.test(m) for the exact p.
//   ridit: wilcox.test(exact = FALSE, correct = FALSE), whose p equals the
//     mean ridit's.
//   rates: chisq.test(events, p = time / sum(time)).
//   variances: pf(4, 10, 20, lower.tail = FALSE) = 0.00403954113.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "comparisons/means_chart.h"
#include "comparisons/means_report.h"
#include "comparisons/percentages_report.h"
#include "comparisons/rxc_chart.h"
#include "comparisons/rxc_report.h"
#include "comparisons/variances_chart.h"
#include "comparisons/variances_report.h"
#include "graphics/graphics.h"
#include "numeric/contingency_exact.h"
#include "platform/canvas/recording_canvas.h"
#include "platform/canvas/terminal_canvas.h"
#include "tests/comparisons/report_fixture.h"

namespace {

using GroupComparisonTest = ChartReportTest;
using Chart = ChartReportTest::Chart;

TEST_F(GroupComparisonTest, MeansRecordTheirTestsAtFullPrecision) {
  ASSERT_EQ(RunRows(MeansReport, {{10, 4, 10}, {12, 4, 10}, {14, 4, 10}}), ComputeOutcome::Reported);
  EXPECT_CLOSE(Number("between_mean_square"), 40, 1e-15);
  EXPECT_CLOSE(Number("within_mean_square"), 4, 1e-15);
  EXPECT_CLOSE(Number("p"), 0.000562457528273824, 1e-15);
  EXPECT_CLOSE(Number("bartlett_p"), 1, 1e-15);
  EXPECT_EQ(graph[MeanSlot(3)], "14.0000");
  EXPECT_EQ(graph[SdSlot(3)], "  2.00");
  // A second computation of fewer groups leaves none of the first's slots.
  RunRows(MeansReport, {{1, 4, 10}, {2, 4, 10}});
  EXPECT_EQ(graph[MeanSlot(3)], "");
}

TEST_F(GroupComparisonTest, MeansRefusalsNameTheCheckInTheErrorBox) {
  struct Case {
    std::vector<std::vector<long double>> rows;
    std::string message;
    std::size_t group_lines;  // written before the box
  };
  const Case cases[] = {
      {{{10, 4, 10}, {12, 4, 10}, {14, 4, 0}}, "Invalid data: \nSample sizes <>0", 2},
      {{{10, 4, 10}, {12, 0, 1}, {14, 4, 10}}, "Invalid data: \nSample sizes > 1", 1},
      {{{10, 0, 10}, {12, 0, 0}}, "Invalid data: \nVariances 1 & 2 <>0\nSample sizes 1 & 2 <>0", 0},
      {{{10, 0, 10}, {12, 0, 10}, {14, 0, 10}}, "Invalid data: \nVariances <>0", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunRows(MeansReport, c.rows), ComputeOutcome::DataError);
    EXPECT_EQ(Message(), c.message);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].bounds.ax, 10);
    EXPECT_EQ(ui.boxes[0].bounds.by, 20);
    std::size_t lines = 0;
    for (std::size_t at = report.Text().find(" # "); at != std::string::npos; at = report.Text().find(" # ", at + 1))
      ++lines;
    EXPECT_EQ(lines, c.group_lines) << c.message;
  }
}

TEST_F(GroupComparisonTest, ExactTestOfSmallTablesRunsOnTheRulerAndCanBeCancelled) {
  ASSERT_EQ(RunRows(RxCReport, {{20, 10, 5}, {15, 25, 4}, {10, 12, 3}}), ComputeOutcome::Reported);
  EXPECT_CLOSE(Number("exact_p"), 0.1550432399, 1e-9);  // R fisher.test
  EXPECT_CLOSE(Number("residual_1_2"), -2.4256443242, 1e-9);
  EXPECT_CLOSE(Number("cramers_v"), 0.1759093271, 1e-9);
  ASSERT_EQ(ui.ruler_titles.size(), 1u);
  EXPECT_FALSE(ui.markers.empty());
  for (int m : ui.markers) {
    EXPECT_GE(m, 1);
    EXPECT_LE(m, 49);
  }

  ui.cancel_after_steps = 1;
  ui.markers.clear();
  EXPECT_EQ(RunRows(RxCReport, {{20, 10, 5}, {15, 25, 4}, {10, 12, 3}}), ComputeOutcome::Reported);
  EXPECT_NE(report.Text().find("Exact p (Freeman-Halton)      : Computation stopped by the user.\n"),
            std::string::npos)
      << report.Text();
  EXPECT_EQ(report.Find("exact_p"), nullptr);

  // No expected count below 5: no exact test, no ruler.
  ui.ruler_titles.clear();
  RunRows(RxCReport, {{10, 40}, {20, 30}});
  EXPECT_TRUE(ui.ruler_titles.empty());
  EXPECT_EQ(graph[kSlotExactP], "");
}

// A network stopped at one of its bounds says which, in each language, and
// its Monte Carlo p takes over as past the work bound.
TEST_F(GroupComparisonTest, ExactTestPastABoundSaysWhyAndGoesToMonteCarlo) {
  using std::chrono::milliseconds;
  struct Case {
    const char* language;
    ExactLimits limits;
    const char* line;
  };
  const Case cases[] = {
      {"KESTENG.RES", {.work = 10}, "Exact p (Freeman-Halton)      :    undef. (too many tables with these totals to enumerate)\n"},
      {"KESTENG.RES", {.time = milliseconds(0)}, "Exact p (Freeman-Halton)      :    undef. (stopped at the time allowed for the enumeration)\n"},
      {"KESTENG.RES", {.bytes = 0}, "Exact p (Freeman-Halton)      :    undef. (stopped at the memory allowed for the enumeration)\n"},
      {"KESTFRA.RES", {.time = milliseconds(0)}, "p exact (Freeman-Halton)      :    indéf. (arrêtée au temps accordé à l'énumération)\n"},
      {"KESTFRA.RES", {.bytes = 0}, "p exact (Freeman-Halton)      :    indéf. (arrêtée à la mémoire accordée à l'énumération)\n"},
      {"KESTSPA.RES", {.time = milliseconds(0)}, "p exacta (Freeman-Halton)     :    indef. (detenida al agotarse el tiempo concedido a la enumeración)\n"},
      {"KESTSPA.RES", {.bytes = 0}, "p exacta (Freeman-Halton)     :    indef. (detenida al agotarse la memoria concedida a la enumeración)\n"},
  };
  const ExactLimits program = CurrentExactLimits();
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(UseLanguage(c.language));
    SetExactLimits(c.limits);
    EXPECT_EQ(RunRows(RxCReport, {{20, 10, 5}, {15, 25, 4}, {10, 12, 3}}), ComputeOutcome::Reported);
    SetExactLimits(program);
    EXPECT_NE(report.Text().find(c.line), std::string::npos) << c.line << "\n" << report.Text();
    EXPECT_EQ(report.Find("exact_p"), nullptr) << c.line;
    // R fisher.test(simulate.p.value = TRUE, B = 1e6): 0.1545 (exact 0.1550432399);
    // ours from 10 000 tables, standard error 0.0036.
    EXPECT_CLOSE(Number("monte_carlo_p"), 0.155, 0.012) << c.line;
  }
}

TEST_F(GroupComparisonTest, PercentagesRoundHalvesAwayFromZero) {
  // 12.5% of 9 is 1.125 (1); 17% of 9 is 1.53 (2); 50% of 7 is 3.5 (4)
  // and 50% of 5 is 2.5 (3): R chisq.test(matrix(c(1, 8, 2, 7, 4, 3, 3, 2), 4,
  // byrow = TRUE), correct = FALSE)$statistic.
  ASSERT_EQ(RunRows(PercentagesReport, {{12.5L, 9}, {17, 9}, {50, 7}, {50, 5}}), ComputeOutcome::Reported);
  EXPECT_CLOSE(Number("chi_square"), 5.88571428571, 1e-9);
  // 6.0% of 775 is 46.5 (47): R prop.test(c(47, 54), c(775, 775), correct = FALSE)$statistic.
  ASSERT_EQ(RunRows(PercentagesReport, {{6, 775}, {7, 775}}), ComputeOutcome::Reported);
  EXPECT_CLOSE(Number("chi_square"), 0.5189649, 1e-7);
}

TEST_F(GroupComparisonTest, MeansChartStartsFromTheLowestCurve) {
  RunRows(MeansReport, {{-50, 4, 10}, {-52, 9, 12}});
  RecordingCanvas canvas(1501, 1001);
  MeansChart(graph, canvas);
  const std::string t = canvas.Transcript();
  // -52 - 4 x 3 = -64 to -52 + 4 x 3 = -40: every segment on the axis's span.
  EXPECT_TRUE(HasCall(t, "text 100,910 \"-64.00\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "text 1400,910 \"-40.00\" colour 15")) << t;
  EXPECT_EQ(t.find("dotted"), std::string::npos) << t;
  for (const CanvasCall& line : canvas.CallsOf(CanvasCall::Kind::Line))
    for (const CanvasPoint& p : line.points) {
      EXPECT_GE(p.x, 100) << DescribeCall(line);
      EXPECT_LE(p.x, 1400) << DescribeCall(line);
      EXPECT_GE(p.y, 100) << DescribeCall(line);
      EXPECT_LE(p.y, 900) << DescribeCall(line);
    }
  // The narrower curve, group 1, reaches the top at its mean.
  EXPECT_TRUE(HasCall(t, "text 858,95 \"#1\" colour 14")) << t;
}

// A scale across 0 marks it with a dotted line and "0"; one wholly on a
// side of 0 (the test above) has no such line.
TEST_F(GroupComparisonTest, MeansChartMarksZeroWithinItsScale) {
  RunRows(MeansReport, {{-2, 4, 20}, {3, 9, 25}});
  RecordingCanvas canvas(1501, 1001);
  MeansChart(graph, canvas);
  const std::string t = canvas.Transcript();
  // -2 - 4 x 2 = -10 to 3 + 4 x 3 = 15: 0 at 100 + 1300 x 10 / 25.
  EXPECT_TRUE(HasCall(t, "line 620,900-620,100 colour 15 dotted")) << t;
  EXPECT_TRUE(HasCall(t, "text 620,910 \"0\" colour 15")) << t;
}

TEST_F(GroupComparisonTest, VariancesChartDrawsBothCurvesFromTheMiddle) {
  RunFields(VariancesReport, {4, 11, 1, 21});
  const std::string t = Recorded(VariancesChart);
  EXPECT_TRUE(HasCall(t, "line 750,900-750,100 colour 15 dotted")) << t;
  EXPECT_TRUE(HasCall(t, "text 100,80 \"Variance   4.00\" colour 4")) << t;
  EXPECT_TRUE(HasCall(t, "text 100,140 \"Variance   1.00\" colour 14")) << t;
  RecordingCanvas canvas(1501, 1001);
  VariancesChart(graph, canvas);
  EXPECT_EQ(canvas.CallsOf(CanvasCall::Kind::Line).size(), 2u + 200u);
}

TEST_F(GroupComparisonTest, RxCChartShowsTheTableAsBars) {
  RunRows(RxCReport, {{10, 40}, {20, 30}});
  const std::string t = Recorded(RxCChart);
  EXPECT_TRUE(HasCall(t, "text 750,10 \"Chi-square test, r x c table\" colour 15")) << t;
  EXPECT_TRUE(HasCall(t, "text 750,50 \"Chi² 4.76  Degrees of freedom 1  Probability 0.029096\" colour 15")) << t;
  // The front faces of the four bars, 15 units a count (40 reaches 600),
  // column 1 in colour 9 and column 2 in colour 10.
  EXPECT_TRUE(HasCall(t, "bar 294,670-581,820 fill 1/9")) << t;
  EXPECT_TRUE(HasCall(t, "bar 194,620-481,920 fill 1/9")) << t;
  EXPECT_TRUE(HasCall(t, "bar 869,220-1156,820 fill 2/10")) << t;
  EXPECT_TRUE(HasCall(t, "bar 769,470-1056,920 fill 2/10")) << t;
  // Before any computation: the title and an empty result line.
  RecordingCanvas empty(1501, 1001);
  RxCChart(GraphText(), empty);
  EXPECT_EQ(empty.CallsOf(CanvasCall::Kind::Bar).size(), 0u);
}

TEST_F(GroupComparisonTest, LabelsStayWholeAtEightyByTwentyFive) {
  const LabelCase cases[] = {
      {"means", MeansChart, MeansReport,
       {{10, 4, 10}, {12, 4, 10}, {14, 4, 10}, {16, 9, 10}, {18, 1, 10},
        {20, 4, 10}, {22, 4, 10}, {24, 4, 10}, {26, 4, 10}, {-10, 4, 10}},
       {},
       {"Comparison of means (ANOVA)", "-18.00", "34.00", "#5", "#10"}},
      {"variances", VariancesChart, VariancesReport,
       {},
       {4, 11, 1, 21},
       {"Comparison of two variances", "Variance   4.00", "Variance   1.00"}},
      {"r x c", RxCChart, RxCReport,
       {{20, 30, 25, 40, 35, 22}, {30, 20, 35, 25, 40, 30}, {25, 35, 20, 30, 22, 40},
        {40, 25, 30, 20, 35, 25}, {35, 40, 22, 35, 20, 30}, {22, 30, 40, 25, 30, 20}},
       {},
       // R chisq.test: 57.5966, p 0.000222.
       {"Chi-square test, r x c table", "Chi² 57.60  Degrees of freedom 25  Probability 0.000222"}},
      {"r x c, small cells", RxCChart, RxCReport,
       {{20, 10, 5}, {15, 25, 4}, {10, 12, 3}},
       {},
       {"Chi² 6.44  Degrees of freedom 4  Probability 0.168844", "22.2% of the cells have an expected value below 5"}},
  };
  for (const LabelCase& c : cases) ExpectLabelsWhole(c);
}

}  // namespace
