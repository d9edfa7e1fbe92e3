// The reports' numbers against independent references, what the reports
// ask and show while they compute, and the faults they must not have:
// stale limits from an earlier table, a failed solve printed as a limit, a
// fraction made up for a ratio that was not computed. The whole report
// texts are compared in tests/golden.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "casecontrol/case_control_report.h"
#include "casecontrol/casecontrol_descriptors.h"
#include "casecontrol/exact_limits.h"
#include "casecontrol/matched_report.h"
#include "casecontrol/screening_report.h"
#include "casecontrol/stratified_odds_report.h"
#include "numeric/exact_odds_ratio.h"
#include "tests/support/english_test.h"
#include "tests/support/language_file.h"
#include "tests/support/scripted_interaction.h"
#include "ui/language_strings.h"
#include "ui/settings.h"
#include "ui/text_report.h"

namespace {

using CaseControlReportTest = EnglishTest;

AnalysisValues Strata(const std::vector<std::vector<long double>>& rows) {
  AnalysisValues v;
  v.rows = rows;
  return v;
}

AnalysisValues Fields(const std::vector<long double>& fields) {
  AnalysisValues v;
  v.fields = fields;
  return v;
}

double Number(const TextReport& report, const char* name) {
  const long double* v = report.Find(name);
  EXPECT_NE(v, nullptr) << name << " not recorded\n" << report.Text();
  return v ? static_cast<double>(*v) : std::nan("");
}

struct Reference {
  const char* name;
  double value;
};

void ExpectNumbers(const TextReport& report, const std::vector<Reference>& refs, double relative) {
  for (const Reference& r : refs) EXPECT_NEAR(Number(report, r.name), r.value, relative * std::fabs(r.value)) << r.name;
}

}  // namespace

// References: the conditional estimate and the exact and mid-p limits
// solved to 40 digits with mpmath 1.3 on the product of the strata's
// hypergeometric polynomials (R 4.2's mantelhaen.test(exact = TRUE) agrees
// to its uniroot tolerance of 1e-4: 2.19210, 1.09392 to 4.56460); the
// chi-square, the Mantel-Haenszel ratio and the Robins-Breslow-Greenland
// limits from R 4.2 mantelhaen.test(correct = FALSE) (its interval at
// z = 1.959964, so the limits agree to 1e-5 only); Breslow-Day-Tarone from
// statsmodels 0.13 StratifiedTable.test_equal_odds(adjust = True).
TEST_F(CaseControlReportTest, StratifiedNumbersMatchReferences) {
  struct Case {
    std::vector<std::vector<long double>> strata;
    std::vector<Reference> refs;
  };
  const Case cases[] = {
      {{{10, 90, 5, 95}, {20, 80, 10, 90}},
       {{"mh_odds_ratio", 2.2},
        {"mh_chi_square", 5.6857142857},
        {"mh_chi_square_p", 0.0171035758},
        {"cmle_odds_ratio", 2.19208771},
        {"exact_lower", 1.09393970},
        {"exact_upper", 4.56477136},
        {"mid_p_lower", 1.14311610},
        {"mid_p_upper", 4.33227523},
        {"rbg_odds_ratio_lower", 1.1391453215},
        {"rbg_odds_ratio_upper", 4.2487994363},
        {"homogeneity_chi_square", 0.0081975558},
        {"homogeneity_p", 0.9278578274}}},
      // Zero cells: strata 1 and 2 have no odds ratio of their own and stay
      // in every sum.
      {{{0, 5, 3, 10}, {4, 0, 2, 7}, {6, 9, 1, 3}},
       {{"mh_odds_ratio", 2.3727413526},
        {"mh_chi_square", 1.5686064337},
        {"cmle_odds_ratio", 2.42729672},
        {"exact_lower", 0.48868400},
        {"exact_upper", 13.94594191},
        {"mid_p_lower", 0.57545631},
        {"mid_p_upper", 11.36514153},
        {"homogeneity_chi_square", 6.6521617824},
        {"homogeneity_df", 2}}},
  };
  for (const Case& c : cases) {
    TextReport report;
    GraphText graph;
    ScriptedInteraction ui;
    ui.answer = cmYes;
    ASSERT_EQ(StratifiedOddsReport(Strata(c.strata), report, ui, graph), ComputeOutcome::Reported);
    ExpectNumbers(report, c.refs, 2e-5);
    // The question, then the seven-step gauge.
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].msg, GetStr(598));
    ASSERT_EQ(ui.progress.size(), 7u);
    EXPECT_EQ(ui.progress.back(), (std::pair<std::int32_t, std::int32_t>{7, 7}));
  }
}

