#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "casecontrol/casecontrol_descriptors.h"
#include "casecontrol/screening_report.h"
#include "tests/support/english_test.h"
#include "tests/support/scripted_interaction.h"
#include "ui/language_strings.h"
#include "ui/settings.h"
#include "ui/text_report.h"

namespace {

class ScreeningExtrasTest : public EnglishTest {};

struct Expected {
  const char* name;
  double value;
};

// The screening report of a, b, c, d (no prevalence) with an apparent
// prevalence and its number tested, at 95% with the exact deviate so that
// the limits compare with R's to 1e-9.
TextReport Screening(std::vector<long double> cells, long double apparent = 0, long double tested = 0) {
  CurrentSettings().ZValue = 1.959963984540054L;
  CurrentSettings().AlphaRisk = 0.05L;
  AnalysisValues values;
  values.fields = std::move(cells);
  values.fields.insert(values.fields.end(), {0, apparent, tested});
  TextReport report;
  ScriptedInteraction ui;
  GraphText graph;
  EXPECT_EQ(ScreeningDescriptor().compute(values, report, ui, graph), ComputeOutcome::Reported);
  return report;
}

}  // namespace

// epiR 2.0.57 epi.tests(as.table(matrix(c(a, b, c, d), 2, byrow = TRUE)),
// method = "exact")$detail: se and sp (Clopper-Pearson) and diag.or
// (Woolf); accuracy's score limits with continuity correction from R's
// prop.test(a + d, n, correct = TRUE)$conf.int (the program's other
// proportions have the same limits). In percent where the report is. The
// worked table, large counts, a table without diseased (Se undefined, DOR
// undefined), and b = 0 (Sp = 100%, DOR undefined: epiR's Inf).
TEST_F(ScreeningExtrasTest, ExactLimitsAccuracyAndOddsRatioMatchEpiTests) {
  struct Case {
    std::vector<long double> cells;
    std::vector<Expected> expected;
    std::vector<const char*> absent;
  };
  const Case cases[] = {
      {{90, 20, 10, 180},
       {{"sensitivity_exact_lower", 82.377740225997731},
        {"sensitivity_exact_upper", 95.099531077851407},
        {"specificity_exact_lower", 84.978721213224417},
        {"specificity_exact_upper", 93.784063374593396},
        {"accuracy", 90},
        {"accuracy_lower", 85.894533064862877},
        {"accuracy_upper", 93.045230653449329},
        {"diagnostic_odds_ratio", 81},
        {"diagnostic_odds_ratio_lower", 36.390116338621226},
        {"diagnostic_odds_ratio_upper", 180.29620842505369}},
       {}},
      {{2500, 300, 120, 9000},
       {{"sensitivity_exact_lower", 94.548016703384097},
        {"sensitivity_exact_upper", 96.188254939675910},
        {"specificity_exact_lower", 96.394756918842706},
        {"specificity_exact_upper", 97.123947540303823},
        {"accuracy", 96.476510067114096},
        {"accuracy_lower", 96.125884706329745},
        {"accuracy_upper", 96.796810038600856},
        {"diagnostic_odds_ratio", 625},
        {"diagnostic_odds_ratio_lower", 503.43963027176983},
        {"diagnostic_odds_ratio_upper", 775.91229714897531}},
       {}},
      {{0, 20, 0, 180},
       {{"specificity_exact_lower", 84.978721213224417},
        {"specificity_exact_upper", 93.784063374593396},
        {"accuracy_lower", 84.770333795688857},
        {"accuracy_upper", 93.633705522952082}},
       {"sensitivity_exact_lower", "diagnostic_odds_ratio"}},
      {{5, 0, 1, 40},
       {{"sensitivity_exact_lower", 35.876542100232522},
        {"sensitivity_exact_upper", 99.578925548551056},
        {"specificity_exact_lower", 91.190269712119765},
        {"specificity_exact_upper", 100},
        {"accuracy_lower", 87.030219151894694},
        {"accuracy_upper", 99.886416801399414}},
       {"diagnostic_odds_ratio"}},
  };
  for (const Case& c : cases) {
    const TextReport report = Screening(c.cells);
    const std::string what = std::to_string(static_cast<int>(c.cells[0])) + " " +
                             std::to_string(static_cast<int>(c.cells[1]));
    for (const Expected& e : c.expected) {
      const long double* got = report.Find(e.name);
      ASSERT_NE(got, nullptr) << what << ": " << e.name;
      EXPECT_NEAR(static_cast<double>(*got), e.value, 1e-9 * e.value) << what << ": " << e.name;
    }
    for (const char* name : c.absent) EXPECT_EQ(report.Find(name), nullptr) << what << ": " << name;
  }
}

// The true prevalence with this table's Se and Sp (tests/numeric/
// true_prevalence_test.cpp checks the routine against epiR's epi.prev and
// the delta method): 15% of 500 test positive, Se = Sp = 90% from 100 and
// 200 people, TP 6.25% with limits 0 (clipped) to 12.5155%; an apparent
// prevalence below 1 - Sp reads 0 to 0; a test without diseased has none.
TEST_F(ScreeningExtrasTest, TruePrevalenceFromAnApparentOne) {
  const TextReport worked = Screening({90, 20, 10, 180}, 15, 500);
  ASSERT_NE(worked.Find("true_prevalence"), nullptr);
  EXPECT_NEAR(static_cast<double>(*worked.Find("true_prevalence")), 6.25, 1e-12);
  EXPECT_EQ(*worked.Find("true_prevalence_lower"), 0);
  EXPECT_NEAR(static_cast<double>(*worked.Find("true_prevalence_upper")), 12.515485943500648, 1e-9 * 12.5);

  const TextReport below = Screening({90, 20, 10, 180}, 5, 500);
  EXPECT_EQ(*below.Find("true_prevalence"), 0);
  EXPECT_EQ(*below.Find("true_prevalence_upper"), 0);

  const TextReport none = Screening({0, 20, 0, 180}, 15, 500);
  EXPECT_EQ(none.Find("true_prevalence"), nullptr);
  EXPECT_NE(none.Text().find(GetStr(kNoTruePrevalence)), std::string::npos);

  const TextReport without = Screening({90, 20, 10, 180});
  EXPECT_EQ(without.Find("true_prevalence"), nullptr);
  EXPECT_EQ(without.Text().find(GetStr(kTruePrevalence)), std::string::npos);
}
