// The closing block of the stratified cohort report against epiR: the
// crude and Mantel-Haenszel odds ratios, the Mantel-Haenszel risk
// difference with Greenland-Robins and Sato limits, the crude-vs-adjusted
// changes and Woolf's homogeneity test, on strata with zero cells, many
// sparse strata and large counts (data/cohort_strata.txt, written by
// make_cohort_strata.R), to 1e-9 relative.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cohort/strata_descriptor.h"
#include "tests/support/language_file.h"
#include "tests/support/report_run.h"
#include "tests/support/strata_references.h"
#include "ui/settings.h"

namespace {

// The file's columns after the strata, as the report records them.
const char* const kColumns[] = {
    "crude_odds_ratio",          "crude_odds_ratio_lower",    "crude_odds_ratio_upper",
    "mh_odds_ratio",             "mh_odds_ratio_lower",       "mh_odds_ratio_upper",
    "mh_risk_difference",        "mh_risk_difference_gr_lower", "mh_risk_difference_gr_upper",
    "mh_risk_difference_sato_lower", "mh_risk_difference_sato_upper", "risk_ratio_change_percent",
    "odds_ratio_change_percent", "woolf_chi_square",          "woolf_df",
    "woolf_p",
};

class StrataSummariesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = CurrentSettings();
    ASSERT_NO_FATAL_FAILURE(UseLanguage("KESTENG.RES"));
  }
  void TearDown() override {
    CurrentSettings() = saved_;
    SetCurrentStrings(StringList());
  }
  Settings saved_;
};

}  // namespace

TEST_F(StrataSummariesTest, RecordsWhatEpiRGivesOnEachSetOfStrata) {
  const std::vector<StrataReference> references = ReadStrataReferences("tests/cohort/data/cohort_strata.txt");
  ASSERT_GE(references.size(), 7u);
  for (const StrataReference& r : references) {
    ASSERT_EQ(r.values.size(), std::size(kColumns)) << r.strata;
    const ReportRun run(CohortStrataDescriptor(), r.rows);
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
      const std::string name = kColumns[i], what = r.strata + ": " + name;
      const long double* got = run.report.Find(name);
      if (r.values[i] == "NA") {
        EXPECT_EQ(got, nullptr) << what;
        continue;
      }
      ASSERT_NE(got, nullptr) << what;
      const double want = std::stod(r.values[i]);
      // epiR forms Woolf's p as 1 - pchisq, good to about 1e-15 absolute
      // only (the report computes the upper tail itself); a change of 0
      // is the difference of two equal ratios, each rounded.
      const double slack = name == "woolf_p" ? 1e-14 : name.ends_with("_change_percent") ? 1e-12 : 0;
      EXPECT_NEAR(static_cast<double>(*got), want, 1e-9 * std::fabs(want) + slack) << what;
    }
  }
}

// The closing block of the stratified person-time report against R: the
// Mantel-Haenszel rate difference (epiR), the chi-square (the Poisson
// model's score test) and the exact conditional test (the sum of binomials
// from dbinom), from data/rate_strata.txt (make_rate_strata.R).
TEST_F(StrataSummariesTest, RecordsWhatRGivesOnEachSetOfPersonTimeStrata) {
  static const char* const kRateColumns[] = {
      "mh_rate_difference", "mh_rate_difference_lower", "mh_rate_difference_upper", "mh_chi_square",
      "mh_chi_square_p",    "exact_test_one_sided",     "exact_test_two_sided",
  };
  const std::vector<StrataReference> references = ReadStrataReferences("tests/cohort/data/rate_strata.txt");
  ASSERT_GE(references.size(), 5u);
  for (const StrataReference& r : references) {
    ASSERT_EQ(r.values.size(), std::size(kRateColumns)) << r.strata;
    const ReportRun run(PersonTimeStrataDescriptor(), r.rows);
    for (std::size_t i = 0; i < std::size(kRateColumns); ++i) {
      const std::string name = kRateColumns[i], what = r.strata + ": " + name;
      const long double* got = run.report.Find(name);
      if (r.values[i] == "NA") {
        EXPECT_EQ(got, nullptr) << what;
        continue;
      }
      ASSERT_NE(got, nullptr) << what;
      const double want = std::stod(r.values[i]);
      // R's exact two-sided p of 1 may carry a last-bit excess.
      const double slack = name == "exact_test_two_sided" ? 1e-15 : 0;
      EXPECT_NEAR(static_cast<double>(*got), want, 1e-9 * std::fabs(want) + slack) << what;
    }
  }
}
