/*
 * Checks the report on illness across scored exposure levels against values from R. Each row holds
 * a score, the number ill and the number not ill, and goes through the fixture's RunRows to
 * TrendReport. The tests cover a full report, the shorter one for two levels, ratios without a
 * value, refused tables and the texts left for the graph.
 */
#include "comparisons/trend_report.h"

#include <gtest/gtest.h>

#include "tests/comparisons/report_fixture.h"

namespace {

using TrendReportTest = ReportTest;

// The head of the level table, printed for accepted and refused tables alike.
const char* const kTable =
    "Trend across exposure levels\n"
    "\n"
    "Score          Ill+    Ill-|     Total\n"
    "  ------------------------------------\n";

// The risks 0.1, 0.2 and 0.3 lie exactly on a line, so the trend takes up the whole chi-square of
// 12.5 and nothing is left for the departure. Mantel's value is 12.5 x 299 / 300 = 12.4583.
TEST_F(TrendReportTest, ThreeLevelsGiveEveryTestAndTheMantelExtension) {
  // References: R 4.x prop.trend.test(c(10,20,30), c(100,100,100)) 12.5,
  // p 0.000406952; prop.test: association 12.5; (N - 1) cor(x, y)^2 on the
  // 300 subjects 12.4583, p 0.000416131; lm slope 0.1. The departure is a
  // rounding hair below 0 before it is clamped.
  ASSERT_EQ(RunRows(TrendReport, {{1, 10, 90}, {2, 20, 80}, {3, 30, 70}}), ComputeOutcome::Reported);
  // The ratio limits are symmetric on the log scale. At score 2 the risk ratio's log has a
  // standard error of sqrt(1/10 - 1/100 + 1/20 - 1/100) = 0.3606, and 2 divided and multiplied by
  // exp(1.96 x 0.3606) gives 0.99 and 4.05.
  EXPECT_EQ(report.Text(), std::string(kTable) +
      "      1.00      10      90 |       100\n"
      "      2.00      20      80 |       100\n"
      "      3.00      30      70 |       100\n"
      "  ------------------------------------\n"
      "                60     240 |       300\n"
      "\n"
      "Relative risk & Odds ratio:\n"
      "\n"
      "Score      RR  95% CI           OR  95% CI\n"
      "\n"
      "    1.00  1.00 Reference      1.00 Reference\n"
      "    2.00  2.00 [0.99,4.05]    2.25 [0.99,5.09]\n"
      "    3.00  3.00 [1.55,5.80]    3.86 [1.77,8.42]\n"
      "\n"
      "Chi²                :     12.50, p=0.001930, df: 2\n"
      "Chi² (departure)    :      0.00, p=1.000000, df: 1\n"
      "Chi² (trend)        :     12.50, p=0.000407, df: 1\n"
      "Slope               :      0.10\n"
      "\n"
      "Chi² (trend) is Armitage's test (variance over N).\n"
      "Mantel's extension (variance over N - 1):\n"
      "Chi² (Mantel)       :     12.46, p=0.000416, df: 1\n");
  // Compared exactly, so a negative rounding remainder would fail.
  EXPECT_EQ(Number("departure_chi_square"), 0);
  EXPECT_CLOSE(Number("trend_p"), 0.000406952017445L, 1e-12L);
  EXPECT_CLOSE(Number("mantel_trend_chi_square"), 12.4583333333333L, 1e-10L);
  EXPECT_CLOSE(Number("mantel_trend_p"), 0.0004161311L, 1e-10L);
  // 30 x 90 / (70 x 10), level 3 against the first level.
  EXPECT_CLOSE(Number("odds_ratio_3"), 3.857142857142857L, 1e-12L);
}

// Two points always lie on a line, so the trend would repeat the overall chi-square and the
// departure would have no degrees of freedom.
TEST_F(TrendReportTest, TwoLevelsGiveOneChiSquareOnly) {
  // R: prop.test(c(10, 20), c(100, 100), correct = FALSE) 3.921569, p 0.04767.
  ASSERT_EQ(RunRows(TrendReport, {{1, 10, 90}, {2, 20, 80}}), ComputeOutcome::Reported);
  const std::string& text = report.Text();
  // The text is taken from the first chi-square line to its end, so any further line would fail.
  EXPECT_EQ(text.substr(text.find("\nChi²")), "\nChi²                :      3.92, p=0.047670, df: 1\n");
  EXPECT_EQ(report.Find("slope"), nullptr);
}

TEST_F(TrendReportTest, RatiosThatCannotBeComputedReadUndefined) {
  // No case at the reference level: neither ratio exists at any level.
  // No case at level 2: its risk ratio is 0 without limits, and its odds
  // ratio has no limits.
  RunRows(TrendReport, {{1, 0, 50}, {2, 5, 45}});
  EXPECT_NE(report.Text().find("    1.00   undef.               undef.\n"
                               "    2.00   undef.               undef.\n"),
            std::string::npos)
      << report.Text();
  // The risk ratio is (0 / 50) / (5 / 50) = 0; limits on the log scale would need 1 / 0.
  RunRows(TrendReport, {{1, 5, 45}, {2, 0, 50}});
  EXPECT_NE(report.Text().find("    2.00  0.00  undef.          undef.\n"), std::string::npos) << report.Text();
}

TEST_F(TrendReportTest, RefusedTablesKeepTheLevelTableAndNameTheRule) {
  struct Case {
    const char* what;
    std::vector<std::vector<long double>> rows;
    const char* message;
  } cases[] = {
      {"a level with no subjects", {{1, 5, 5}, {2, 0, 0}, {3, 5, 5}}, "\nNo row, column or group may be empty"},
      {"everyone ill", {{1, 5, 0}, {2, 6, 0}, {3, 7, 0}}, "\nSome subjects must be ill and some not ill"},
      {"no one ill", {{1, 0, 5}, {2, 0, 6}}, "\nSome subjects must be ill and some not ill"},
      {"equal scores", {{2, 5, 5}, {2, 6, 4}, {2, 7, 3}}, "\nScore <>"},
      // The empty level is found first, though the scores are equal too.
      {"both", {{1, 5, 5}, {1, 0, 0}}, "\nNo row, column or group may be empty"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunRows(TrendReport, c.rows), ComputeOutcome::DataError) << c.what;
    EXPECT_EQ(Message(), std::string("Invalid data: ") + c.message) << c.what;
    // Searching backwards from position 0 can match only at the very start, so the report must
    // begin with the table head.
    EXPECT_EQ(report.Text().rfind(kTable, 0), 0u) << c.what;
    EXPECT_EQ(report.Text().find("Chi²"), std::string::npos) << c.what;
    EXPECT_EQ(graph.Number(kTrendSlopeSlot), std::nullopt) << c.what;
  }
}

// Each level takes two slots, score then proportion ill, so the third level's begin at offset 4.
TEST_F(TrendReportTest, GraphTextsHoldEachLevelAndTheFittedLine) {
  RunRows(TrendReport, {{1, 10, 90}, {2, 20, 80}, {4, 30, 70}});
  EXPECT_EQ(graph[kTrendFirstLevelSlot + 4], "4.00");
  EXPECT_EQ(graph[kTrendFirstLevelSlot + 5], "0.3000");
  // The mean score is weighted by subjects, 700 / 300. With the overall proportion, 60 / 300, it
  // gives a point that a least-squares line passes through.
  EXPECT_EQ(graph[kTrendMeanScoreSlot], "2.3333");
  EXPECT_EQ(graph[kTrendProportionSlot], "0.2000");
  EXPECT_EQ(graph[kTrendLevelCountSlot], "3");
}

}  // namespace