// A window computes again and again into the same graph texts: a summary
// without test-based limits must not show the last table's.
TEST_F(CaseControlReportTest, StratifiedLimitsNeverComeFromAnEarlierTable) {
  GraphText graph;
  ScriptedInteraction ui;
  ui.answer = cmNo;
  TextReport first, second;
  StratifiedOddsReport(Strata({{10, 90, 5, 95}, {20, 80, 10, 90}}), first, ui, graph);
  EXPECT_EQ(graph[21], "1.15");
  // No association: chi-square 0, so no test-based limits.
  StratifiedOddsReport(Strata({{5, 5, 5, 5}, {2, 4, 4, 8}}), second, ui, graph);
  EXPECT_EQ(graph[20], "1.00");
  EXPECT_EQ(graph[21], GetStr(513));
  EXPECT_EQ(graph[22], GetStr(513));
  EXPECT_NE(second.Text().find("Mantel-Haenszel Odds ratio         1.00        undef."), std::string::npos)
      << second.Text();
  EXPECT_EQ(second.Find("mh_odds_ratio_lower"), nullptr);
  // Declined: no gauge, and the exact part says so.
  EXPECT_TRUE(ui.progress.empty());
  EXPECT_NE(second.Text().find(GetStr(564)), std::string::npos);
}

// References: scipy 1.10 nchypergeom_fisher solved with brentq (xtol 1e-14)
// for the exact and mid-p limits; R 4.2 fisher.test(matrix(c(a, c, b, d),
// 2))$p.value for the two-sided test.
TEST_F(CaseControlReportTest, CaseControlNumbersMatchReferences) {
  struct Case {
    std::int32_t a, b, c, d;
    std::vector<Reference> refs;
  };
  const Case cases[] = {
      {10, 20, 5, 40,
       {{"odds_ratio", 4},
        {"odds_ratio_lower", 1.2044757},
        {"odds_ratio_upper", 13.283788},
        {"fisher_two_sided", 0.0365385119},
        {"exact_lower", 1.051666},
        {"exact_upper", 16.711202},
        {"mid_p_lower", 1.187233},
        {"mid_p_upper", 14.267945},
        // the mean of scipy 1.10 nchypergeom_fisher solved for a by brentq
        // (rtol 1e-15); R's fisher.test()$estimate, 3.92088337, is within its
        // uniroot tolerance of 1e-4. The mid-p test from epitools
        // ormidp.test.
        {"cmle_odds_ratio", 3.9208920982215516},
        {"mid_p_one_sided", 0.012212948953562175},
        {"mid_p_two_sided", 0.02442589790712435}}},
      // No exposed control: the exact lower limit is still solved; the mid-p
      // test goes on (epitools ormidp.test(3, 0, 2, 7): 1/44 and 1/22).
      {3, 0, 2, 7,
       {{"fisher_two_sided", 0.0454545455},
        {"exact_lower", 0.723271},
        {"mid_p_one_sided", 1.0 / 44},
        {"mid_p_two_sided", 1.0 / 22}}},
  };
  for (const Case& c : cases) {
    TextReport report;
    GraphText graph;
    ScriptedInteraction ui;
    ASSERT_EQ(CaseControlReport(c.a, c.b, c.c, c.d, Reading::Ordinary, report, ui, graph), ComputeOutcome::Reported);
    ExpectNumbers(report, c.refs, 1e-5);
    EXPECT_EQ(ui.progress.back(), (std::pair<std::int32_t, std::int32_t>{6, 6}));
  }
}

