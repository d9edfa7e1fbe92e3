/*
 * Runs descriptors from samplesize_descriptors.h on fixed inputs and compares the printed report
 * and the refusal message, character for character. A table row gives a descriptor, its numeric
 * inputs in field order, the choices made, the expected report and the expected message; a refused
 * row expects an empty report. CheckReportCase runs the rows, while the last test drives ReportRun
 * itself after changing the settings that CurrentSettings() shares with the report code.
 * Whitespace in the raw strings counts: reports open with an empty line, and "Invalid data: " ends
 * in a space that an editor must not strip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "samplesize/samplesize_descriptors.h"
#include "tests/support/english_test.h"
#include "tests/support/language_file.h"
#include "tests/support/report_run.h"
#include "ui/language_strings.h"
#include "ui/settings.h"

namespace {

using SurveyReportTest = EnglishTest;

using Case = ReportCase;

}  // namespace

// The sizes can be redone by hand. With z = 1.96, 50% expected and 5% precision, 1.96² x 0.25 /
// 0.0025 = 384.16. The population correction divides by 1 + 383.16 / N, which gives 384.01 for N =
// 999999. The design effect multiplies after that, 768.03 for an effect of 2; adding 0.49 and
// rounding to the nearest whole gives 769. In the last row four bad fields give four message lines
// in field order, so checking goes on past the first bad value.
TEST_F(SurveyReportTest, PrevalenceSurveySize) {
  static const Case cases[] = {
      {SurveySizeDescriptor, {999999, 5, 50, 2}, {1}, R"(

Sample size, Prevalence survey

Population size                    :    999999
Desired precision (%)              :       5.0
Expected prevalence (%)            :      50.0
Design effect                      :       2.0
Confidence level                   :       95%

Sample size                        :       769
)", ""},
      // 160 subjects of 100 (R 4.2: 159.51): the whole population, said so
      {SurveySizeDescriptor, {100, 5, 50, 2}, {1}, R"(

Sample size, Prevalence survey

Population size                    :       100
Desired precision (%)              :       5.0
Expected prevalence (%)            :      50.0
Design effect                      :       2.0
Confidence level                   :       95%

Sample size                        :       100
More subjects than the population: survey all of it.
)", ""},
      // The design effect's range takes in both its ends, 0.05 and 20 (the
      // first printed to one decimal). The formula in R 4.2, z = 1.96:
      // 19.20 + 0.49 and 7680.26 + 0.49.
      {SurveySizeDescriptor, {999999, 5, 50, 0.05L}, {1}, R"(

Sample size, Prevalence survey

Population size                    :    999999
Desired precision (%)              :       5.0
Expected prevalence (%)            :      50.0
Design effect                      :       0.1
Confidence level                   :       95%

Sample size                        :        20
)", ""},
      {SurveySizeDescriptor, {999999, 5, 50, 20}, {1}, R"(

Sample size, Prevalence survey

Population size                    :    999999
Desired precision (%)              :       5.0
Expected prevalence (%)            :      50.0
Design effect                      :      20.0
Confidence level                   :       95%

Sample size                        :      7681
)", ""},
      {SurveySizeDescriptor, {999999, 5, 50, 0.049L}, {1}, "", R"(Invalid data: 
Design effect >0.05, <20.0)"},
      {SurveySizeDescriptor, {999999, 5, 50, 20.01L}, {1}, "", R"(Invalid data: 
Design effect >0.05, <20.0)"},
      {SurveySizeDescriptor, {0, 0, 0, 25}, {1}, "", R"(Invalid data: 
Population size >1
Desired precision (%) >0.0%, <100.0%
Expected prevalence (%) >0.0%, <100.0%
Design effect >0.05, <20.0)"},
  };
  for (const auto& c : cases) CheckReportCase(c);
}

// First row: 1.96 x 2 / sqrt(100) = 0.392, and the correction for 100 out of 1000, about 0.949,
// narrows it to 0.37, hence 9.63 to 10.37. With 20 subjects the factor stays 1.96 (0.88 either
// side) instead of a t value, which is why the note calls the interval approximate. One message
// line covers three fields, so a zero in the deviation or in the sample size gives the same text.
TEST_F(SurveyReportTest, MeanInterval) {
  static const Case cases[] = {
      {MeanIntervalDescriptor, {10, 2, 100, 1000}, {}, R"(

Confidence interval of a mean, Alpha= 5%

Mean                          :         10.000
Standard deviation            :          2.000

Sample size                   :            100
Population size               :           1000


Confidence interval (95%)     :    9.63, 10.37
)", ""},
      {MeanIntervalDescriptor, {10, 2, 20, 999999999}, {}, R"(

Confidence interval of a mean, Alpha= 5%

Mean                          :         10.000
Standard deviation            :          2.000

Sample size                   :             20
Population size               :      999999999


Confidence interval (95%)     :    9.12, 10.88
Sample smaller than 30: the interval is approximate.
)", ""},
      // a population smaller than the sample: unlimited, and that note only
      {MeanIntervalDescriptor, {10, 2, 20, 10}, {}, R"(

Confidence interval of a mean, Alpha= 5%

Mean                          :         10.000
Standard deviation            :          2.000

Sample size                   :             20
Population size               :             10


Confidence interval (95%)     :    9.12, 10.88
Population smaller than the sample: taken as unlimited.
)", ""},
      // a census of one: no sampling error (was 0 / 0)
      {MeanIntervalDescriptor, {-3.5L, 2, 1, 1}, {}, R"(

Confidence interval of a mean, Alpha= 5%

Mean                          :         -3.500
Standard deviation            :          2.000

Sample size                   :              1
Population size               :              1


Confidence interval (95%)     :   -3.50, -3.50
Sample smaller than 30: the interval is approximate.
)", ""},
      // the message names the standard deviation (was the controls' label)
      {MeanIntervalDescriptor, {10, 0, 50, 1000}, {}, "", R"(Invalid data: 
Standard deviation, Sample size, Population size <> 0)"},
      {MeanIntervalDescriptor, {10, 2, 0, 1000}, {}, "", R"(Invalid data: 
Standard deviation, Sample size, Population size <> 0)"},
  };
  for (const auto& c : cases) CheckReportCase(c);
}

// The middle rank is (n + 1) / 2 and the half-width 1.96 x sqrt(n) / 2. For 25 subjects that is 13
// and 4.9, so 8.10 to 17.90; the ranks to read are rounded outwards, to 8 and 18, so that they
// still cover the interval.
TEST_F(SurveyReportTest, MedianRanks) {
  static const Case cases[] = {
      {MedianRankDescriptor, {25}, {}, R"(

Confidence interval of the median
Alpha= 5%

Sample size                   :             25

Rank of the median            :          13.00
Confidence interval (95%)     :    8.10, 17.90
Ranks to read                 :          8, 18
)", ""},
      // 0.02 to 1.98 before clipping to the one rank there is
      {MedianRankDescriptor, {1}, {}, R"(

Confidence interval of the median
Alpha= 5%

Sample size                   :              1

Rank of the median            :           1.00
Confidence interval (95%)     :     1.00, 1.00
Ranks to read                 :           1, 1
)", ""},
      {MedianRankDescriptor, {0}, {}, "", R"(Invalid data: 
Sample size > 0)"},
  };
  for (const auto& c : cases) CheckReportCase(c);
}

// The alpha risk keeps the decimals of the two highest levels.
TEST_F(SurveyReportTest, AlphaOfTheLevelInForce) {
  // Three settings are changed together because the report takes a different part from each: the
  // risk in the title, the z value in the width, the text in the interval's label.
  CurrentSettings().AlphaRisk = 0.001L;
  CurrentSettings().ZValue = 3.29053L;
  CurrentSettings().ConfidenceText = "99.9%";
  // The same 25 subjects as in MedianRanks, so the rank stays 13.00 while the half-width grows to
  // 3.29053 x 2.5 = 8.23.
  ReportRun run(MedianRankDescriptor(), std::vector<long double>{25});
  EXPECT_EQ(run.report.Text(), R"(

Confidence interval of the median
Alpha=0.1%

Sample size                   :             25

Rank of the median            :          13.00
Confidence interval (99.9%)   :    4.77, 21.23
Ranks to read                 :          4, 22
)");
}
