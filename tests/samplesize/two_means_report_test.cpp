/*
 * Checks the reports that compare two means, one finding the group sizes and the other the power
 * of given sizes. Each run is built from field values and choices, and its text or refusal message
 * is then compared whole.
 */
#include <gtest/gtest.h>

#include <string>

#include "samplesize/samplesize_analyses.h"
#include "tests/support/english_test.h"
#include "tests/support/language_file.h"
#include "tests/support/report_run.h"
#include "ui/language_strings.h"

namespace {

using TwoMeansReportTest = EnglishTest;

}  // namespace

// References as in the numeric tests (R 4.2, the formulas written out).
TEST_F(TwoMeansReportTest, SizeAndPower) {
  // Choices 2, 3 are 99% and 90%. The variances give 10² + 15² / 2 = 212.5; times (2.576 + 1.282)²
  // and divided by 5² that is about 126.5, rounded up to 127, and the ratio doubles it to 254.
  ReportRun size(TwoMeansSizeAnalysis(), {2, 100, 95, 10, 15}, {2, 3});
  EXPECT_EQ(size.report.Text(), R"(

Sample size, two means


Ratio group 2 : group 1            :       2.0
Mean in group 1                    :   100.000
Mean in group 2                    :    95.000
Standard deviation 1               :    10.000
Standard deviation 2               :    15.000
Power                              :       90%
Confidence level                   :       99%
Group 1                            :       127
Group 2                            :       254
Total #                            :       381
)");
  // Here the subjects come before the ratio. The difference of 0.5 is 2.81 standard errors; less
  // 1.96 that leaves 0.85, a power of 80.1%.
  ReportRun power(TwoMeansPowerAnalysis(), {63, 1, 10.5L, 10, 1, 1}, {1});
  EXPECT_EQ(power.report.Text(), R"(
Power, two means


Subjects in group 1                :        63
Ratio group 2 : group 1            :       1.0
Mean in group 1                    :    10.500
Mean in group 2                    :    10.000
Standard deviation 1               :     1.000
Standard deviation 2               :     1.000
Confidence level                   :       95%
Power                              :     80.1%

Group ratio 1, Power               :     80.1%
Group ratio 2, Power               :     90.0%
Group ratio 3, Power               :     93.0%
Group ratio 4, Power               :     94.4%
Group ratio 5, Power               :     95.2%
)");
}

TEST_F(TwoMeansReportTest, Refusals) {
  // Three faults at once are reported together, in field order; the valid second standard
  // deviation is not mentioned.
  ReportRun size(TwoMeansSizeAnalysis(), {0, 5, 5, 0, 1}, {1, 2});
  EXPECT_EQ(size.outcome, ComputeOutcome::DataError);
  EXPECT_EQ(size.Message(), R"(Invalid data: 
Ratio group 2 : group 1 >0.1, <10.0
Mean in group 1 <> mean in group 2
Standard deviation 1 >0)");
  ReportRun power(TwoMeansPowerAnalysis(), {1, 1, 6, 5, 1, 0}, {1});
  EXPECT_EQ(power.Message(), R"(Invalid data: 
Subjects in group 1 >1
Standard deviation 2 >0)");
  // Joined, the two texts are empty only if both refusals wrote nothing.
  EXPECT_EQ(size.report.Text() + power.report.Text(), "");
}
