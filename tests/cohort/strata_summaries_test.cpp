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

#include "cohort/person_time_descriptor.h"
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

// The person-time table's rate difference with Wald limits, per unit of
// person-time, against epiR: for each row,
//   epi.2by2(matrix(c(a, c, pt1, pt0), 2), method = "cohort.time",
//            conf.level = 2 * pnorm(1.96) - 1)$massoc.detail$ARate.strata.wald / 100
// (the report's z of 1.96), with zero cells and the largest counts.
TEST_F(StrataSummariesTest, PersonTimeRateDifferenceHasTheWaldLimitsOfEpiR) {
  struct Case {
    long double a, pt1, c, pt0, value, lower, upper;
  };
  static const Case cases[] = {
      {20, 1000, 10, 1000, 0.01, -0.00073536212710126, 0.020735362127101257},
      {0, 500, 4, 800, -0.005, -0.0099000000000000025, -9.9999999999997308e-05},
      {3, 10.5, 0, 7, 0.2857142857142857, -0.037601865031904894, 0.60903043646047628},
      {99999, 9999999999, 50000, 9999999999, 4.999900000499991e-06, 4.9239897799420693e-06, 5.0758102210579136e-06},
      {5, 10, 5, 20, 0.25, -0.2400000000000003, 0.74000000000000032},
  };
  for (const Case& c : cases) {
    const ReportRun run(PersonTimeDescriptor(), {c.a, c.pt1, c.c, c.pt0});
    const std::string what = std::to_string(static_cast<double>(c.a)) + " " + std::to_string(static_cast<double>(c.c));
    const long double* scale = run.report.Find("scale");
    ASSERT_NE(scale, nullptr) << what;
    const std::pair<const char*, long double> want[] = {
        {"rate_difference_wald", c.value}, {"rate_difference_wald_lower", c.lower}, {"rate_difference_wald_upper", c.upper}};
    for (const auto& [name, value] : want) {
      const long double* got = run.report.Find(name);
      ASSERT_NE(got, nullptr) << what << " " << name;
      EXPECT_NEAR(static_cast<double>(*got / *scale), static_cast<double>(value), 1e-9 * std::fabs(static_cast<double>(value)))
          << what << " " << name;
    }
  }
  // Without unexposed person-time there is no difference to give.
  const ReportRun none(PersonTimeDescriptor(), {3, 100, 2, 0});
  EXPECT_EQ(none.report.Find("rate_difference_wald"), nullptr);
}
