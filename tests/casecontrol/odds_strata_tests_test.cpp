// The closing block of the stratified odds-ratio report against R: the
// corrected Mantel-Haenszel chi-square, the exact conditional test and
// Woolf's homogeneity test, on strata with zero cells, many sparse strata
// and large counts (data/odds_strata_tests.txt, written by
// make_odds_strata_tests.R: mantelhaen.test and epiR), to 1e-9 relative.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "casecontrol/casecontrol_descriptors.h"
#include "tests/support/language_file.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/strata_references.h"
#include "ui/settings.h"
#include "ui/text_report.h"

namespace {

const char* const kColumns[] = {
    "mh_chi_square_corrected", "mh_chi_square_corrected_p", "exact_test_one_sided", "exact_test_two_sided",
    "woolf_chi_square",        "woolf_df",                  "woolf_p",
};

class OddsStrataTestsTest : public ::testing::Test {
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

TEST_F(OddsStrataTestsTest, RecordsWhatRGivesOnEachSetOfStrata) {
  const std::vector<StrataReference> references =
      ReadStrataReferences("tests/casecontrol/data/odds_strata_tests.txt");
  ASSERT_GE(references.size(), 6u);
  for (const StrataReference& r : references) {
    ASSERT_EQ(r.values.size(), std::size(kColumns)) << r.strata;
    // The exact part (asked first) is what the exact test is built on.
    AnalysisValues values;
    values.rows = r.rows;
    ScriptedInteraction ui;
    ui.answer = cmYes;
    TextReport report;
    GraphText graph;
    ASSERT_EQ(StratifiedOddsDescriptor().compute(values, report, ui, graph), ComputeOutcome::Reported);
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
      const std::string name = kColumns[i], what = r.strata + ": " + name;
      const long double* got = report.Find(name);
      if (r.values[i] == "NA") {
        EXPECT_EQ(got, nullptr) << what;
        continue;
      }
      ASSERT_NE(got, nullptr) << what;
      const double want = std::stod(r.values[i]);
      // epiR forms Woolf's p as 1 - pchisq, good to about 1e-15 absolute
      // only; R's exact two-sided p of 1 may carry a last-bit excess.
      const double slack = name == "woolf_p" ? 1e-14 : name == "exact_test_two_sided" ? 1e-15 : 0;
      EXPECT_NEAR(static_cast<double>(*got), want, 1e-9 * std::fabs(want) + slack) << what;
    }
  }
}
