#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cohort/standard_descriptors.h"
#include "cohort/standard_texts.h"
#include "tests/support/language_file.h"
#include "tests/support/scripted_interaction.h"
#include "ui/language_strings.h"
#include "ui/settings.h"
#include "ui/text_report.h"

namespace {

struct StandardRun {
  TextReport report;
  GraphText graph;
  ScriptedInteraction ui;
  ComputeOutcome outcome = ComputeOutcome::Reported;
};

void Compute(const AnalysisDescriptor& analysis, std::vector<long double> fields,
             std::vector<std::vector<long double>> rows, StandardRun& run) {
  AnalysisValues values;
  values.fields = std::move(fields);
  values.rows = std::move(rows);
  run.outcome = analysis.compute(values, run.report, run.ui, run.graph);
}

struct Expected {
  const char* name;
  double value;
};

void ExpectNumbers(const StandardRun& run, const std::vector<Expected>& expected, const char* what) {
  for (const Expected& e : expected) {
    const long double* got = run.report.Find(e.name);
    ASSERT_NE(got, nullptr) << what << ": " << e.name << " not recorded";
    EXPECT_NEAR(static_cast<double>(*got), e.value, 1e-9 * std::fabs(e.value)) << what << ": " << e.name;
  }
}

class StandardReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = CurrentSettings();
    UseLanguage("KESTENG.RES");
  }
  void TearDown() override {
    CurrentSettings() = saved_;
    SetCurrentStrings(StringList());
  }
  Settings saved_;
};

}  // namespace

// epiR 2.0.57 epi.indirectadj (tests/cohort/make_standard_reports.R): the
// expected count, the SMR, the indirectly standardised rate and the crude
// rate with its exact limits. epiR's example 2 (Dohoo, Martin and Stryhn)
// with its cases in one stratum and none in the other, rates per 100; and
// large counts per 100 000. The SMR's own limits and tests are checked in
// tests/numeric/standardised_rates_test.cpp.
TEST_F(StandardReportTest, IndirectMatchesEpiIndirectAdj) {
  struct Case {
    const char* what;
    long double per, standard;
    std::vector<std::vector<long double>> rows;
    std::vector<Expected> expected;
  };
  const Case cases[] = {
      {"Dohoo's herds",
       100,
       6,
       {{58, 550, 2.5}, {0, 450, 8.5}},
       {{"expected", 52},
        {"smr", 1.1153846153846154},
        {"indirect_rate", 6.6923076923076916},
        {"crude_rate", 5.8000000000000007},
        {"crude_rate_lower", 4.4041831680249759},
        {"crude_rate_upper", 7.497844974469456}}},
      {"large counts",
       100000,
       250,
       {{1200, 2.1e6, 60}, {3400, 1.8e6, 200}, {9100, 0.9e6, 1100}},
       {{"expected", 14760},
        {"smr", 0.92818428184281843},
        {"indirect_rate", 232.04607046070461},
        {"crude_rate", 285.41666666666669},
        {"crude_rate_lower", 280.65709821601195},
        {"crude_rate_upper", 290.23670737546843}}},
  };
  for (const Case& c : cases) {
    StandardRun run;
    Compute(IndirectStandardDescriptor(), {c.per, c.standard}, c.rows, run);
    ASSERT_EQ(run.outcome, ComputeOutcome::Reported) << c.what;
    ExpectNumbers(run, c.expected, c.what);
  }
}

// Without the standard's crude rate the SMR stands alone; without any
// expected count there is no SMR, and the box says why.
TEST_F(StandardReportTest, IndirectWithoutStandardRateOrExpectedCount) {
  StandardRun alone;
  Compute(IndirectStandardDescriptor(), {100000, 0}, {{3, 1000, 50}, {1, 2000, 20}}, alone);
  ASSERT_EQ(alone.outcome, ComputeOutcome::Reported);
  EXPECT_EQ(alone.report.Find("indirect_rate"), nullptr);
  ASSERT_NE(alone.report.Find("smr"), nullptr);
  EXPECT_NE(alone.report.Text().find(GetStr(kIndirectRateNone)), std::string::npos);

  StandardRun none;
  Compute(IndirectStandardDescriptor(), {100000, 250}, {{3, 1000, 0}, {1, 0, 20}}, none);
  EXPECT_EQ(none.outcome, ComputeOutcome::DataError);
  ASSERT_EQ(none.ui.boxes.size(), 1u);
  EXPECT_NE(none.ui.boxes[0].msg.find(GetStr(kNoExpected)), std::string::npos);
  EXPECT_EQ(none.report.Find("smr"), nullptr);
}

