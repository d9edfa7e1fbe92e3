/*
 * Runs small surveys through the cluster ratio computation and compares the whole report, or the
 * whole message when the data are refused. Each row is one cluster, its numerator first and its
 * denominator second. ReportRun does the computing, and the tests read its outcome, report text
 * and message.
 */
#include <gtest/gtest.h>

#include <string>

#include "probability/survey_descriptors.h"
#include "tests/support/english_test.h"
#include "tests/support/language_file.h"
#include "tests/support/report_run.h"
#include "ui/language_strings.h"

namespace {

using ClusterRatioReportTest = EnglishTest;

}  // namespace

// References: the ratio estimate written out in R 4.2.
TEST_F(ClusterRatioReportTest, Reports) {
  struct Case {
    std::vector<std::vector<long double>> rows;
    const char* text;
  };
  // First case: 10/30 = 33.3333%. The simple variance is p(1-p)/N = 0.2222/30 = 0.007407. The
  // cluster variance is 3/2 times the summed squares of numerator - p * denominator, 4.6667, over
  // 30 squared: 0.007778. Their ratio is 1.05.
  static const Case cases[] = {
      {{{3, 10}, {5, 10}, {2, 10}}, R"(
Cluster survey, ratio estimate

Proportion                    :   33.3333
95% CI                        :    16.0478, 50.6189
N                             :        30
Clusters                      :         3

Variance, simple random sample:  0.007407
Variance, cluster sample      :  0.007778
Design effect                 :      1.05
)"},
      // clusters of unequal size, with an empty row before the last (was
      // -110% to 134%, and the row after the blank one dropped)
      {{{2, 2}, {0, 0}, {10, 100}}, R"(
Cluster survey, ratio estimate

Proportion                    :   11.7647
95% CI                        :     4.9827, 18.5467
N                             :       102
Clusters                      :         2

Variance, simple random sample:  0.001018
Variance, cluster sample      :  0.001197
Design effect                 :      1.18
)"},
      // every respondent has the characteristic: no design effect
      {{{10, 10}, {5, 5}}, R"(
Cluster survey, ratio estimate

Proportion                    :  100.0000
95% CI                        :  100.0000, 100.0000
N                             :        15
Clusters                      :         2

Variance, simple random sample:  0.000000
Variance, cluster sample      :  0.000000
Design effect                 :    undef.
)"},
  };
  for (const auto& c : cases) {
    ReportRun run(ClusterRatioDescriptor(), c.rows);
    EXPECT_EQ(run.outcome, ComputeOutcome::Reported);
    // The raw strings begin with a line break, so the report must too.
    EXPECT_EQ(run.report.Text(), c.text) << c.rows.size();
  }
}

TEST_F(ClusterRatioReportTest, RefusalsNameTheProblem) {
  struct Case {
    std::vector<std::vector<long double>> rows;
    const char* message;
  };
  // An empty row is no cluster but keeps its number, so {12, 10} in the third row is "cluster 3".
  // Only the first excess is named, not the 11 after it, while different problems are gathered in
  // one message.
  static const Case cases[] = {
      {{{3, 10}}, "Invalid data: \nClusters >1"},
      {{{0, 10}, {0, 12}}, "Invalid data: \nNumerator >0"},
      {{{3, 10}, {0, 0}, {12, 10}, {11, 10}}, "Invalid data: \nThe numerator (12) exceeds the denominator (10) (cluster 3)"},
      {{{12, 10}}, "Invalid data: \nClusters >1\nThe numerator (12) exceeds the denominator (10) (cluster 1)"},
  };
  for (const auto& c : cases) {
    ReportRun run(ClusterRatioDescriptor(), c.rows);
    EXPECT_EQ(run.outcome, ComputeOutcome::DataError);
    EXPECT_EQ(run.Message(), c.message);
    // Refused data must leave no heading or partial result behind.
    EXPECT_EQ(run.report.Text(), "");
  }
}