// A ratio that was not computed has no fraction: neither 0% (its ratio
// "replaced by 1") nor limits of 100.0, 100.0.
TEST_F(CaseControlReportTest, NoFractionOfARatioNotComputed) {
  struct Case {
    const char* what;
    std::vector<long double> counts;
    int pairs;  // 2: 1:1 pairs, 6: 1:2 sets, 4: unmatched table
    const char* fraction;  // nullptr: the report has no fraction line
  };
  const Case cases[] = {
      {"unmatched, no exposed control", {3, 0, 2, 7}, 4, "Attributable fraction          undef.         undef."},
      // C = 0: the ratio is infinite, and the 1:1 report prints no fraction.
      {"pairs, no control exposed alone", {5, 8, 0, 3}, 2, nullptr},
      {"1:2, ratio 0", {4, 0, 0, 3, 2, 1}, 6, "Preventive fraction         100.0%\n                          [undef.]"},
  };
  for (const Case& c : cases) {
    TextReport report;
    GraphText graph;
    ScriptedInteraction ui;
    if (c.pairs == 4)
      CaseControlReport(3, 0, 2, 7, Reading::Ordinary, report, ui, graph);
    else if (c.pairs == 2)
      MatchedPairsReport(Fields(c.counts), Reading::Ordinary, report, ui, graph);
    else
      Matched12Report(Fields(c.counts), Reading::Ordinary, report, ui, graph);
    if (c.fraction)
      EXPECT_NE(report.Text().find(c.fraction), std::string::npos) << c.what << "\n" << report.Text();
    else
      EXPECT_EQ(report.Text().find("fraction"), std::string::npos) << c.what << "\n" << report.Text();
    EXPECT_EQ(graph[5], GetStr(513)) << c.what;
    EXPECT_EQ(graph[6], GetStr(513)) << c.what;
  }
}

// References: R 4.2 binom.test(b, b + c)$p.value and prop.test(b, b + c)
// $conf.int turned into odds p/(1 - p), at R's z = qnorm(0.975).
TEST_F(CaseControlReportTest, MatchedPairsNumbersMatchReferences) {
  CurrentSettings().ZValue = 1.959963984540054L;
  TextReport report;
  GraphText graph;
  ScriptedInteraction ui;
  ASSERT_EQ(MatchedPairsReport(Fields({5, 20, 10, 5}), Reading::Ordinary, report, ui, graph), ComputeOutcome::Reported);
  ExpectNumbers(report,
                {{"odds_ratio", 2},
                 {"mcnemar_chi_square", 2.7},
                 {"exact_mcnemar_p", 0.0987371467},
                 {"odds_ratio_lower", 0.8916967854},
                 {"odds_ratio_upper", 4.5748872918}},
                1e-9);
}

// No discordant pair (1:1) or no unexposed case with an exposed control
// (1:2): the error box, and the report stops after its heading.
TEST_F(CaseControlReportTest, MatchedRefusals) {
  struct Case {
    std::vector<long double> counts;
    const char* message;
    BoxBounds bounds;
  };
  const Case cases[] = {
      {{5, 0, 0, 3}, "\x03Invalid data: b+c <> 0", {10, 5, 70, 13}},
      {{1, 2, 3, 0, 0, 5}, "Invalid data: d + e <> 0", {10, 5, 70, 20}},
  };
  for (const Case& c : cases) {
    TextReport report;
    GraphText graph;
    ScriptedInteraction ui;
    const ComputeOutcome outcome = c.counts.size() == 4
                                       ? MatchedPairsReport(Fields(c.counts), Reading::Ordinary, report, ui, graph)
                                       : Matched12Report(Fields(c.counts), Reading::Ordinary, report, ui, graph);
    EXPECT_EQ(outcome, ComputeOutcome::DataError);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].msg, c.message);
    EXPECT_EQ(ui.boxes[0].bounds.by, c.bounds.by);
    EXPECT_EQ(report.Text().find(GetStr(624)), std::string::npos);
  }
}