// epiR 2.0.57 epi.directadj, units = 1000, two groups with a zero cell
// each: the crude rates with their exact limits and the standardised rates
// with Fay and Feuer's limits.
TEST_F(StandardReportTest, DirectMatchesEpiDirectAdj) {
  StandardRun run;
  Compute(DirectStandardDescriptor(), {1000},
          {{0, 120, 2, 300, 5000}, {4, 800, 0, 700, 3000}, {9, 650, 15, 900, 2000}}, run);
  ASSERT_EQ(run.outcome, ComputeOutcome::Reported);
  ExpectNumbers(run,
                {{"crude_rate_1", 8.2802547770700627},
                 {"crude_rate_1_lower", 4.4088869369450965},
                 {"crude_rate_1_upper", 14.159487845961069},
                 {"standard_rate_1", 4.2692307692307701},
                 {"standard_rate_1_lower", 2.2657816437909735},
                 {"standard_rate_1_upper", 18.807757180211897},
                 {"crude_rate_2", 8.9473684210526301},
                 {"crude_rate_2_lower", 5.212171826109099},
                 {"crude_rate_2_upper", 14.32560358731927},
                 {"standard_rate_2", 6.666666666666667},
                 {"standard_rate_2_lower", 2.6928828228069168},
                 {"standard_rate_2_upper", 15.192752439124494},
                 {"rate_ratio", 4.2692307692307701 / 6.666666666666667},
                 {"rate_difference", 4.2692307692307701 - 6.666666666666667}},
                "two groups");
}

// One group alone: no comparison. Refused data: the box names the problem.
TEST_F(StandardReportTest, DirectOneGroupAndRefusals) {
  StandardRun one;
  Compute(DirectStandardDescriptor(), {100}, {{3, 100, 0, 0, 1}, {1, 200, 0, 0, 1}}, one);
  ASSERT_EQ(one.outcome, ComputeOutcome::Reported);
  EXPECT_NE(one.report.Find("standard_rate_1"), nullptr);
  EXPECT_EQ(one.report.Find("standard_rate_2"), nullptr);
  EXPECT_EQ(one.report.Find("rate_ratio"), nullptr);

  struct Case {
    const char* what;
    std::vector<std::vector<long double>> rows;
    int key;
  };
  const Case cases[] = {
      {"no standard population", {{3, 100, 1, 100, 0}, {1, 200, 2, 100, 0}}, kNoStandard},
      {"group 1 without time in a weighted stratum", {{3, 0, 1, 100, 5}, {1, 200, 2, 100, 5}}, kNoTimeInStratum},
      {"group 2 without time in a weighted stratum", {{3, 100, 0, 0, 5}, {1, 200, 2, 100, 5}}, kNoTimeInStratum},
  };
  for (const Case& c : cases) {
    StandardRun run;
    Compute(DirectStandardDescriptor(), {100}, c.rows, run);
    EXPECT_EQ(run.outcome, ComputeOutcome::DataError) << c.what;
    ASSERT_EQ(run.ui.boxes.size(), 1u) << c.what;
    EXPECT_NE(run.ui.boxes[0].msg.find(GetStr(c.key)), std::string::npos) << c.what;
  }
}

// A stratum of no standard population and no time counts for nothing.
TEST_F(StandardReportTest, DirectStratumOutsideTheStandard) {
  StandardRun run;
  Compute(DirectStandardDescriptor(), {100}, {{0, 0, 0, 0, 0}, {5, 100, 2, 100, 3}}, run);
  ASSERT_EQ(run.outcome, ComputeOutcome::Reported);
  ExpectNumbers(run, {{"standard_rate_1", 5}, {"standard_rate_2", 2}, {"rate_ratio", 2.5}}, "empty stratum");
}

// The SMR refuses an expected count of 0.
TEST_F(StandardReportTest, SmrRefusesNoExpectedCount) {
  StandardRun run;
  Compute(SmrDescriptor(), {4, 0}, {}, run);
  EXPECT_EQ(run.outcome, ComputeOutcome::DataError);
  ASSERT_EQ(run.ui.boxes.size(), 1u);
  EXPECT_NE(run.ui.boxes[0].msg.find(GetStr(kNoExpected)), std::string::npos);
}

// Each method the reports name stands beside a number they record, as the
// JSON lists it.
TEST_F(StandardReportTest, EveryMethodNamesARecordedNumber) {
  struct Case {
    AnalysisDescriptor analysis;
    std::vector<long double> fields;
    std::vector<std::vector<long double>> rows;
  };
  const Case cases[] = {
      {SmrDescriptor(), {12, 5.5}, {}},
      {IndirectStandardDescriptor(), {100, 6}, {{58, 550, 2.5}, {0, 450, 8.5}}},
      {DirectStandardDescriptor(), {1000}, {{0, 120, 2, 300, 5000}, {4, 800, 0, 700, 3000}}},
  };
  for (const Case& c : cases) {
    StandardRun run;
    Compute(c.analysis, c.fields, c.rows, run);
    ASSERT_EQ(run.outcome, ComputeOutcome::Reported) << c.analysis.name;
    EXPECT_FALSE(run.report.Methods().empty()) << c.analysis.name;
    for (const ReportMethod* m : run.report.Methods())
      EXPECT_NE(run.report.Find(m->value), nullptr) << c.analysis.name << ": " << m->value;
  }
}
