#include "cohort/cohort_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cohort/cohort_analyses.h"
#include "tests/support/scripted_interaction.h"
#include "ui/language_strings.h"
#include "ui/settings.h"
#include "ui/text_report.h"

namespace {

// Loads one of the program's language files for the length of a test.
void UseLanguage(const char* file) {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  StringList list;
  std::string error;
  ASSERT_TRUE(list.Load(std::string(source) + "/lang/" + file, &error)) << error;
  SetCurrentStrings(std::move(list));
}

struct CohortRun {
  TextReport report;
  GraphText graph;
  ScriptedInteraction ui;
};

// The report as the window and the runner show it: the table echo, then
// the analysis.
void Compute(const char* name, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, CohortRun& run) {
  AnalysisRegistry registry;
  AddCohortAnalyses(registry);
  const Analysis* analysis = registry.Find(name);
  ASSERT_NE(analysis, nullptr);
  const std::vector<long double> values{static_cast<long double>(a), static_cast<long double>(b),
                                        static_cast<long double>(c), static_cast<long double>(d)};
  EXPECT_EQ(analysis->compute(values, run.report, run.ui, run.graph), ComputeOutcome::Reported);
}

class CohortReportTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = CurrentSettings(); }
  void TearDown() override {
    CurrentSettings() = saved_;
    SetCurrentStrings(StringList());
  }
  Settings saved_;
};

}  // namespace

TEST_F(CohortReportTest, EnglishReportsOfTheEdgeCases) {
  UseLanguage("KESTENG.RES");
  struct Case {
    std::int32_t a, b, c, d;
    char mode;
    const char* text;
  };
  static const Case cases[] = {
      // the worked example: rates per 100, a harmful exposure
      {10, 90, 5, 95, kOrdinaryMode, R"(
    10      90     100
     5      95     100

    15     185     200


Cohort study, two-by-two table

Attack rates

Exposed                        10.00/100
Unexposed                       5.00/100

Global                          7.50/100

Statistical tests

One-sided test (Fisher):         p:0.141382
Two-sided test (Fisher):         p:0.282764
Uncorrected          X²:1.80     p:0.179495
Yates corrected      X²:1.15     p:0.282890

Point estimates and 95% confidence limits

Relative risk                    2.00     0.71, 5.64
Risk difference              5.00/100   -2.27, 12.27
Attributable fraction           50.0%    -41.1, 82.3
Pop. attributable risk        2.5/100     -1.1,  6.1
Pop. attributable fract.        33.3%    -27.4, 54.9
Odds ratio                       2.11     0.69, 6.42
)"},
      // no ill among the unexposed: no ratio, so no fractions
      {10, 90, 0, 100, kOrdinaryMode, R"(
    10      90     100
     0     100     100

    10     190     200


Cohort study, two-by-two table

Attack rates

Exposed                        10.00/100
Unexposed                       0.00/100

Global                          5.00/100

Statistical tests

One-sided test (Fisher):         p:0.000771
Two-sided test (Fisher):         p:0.001542
Uncorrected          X²:10.53    p:0.001177
Yates corrected      X²:8.53     p:0.003500

Point estimates and 95% confidence limits

Relative risk               undefined      undefined
Risk difference             10.00/100    4.12, 15.88
Attributable fraction       undefined      undefined
Pop. attributable risk        5.0/100      2.1,  7.9
Pop. attributable fract.    undefined      undefined
Odds ratio                  undefined
)"},
      // no ill among the exposed: ratio 0, no limits, a preventive fraction of 100%
      {0, 100, 10, 90, kOrdinaryMode, R"(
     0     100     100
    10      90     100

    10     190     200


Cohort study, two-by-two table

Attack rates

Exposed                         0.00/100
Unexposed                      10.00/100

Global                          5.00/100

Statistical tests

One-sided test (Fisher):         p:0.000771
Two-sided test (Fisher):         p:0.001542
Uncorrected          X²:10.53    p:0.001177
Yates corrected      X²:8.53     p:0.003500

Point estimates and 95% confidence limits

Relative risk                    0.00      undefined
Preventive fraction            100.0%      undefined
Pop. prevented fraction         50.0%      undefined
Odds ratio                       0.00      undefined
)"},
      // equal attack rates: no difference line
      {10, 90, 10, 90, kOrdinaryMode, R"(
    10      90     100
    10      90     100

    20     180     200


Cohort study, two-by-two table

Attack rates

Exposed                        10.00/100
Unexposed                      10.00/100

Global                         10.00/100

Statistical tests

One-sided test (Fisher):         p:0.592851
Two-sided test (Fisher):         p:1.000000
Uncorrected          X²:0.00     p:1.000000
Yates corrected      X²:0.06     p:0.813664

Point estimates and 95% confidence limits

Relative risk                    1.00     0.44, 2.30
Risk difference                undefined
Odds ratio                       1.00     0.40, 2.52
)"},
      // an empty exposed row: its rate, the tests and the ratio not computed
      {0, 0, 5, 95, kOrdinaryMode, R"(
     0       0       0
     5      95     100

     5      95     100


Cohort study, two-by-two table

Attack rates

Exposed                   :  undefin/100
Unexposed                       5.00/100

Global                          5.00/100

Statistical tests

One-sided test (Fisher):         p: undefined
Two-sided test (Fisher):         p: undefined
Uncorrected          X²: undefip: undefined
Yates corrected      X²: undefip: undefined

Point estimates and 95% confidence limits

Relative risk               undefined      undefined
Risk difference                undefined
Odds ratio                  undefined
)"},
      // a smallest rate of 4 per 1000: everything per 1000
      {4, 996, 40, 960, kOrdinaryMode, R"(
     4     996    1000
    40     960    1000

    44    1956    2000


Cohort study, two-by-two table

Attack rates

Exposed                        4.00/1000
Unexposed                     40.00/1000

Global                        22.00/1000

Statistical tests

One-sided test (Fisher):         p:0.000000
Two-sided test (Fisher):         p:0.000000
Uncorrected          X²:30.12    p:0.000000
Yates corrected      X²:28.47    p:0.000000

Point estimates and 95% confidence limits

Relative risk                    0.10     0.04, 0.28
Preventive fraction             90.0%     72.2, 96.4
Pop. prevented fraction         45.0%     36.1, 48.2
Odds ratio                       0.10     0.03, 0.27
)"},
      // the vaccine reading: vaccine efficacy with its lower limit first
      {4, 996, 40, 960, kVaccineMode, R"(
     4     996    1000
    40     960    1000

    44    1956    2000


Cohort study, two-by-two table

Attack rates

Exposed                        4.00/1000
Unexposed                     40.00/1000

Global                        22.00/1000

Statistical tests

One-sided test (Fisher):         p:0.000000
Two-sided test (Fisher):         p:0.000000
Uncorrected          X²:30.12    p:0.000000
Yates corrected      X²:28.47    p:0.000000

Point estimates and 95% confidence limits

Relative risk                    0.10     0.04, 0.28
Vaccine efficacy                90.0%     72.2, 96.4
Vaccine-prevented (pop.)        45.0%     36.1, 48.2
Odds ratio                       0.10     0.03, 0.27
)"},
  };
  for (const auto& c : cases) {
    CohortRun run;
    Compute(c.mode == kOrdinaryMode ? "cohort" : "cohort-vaccine", c.a, c.b, c.c, c.d, run);
    EXPECT_EQ(run.report.Text(), c.text) << c.a << " " << c.b << " / " << c.c << " " << c.d;
    EXPECT_EQ(run.report.Ends(), 1);
    EXPECT_TRUE(run.ui.boxes.empty());
  }
}