// References: R 4.2 prop.test(x, n)$conf.int (the continuity-corrected
// score interval, at z = qnorm(0.975)); the likelihood ratios and predictive
// values worked by hand from their formulas.
TEST_F(CaseControlReportTest, ScreeningNumbersMatchReferences) {
  CurrentSettings().ZValue = 1.959963984540054L;
  TextReport report;
  GraphText graph;
  ScriptedInteraction ui;
  ASSERT_EQ(ScreeningReport(Fields({90, 20, 10, 180, 2}), report, ui, graph), ComputeOutcome::Reported);
  const double z = 1.959963984540054;
  const double lr_plus_se = std::sqrt(1.0 / 90 - 1.0 / 100 + 1.0 / 20 - 1.0 / 200);
  const double lr_minus_se = std::sqrt(1.0 / 10 - 1.0 / 100 + 1.0 / 180 - 1.0 / 200);
  ExpectNumbers(report,
                {{"sensitivity", 90},
                 {"sensitivity_lower", 81.9642303727},
                 {"sensitivity_upper", 94.8369902441},
                 {"specificity_lower", 84.7703337957},
                 {"specificity_upper", 93.6337055230},
                 {"positive_predictive_value_lower", 73.0743461121},
                 {"negative_predictive_value_upper", 97.3033033174},
                 {"positive_likelihood_ratio", 9},
                 {"positive_likelihood_ratio_lower", 9 * std::exp(-z * lr_plus_se)},
                 {"positive_likelihood_ratio_upper", 9 * std::exp(z * lr_plus_se)},
                 {"negative_likelihood_ratio", 1.0 / 9},
                 {"negative_likelihood_ratio_lower", std::exp(-z * lr_minus_se) / 9},
                 {"youden_index", 0.8},
                 {"predictive_value_positive_at_prevalence", 15.517241},
                 {"predictive_value_negative_at_prevalence", 99.773756}},
                1e-6);
}

// Counts whose products pass 32 bits ((a+b) d = 165535 x 99999): the sums
// are formed in extended precision. Reference: R 4.2 mantelhaen.test(x,
// correct = FALSE) on the same strata.
TEST_F(CaseControlReportTest, LargeCountsDoNotWrap) {
  TextReport report;
  GraphText graph;
  ScriptedInteraction ui;
  ui.answer = cmNo;
  StratifiedOddsReport(Strata({{99999, 65536, 65536, 99999}, {50000, 99999, 70000, 99999}}), report, ui, graph);
  ExpectNumbers(report, {{"mh_odds_ratio", 1.31512720726}, {"mh_chi_square", 3063.19258525}}, 1e-10);
}

// A limit whose solve failed reads GetStr(513), never the solver's last
// trial point; an infinite one reads "inf.".
TEST_F(CaseControlReportTest, FailedOrInfiniteExactLimits) {
  ExactLimitsResult limits;
  limits.exact_lower = 1.5L;
  limits.exact_upper = 1e99L;
  limits.mid_p_lower = 1.25L;
  limits.mid_p_lower_err = kExactNoConvergence;
  limits.mid_p_upper = 7;
  TextReport report;
  WriteExactLimits(limits, report);
  EXPECT_EQ(report.Text(),
            "\nExact confidence limits\n\n"
            "Fisher:                        1.5000           inf.\n"
            "Mid-p:                         undef.         7.0000\n");
  EXPECT_EQ(report.Find("mid_p_lower"), nullptr);
  EXPECT_EQ(report.Find("exact_upper"), nullptr);
}

// Each window has its own title and help context, the vaccine readings
// included, and the runner name the list documents.
TEST_F(CaseControlReportTest, EachWindowHasItsOwnTitleAndHelp) {
  struct Case {
    AnalysisDescriptor descriptor;
    const char* name;
    std::uint16_t command, help;
    const char* title;
  };
  const Case cases[] = {
      {StratifiedOddsDescriptor(), "case-control-strata", 1070, 38, "Stratified case-control analysis"},
      {CaseControlDescriptor(), "case-control", 1004, 32, "Case-control study"},
      {CaseControlVaccineDescriptor(), "case-control-vaccine", 1053, 76, "Vaccine efficacy Case-control study"},
      {MatchedPairsDescriptor(), "matched-pairs", 1021, 34, "Matched pairs (1:1)"},
      {MatchedPairsVaccineDescriptor(), "matched-pairs-vaccine", 1055, 77, "Vaccine efficacy Matched pairs (1:1)"},
      {Matched12Descriptor(), "matched-1to2", 1024, 36, "Matched sets, 1 case : 2 controls"},
      {Matched12VaccineDescriptor(), "matched-1to2-vaccine", 1079, 37, "Vaccine efficacy, matched sets 1:2"},
      {VaccineScreeningDescriptor(), "vaccine-screening", 1047, 74, "Vaccine efficacy"},
      {ScreeningDescriptor(), "screening", 1025, 78, "Screening test evaluation"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.descriptor.name, c.name);
    EXPECT_EQ(c.descriptor.command, c.command) << c.name;
    EXPECT_EQ(c.descriptor.help_context, c.help) << c.name;
    EXPECT_EQ(c.descriptor.title(), c.title) << c.name;
  }
}
