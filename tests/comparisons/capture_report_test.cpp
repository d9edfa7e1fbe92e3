#include "comparisons/capture_report.h"

#include <gtest/gtest.h>

#include "tests/comparisons/report_fixture.h"

namespace {

using CaptureReportTest = ReportTest;

const char* const kHead =
    "\n"
    "Capture-recapture, two sources\n"
    "\n"
    " Str.    S1    S2  Both  Seen   Est  % Source 1  % Source 2\n";

TEST_F(CaptureReportTest, OneStratum) {
  // 61 x 51 / 31 - 1 = 99.35, estimated 99; V = 61 x 51 x 30 x 20 / (31^2
  // x 32) = 60.698, 99 -+ 1.96 sqrt(V) = 84 to 114 (worked example).
  ASSERT_EQ(RunRows(CaptureReport, {{60, 50, 30}}), ComputeOutcome::Reported);
  EXPECT_EQ(report.Text(), std::string(kHead) +
      "  # 1    60    50    30    80    99  61%  53-72  51%  44-60\n"
      "───────────────────────────────────────────────────────────\n"
      "Total    60    50    30\n"
      "\n"
      "All strata together:\n"
      "\n"
      "Chapman estimate (95% CI)\n"
      "\n"
      "Distinct subjects observed                           80\n"
      "Estimated total                           99  84-114\n"
      "Completeness of source 1                60.6% 52.5-71.7\n"
      "Completeness of source 2                50.5% 43.8-59.7\n"
      "Completeness of both sources            80.8% 70.0-95.5\n"
      "\n");
  EXPECT_EQ(Number("estimate_lower"), 84);
  EXPECT_EQ(Number("estimate_upper"), 114);
  EXPECT_CLOSE(Number("completeness_1"), 100 * 60 / 99.0L, 1e-12L);
}

TEST_F(CaptureReportTest, ThreeStrataAddTheSumAndTheCorrelation) {
  // Each figure below written out in R from the same formulas: estimates
  // 99, 97, 84 (sum 280), pooled 275 (234 to 316); the weighted
  // correlation 0.604262 and pf(t^2, 1, 1, lower.tail = FALSE) 0.586936.
  ASSERT_EQ(RunRows(CaptureReport, {{60, 50, 30}, {40, 30, 12}, {25, 35, 10}}), ComputeOutcome::Reported);
  EXPECT_EQ(report.Text(), std::string(kHead) +
      "  # 1    60    50    30    80    99  61%  53-72  51%  44-60\n"
      "  # 2    40    30    12    58    97  41%  31-62  31%  23-46\n"
      "  # 3    25    35    10    50    84  30%  22-47  42%  31-65\n"
      "───────────────────────────────────────────────────────────\n"
      "Total   125   115    52\n"
      "\n"
      "All strata together:\n"
      "\n"
      "Chapman estimate (95% CI)\n"
      "\n"
      "Distinct subjects observed                          188\n"
      "Estimated total                           275   234-316\n"
      "Completeness of source 1                45.5% 39.5-53.5\n"
      "Completeness of source 2                41.8% 36.4-49.2\n"
      "Completeness of both sources            68.4% 59.4-80.4\n"
      "\n"
      "Heterogeneity between strata\n"
      "\n"
      "Estimated total (ΣN)                                280\n"
      "\n"
      "Correlation of completeness                        0.60\n"
      "Degrees of freedom                                    1\n"
      "Probability                                    0.586936\n"
      "\n\n");
  EXPECT_CLOSE(Number("correlation"), 0.604261500370382L, 1e-12L);
  EXPECT_CLOSE(Number("correlation_p"), 0.586936458797824L, 1e-12L);
}

TEST_F(CaptureReportTest, TwoStrataGiveTheSumWithoutTheCorrelation) {
  RunRows(CaptureReport, {{60, 50, 30}, {40, 30, 12}});
  const std::string& text = report.Text();
  EXPECT_EQ(text.substr(text.find("Heterogeneity")),
            "Heterogeneity between strata\n\nEstimated total (ΣN)                                196\n\n");
}

TEST_F(CaptureReportTest, WideIntervalsStayWithinTheCountsSeen) {
  // 20, 20 and 1: N = 441/2 - 1 = 219.5, rounded to the even 220; S = 1.96
  // sqrt(441 x 361 / 12) = 225.8 > N. The lower limit of N stops at the 39
  // subjects seen, and the upper completeness limits are undefined.
  ASSERT_EQ(RunRows(CaptureReport, {{20, 20, 1}}), ComputeOutcome::Reported);
  const std::string& text = report.Text();
  EXPECT_NE(text.find("  # 1    20    20     1    39   220   9%  4-undef.   9%  4-undef.\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Estimated total                           220    39-446\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Completeness of source 1                 9.1% 4.5-undef.\n"), std::string::npos) << text;
  EXPECT_EQ(report.Find("completeness_1_upper"), nullptr);
  // 10, 10 and 1: N = 60, S = 56.0, N - S = 4.0 below the 19 seen: the
  // upper limits divide by 19, so no completeness passes 100%.
  RunRows(CaptureReport, {{10, 10, 1}});
  EXPECT_CLOSE(Number("completeness_both_upper"), 100, 1e-12L);
  EXPECT_CLOSE(Number("completeness_1_upper"), 100 * 10 / 19.0L, 1e-12L);
  EXPECT_EQ(Number("estimate_lower"), 19);
}

TEST_F(CaptureReportTest, LargeCountsDoNotWrap) {
  // 999999 x 999999 passes 32 bits; N = 1000000^2 / 500000 - 1.
  ASSERT_EQ(RunRows(CaptureReport, {{999999, 999999, 499999}}), ComputeOutcome::Reported);
  EXPECT_EQ(Number("estimate"), 1999999);
}

TEST_F(CaptureReportTest, DegenerateCorrelationsAreUndefined) {
  // Three strata found whole by both sources: each completeness is the
  // pooled one, Sxx = Syy = 0 and r is 0 / 0.
  RunRows(CaptureReport, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
  EXPECT_NE(report.Text().find("Correlation of completeness                      undef.\n"
                               "Degrees of freedom                                    1\n"
                               "Probability                                      undef.\n"),
            std::string::npos)
      << report.Text();
  EXPECT_EQ(report.Find("correlation"), nullptr);
  // Three equal strata: their deviations from the pooled completeness
  // (whose estimate is rounded once) are equal, so r = 1 and t is infinite.
  RunRows(CaptureReport, {{60, 50, 30}, {60, 50, 30}, {60, 50, 30}});
  EXPECT_NE(report.Text().find("Correlation of completeness                        1.00\n"
                               "Degrees of freedom                                    1\n"
                               "Probability                                      undef.\n"),
            std::string::npos)
      << report.Text();
  EXPECT_EQ(report.Find("correlation_p"), nullptr);
}

TEST_F(CaptureReportTest, StrataThatCannotBeEstimatedAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::vector<long double>> rows;
    const char* written;  // the last line written before the message
  } cases[] = {
      {"none found by both", {{60, 50, 0}}, "  # 1    60    50     0\n"},
      {"none found by source 1", {{0, 50, 0}}, "  # 1     0    50     0\n"},
      {"both above source 2", {{60, 50, 30}, {40, 10, 12}}, "  # 2    40    10    12\n"},
      {"both above source 1", {{10, 50, 12}}, "  # 1    10    50    12\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunRows(CaptureReport, c.rows), ComputeOutcome::DataError) << c.what;
    EXPECT_EQ(Message(), "Invalid data: found by both must be > 0 and not above either source") << c.what;
    const std::string& text = report.Text();
    EXPECT_EQ(text.substr(text.size() - std::string(c.written).size()), c.written) << c.what;
    EXPECT_EQ(graph.Number(kCapturePooledSlot), std::nullopt) << c.what;
  }
}

}  // namespace
