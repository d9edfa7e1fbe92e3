#include <gtest/gtest.h>

#include <string>

#include "samplesize/samplesize_descriptors.h"
#include "tests/support/english_test.h"
#include "tests/support/language_file.h"
#include "tests/support/report_run.h"
#include "ui/language_strings.h"

namespace {

using TwoMeansReportTest = EnglishTest;

}  // namespace

// References as in the numeric tests: the t test's sizes and powers (pwr's
// pwr.t2n.test with equal SDs, Welch's power by scipy's nct with unequal
// ones), then the normal approximation (R 4.2, the formulas written out).
TEST_F(TwoMeansReportTest, SizeAndPower) {
  ReportRun size(TwoMeansSizeDescriptor(), {2, 100, 95, 10, 15}, {2, 3});
  EXPECT_EQ(size.report.Text(), R"(

Sample size, two means


Ratio group 2 : group 1            :       2.0
Mean in group 1                    :   100.000
Mean in group 2                    :    95.000
Standard deviation 1               :    10.000
Standard deviation 2               :    15.000
Power                              :       90%
Confidence level                   :       99%
Group 1                            :       128
Group 2                            :       256
Total #                            :       384

Normal approximation, group 1      :       127
Normal approximation, group 2      :       254
Normal approximation, total        :       381
)");
  // Two standard deviations apart: 6 per group by the t test (R:
  // ceiling(power.t.test(delta = 2, sd = 1, power = pnorm(.842), strict =
  // TRUE)$n)), 4 by the normal approximation (was the only size printed).
  ReportRun small(TwoMeansSizeDescriptor(), {1, 0, 2, 1, 1}, {1, 2});
  EXPECT_EQ(small.report.Text(), R"(

Sample size, two means


Ratio group 2 : group 1            :       1.0
Mean in group 1                    :     0.000
Mean in group 2                    :     2.000
Standard deviation 1               :     1.000
Standard deviation 2               :     1.000
Power                              :       80%
Confidence level                   :       95%
Group 1                            :         6
Group 2                            :         6
Total #                            :        12

Normal approximation, group 1      :         4
Normal approximation, group 2      :         4
Normal approximation, total        :         8
)");
  ReportRun power(TwoMeansPowerDescriptor(), {63, 1, 10.5L, 10, 1, 1}, {1});
  EXPECT_EQ(power.report.Text(), R"(
Power, two means


Subjects in group 1                :        63
Ratio group 2 : group 1            :       1.0
Mean in group 1                    :    10.500
Mean in group 2                    :    10.000
Standard deviation 1               :     1.000
Standard deviation 2               :     1.000
Confidence level                   :       95%
Power                              :     79.5%

Group ratio 1, Power               :     79.5%
Group ratio 2, Power               :     89.7%
Group ratio 3, Power               :     92.8%
Group ratio 4, Power               :     94.3%
Group ratio 5, Power               :     95.1%

Power, normal approximation        :     80.1%
)");
  // Half a group of 2 subjects has no t test: "undef." (JSON: no power),
  // the normal approximation still; 2 + 2 have 99.3% (R: pwr.t2n.test(2, 2,
  // d = 10)$power = 0.99275).
  ReportRun tiny(TwoMeansPowerDescriptor(), {2, 0.5L, 10, 0, 1, 1}, {1});
  EXPECT_EQ(tiny.report.Text(), R"(
Power, two means


Subjects in group 1                :         2
Ratio group 2 : group 1            :       0.5
Mean in group 1                    :    10.000
Mean in group 2                    :     0.000
Standard deviation 1               :     1.000
Standard deviation 2               :     1.000
Confidence level                   :       95%
Power                              :    undef.

Group ratio 1, Power               :     99.3%
Group ratio 2, Power               :    100.0%
Group ratio 3, Power               :    100.0%
Group ratio 4, Power               :    100.0%
Group ratio 5, Power               :    100.0%

Power, normal approximation        :    100.0%
)");
}

TEST_F(TwoMeansReportTest, Refusals) {
  ReportRun size(TwoMeansSizeDescriptor(), {0, 5, 5, 0, 1}, {1, 2});
  EXPECT_EQ(size.outcome, ComputeOutcome::DataError);
  EXPECT_EQ(size.Message(), R"(Invalid data: 
Ratio group 2 : group 1 >0.1, <10.0
Mean in group 1 <> mean in group 2
Standard deviation 1 >0)");
  ReportRun power(TwoMeansPowerDescriptor(), {1, 1, 6, 5, 1, 0}, {1});
  EXPECT_EQ(power.Message(), R"(Invalid data: 
Subjects in group 1 >1
Standard deviation 2 >0)");
  EXPECT_EQ(size.report.Text() + power.report.Text(), "");
}
