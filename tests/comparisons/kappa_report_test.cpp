/*
 * Checks the report on agreement between two observers against worked examples and values from R.
 * Each test hands a square table to KappaReport through the fixture's RunRows, then looks at the
 * printed text, at numbers stored by name with more digits than the text shows, or at the message
 * and graph slot of a refused table. Rows belong to observer 2 and columns to observer 1. RunRows
 * empties the report and the message boxes before a computation but leaves the graph texts, so a
 * test that expects an empty graph slot must not first run a table that fills it.
 */
#include "comparisons/kappa_report.h"

#include <gtest/gtest.h>

#include "tests/comparisons/report_fixture.h"

namespace {

using KappaReportTest = ReportTest;

// The table under its observers' heads ("Total" in every language).
const char* const kTwoByTwo =
    "\n"
    "          Nº1 A     Nº1 B |   Total\n"
    "Nº2 A        40        10 |      50\n"
    "Nº2 B        10        40 |      50\n"
    "-----------------------------------\n"
    "Total        50        50 |     100\n";

// Observed agreement is (40 + 40) / 100 = 0.8 and expected agreement 0.5 x 0.5 + 0.5 x 0.5 = 0.5,
// so kappa is (0.8 - 0.5) / (1 - 0.5) = 0.6.
TEST_F(KappaReportTest, TwoCategories) {
  // kappa 0.60, SE 0.10 under chance agreement, Z 6.00 (worked example);
  // SE around the estimate 0.08 from R vcd::Kappa (its ASE, Fleiss, Cohen
  // and Everitt 1969), so 0.6 -+ 1.96 x 0.08.
  ASSERT_EQ(RunRows(KappaReport, {{40, 10}, {10, 40}}), ComputeOutcome::Reported);
  // The whole text is compared, so spacing, blank lines and order count too. The limits fix the
  // multiplier at 1.96: with 1.959964 the lower one would print as 0.443203. PABAK is 2 x 0.8 - 1,
  // and its limits lie unevenly around 0.6 because they come from an exact binomial interval for
  // 80 of 100, about 0.708158 to 0.873345, each end doubled less 1.
  EXPECT_EQ(report.Text(), std::string(kTwoByTwo) +
      "\n"
      "Agreement between two observers (kappa)\n"
      "\n"
      "Observed agreement       :0.800000\n"
      "Expected agreement       :0.500000\n"
      "Kappa                    :0.600000\n"
      "Standard error           :0.100000\n"
      "Z                        :    6.00\n"
      "One-sided test           :<0.000001\n"
      "\n"
      "SE around the estimate   :0.080000\n"
      "95% lower limit          :0.443200\n"
      "95% upper limit          :0.756800\n"
      "\n"
      "PABAK                    :0.600000\n"
      "95% lower limit          :0.416315\n"
      "95% upper limit          :0.746689\n"
      "Prevalence index         :0.000000\n"
      "Bias index               :0.000000\n");
  // The text rounds to six decimals; the stored number is held to a far tighter tolerance.
  EXPECT_CLOSE(Number("kappa_se_nonnull"), 0.08L, 1e-15L);
  // With two categories the only disagreement is the full one, so linear and quadratic weights
  // would give the plain kappa again, and no weighted result is stored.
  EXPECT_EQ(report.Find("linear_kappa"), nullptr);
}

// The table has 70 subjects, 49 of them on the diagonal. Linear weights count each of the 18
// subjects one category apart as half an agreement, so observed agreement becomes (49 + 9) / 70 =
// 0.828571. Quadratic weights count them as 0.75, giving (49 + 13.5) / 70 = 0.892857. The three
// subjects two categories apart count as 0 either way.
TEST_F(KappaReportTest, ThreeCategoriesAddTheWeightedKappas) {
  // R vcd::Kappa of this table: unweighted 0.547692 (ASE 0.0823868),
  // "Equal-Spacing" 0.608392 (0.0779322), "Fleiss-Cohen" 0.670330
  // (0.0822527). The SEs under chance agreement come from the formula of
  // Fleiss, Cohen and Everitt 1969 written out in R: 0.0846466 (identity),
  // 0.0939911 (linear), 0.1194082 (quadratic).
  ASSERT_EQ(RunRows(KappaReport, {{20, 5, 1}, {4, 15, 6}, {2, 3, 14}}), ComputeOutcome::Reported);
  const std::string& text = report.Text();
  // The comparison skips the table and heading but runs to the end of the text, so it also shows
  // that no PABAK block follows the quadratic weights.
  EXPECT_EQ(text.substr(text.find("Observed")),
      "Observed agreement       :0.700000\n"
      "Expected agreement       :0.336735\n"
      "Kappa                    :0.547692\n"
      "Standard error           :0.084647\n"
      "Z                        :    6.47\n"
      "One-sided test           :<0.000001\n"
      "\n"
      "SE around the estimate   :0.082387\n"
      "95% lower limit          :0.386214\n"
      "95% upper limit          :0.709171\n"
      "\n"
      "Weighted kappa, linear weights\n"
      "\n"
      "Kappa                    :0.608392\n"
      "Standard error           :0.093991\n"
      "Z                        :    6.47\n"
      "One-sided test           :<0.000001\n"
      "SE around the estimate   :0.077932\n"
      "95% lower limit          :0.455645\n"
      "95% upper limit          :0.761139\n"
      "\n"
      "Weighted kappa, quadratic weights\n"
      "\n"
      "Kappa                    :0.670330\n"
      "Standard error           :0.119408\n"
      "Z                        :    5.61\n"
      "One-sided test           :<0.000001\n"
      "SE around the estimate   :0.082253\n"
      "95% lower limit          :0.509114\n"
      "95% upper limit          :0.831545\n");
  EXPECT_CLOSE(Number("linear_kappa_se_nonnull"), 0.077932176167686L, 1e-12L);
  EXPECT_CLOSE(Number("quadratic_kappa_se_nonnull"), 0.0822526902250311L, 1e-12L);
  EXPECT_CLOSE(Number("quadratic_kappa_se"), 0.11940816358521L, 1e-12L);
}

// The prevalence- and bias-adjusted kappa of 2 x 2 tables against R 4.2
// epiR 2.0 epi.kappa(as.table(matrix(m, 2, byrow = TRUE)), method =
// "cohen"): $pabak (its limits 2 p - 1 of binom.test's), $pindex$est and
// $bindex$est. Zero cells, all subjects in one cell, large counts.
TEST_F(KappaReportTest, PrevalenceAndBiasAdjustedKappaMatchesEpiR) {
  // A table with the numbers expected of it; lower and upper are the limits of pabak.
  struct Case {
    std::vector<std::vector<long double>> rows;
    // The signs depend on the cell order. For {{80, 3}, {12, 5}} prevalence is (80 - 5) / 100 =
    // 0.75 and bias is (3 - 12) / 100 = -0.09, so swapping the observers would turn the bias to
    // 0.09.
    long double pabak, lower, upper, prevalence, bias;
  };
  // In {{0, 5}, {0, 0}} no subject is agreed on, so pabak and its lower limit are both -1, while
  // the upper limit is 2 x (1 - 0.025^(1/5)) - 1 = 0.0436.
  const Case cases[] = {
      {{{80, 3}, {12, 5}}, 0.7L, 0.52938499970209L, 0.827091228716703L, 0.75L, -0.09L},
      {{{0, 5}, {0, 0}}, -1, -1, 0.0436475002099628L, 0, 1},
      {{{0, 0}, {0, 7}}, 1, 0.180767205549993L, 1, -1, 0},
      {{{123456, 789}, {4321, 98765}}, 0.955043526839718L, 0.95380819147278L, 0.956254427469789L,
       0.108612551741733L, -0.0155368163602853L},
      {{{3, 9}, {1, 2}}, -1 / 3.0L, -0.763517793266238L, 0.232392534917692L, 0.0666666666666667L,
       0.533333333333333L},
  };
  for (const auto& c : cases) {
    // A refusal is accepted only where the first three cells add up to 0; for a refused table with
    // any other subjects the check inside fails.
    if (RunRows(KappaReport, c.rows) != ComputeOutcome::Reported) {
      // every subject in one cell: kappa 0 / 0 is refused before PABAK
      EXPECT_EQ(c.rows[0][0] + c.rows[0][1] + c.rows[1][0], 0) << c.rows[1][1];
      // The named numbers are read only after an accepted table, since Number fails the test when
      // a name is not found.
      continue;
    }
    EXPECT_CLOSE(Number("pabak"), c.pabak, 1e-13L);
    EXPECT_CLOSE(Number("pabak_lower"), c.lower, 1e-11L);
    EXPECT_CLOSE(Number("pabak_upper"), c.upper, 1e-11L);
    EXPECT_CLOSE(Number("prevalence_index"), c.prevalence, 1e-13L);
    EXPECT_CLOSE(Number("bias_index"), c.bias, 1e-13L);
  }
  // Three categories: no PABAK.
  RunRows(KappaReport, {{20, 5, 1}, {4, 15, 6}, {2, 3, 14}});
  // The report was emptied at the start of this run, so a pabak from the 2 x 2 tables above cannot
  // be found here.
  EXPECT_EQ(report.Find("pabak"), nullptr);
}

TEST_F(KappaReportTest, NegativeZHasTheUpperProbability) {
  // Less agreement than chance: kappa -0.6, Z -6; the one-sided probability
  // of a kappa as high is 1 - P/2.
  RunRows(KappaReport, {{10, 40}, {40, 10}});
  // The upper probability at Z = -6 falls short of 1 by about 1e-9, which six decimals round to
  // 1.000000.
  EXPECT_NE(report.Text().find("Z                        :   -6.00\n"
                               "One-sided test           :1.000000\n"),
            std::string::npos)
      << report.Text();
}

// With every subject on the diagonal, observed agreement is 1 under any of the weights, so kappa
// is (1 - e) / (1 - e) whatever the expected agreement e, here 1400 / 3600.
TEST_F(KappaReportTest, PerfectAgreementIsOneWithANullInterval) {
  RunRows(KappaReport, {{30, 0, 0}, {0, 20, 0}, {0, 0, 10}});
  // These are exact comparisons, without a tolerance: even a tiny rounding error in kappa or its
  // standard error would fail.
  EXPECT_EQ(Number("kappa"), 1);
  EXPECT_EQ(Number("kappa_se_nonnull"), 0);
  EXPECT_EQ(Number("linear_kappa"), 1);
  EXPECT_NE(report.Text().find("95% lower limit          :1.000000\n"
      "95% upper limit          :1.000000\n"), std::string::npos);
}

TEST_F(KappaReportTest, UndefinedKappaIsRefused) {
  // An empty table, and tables whose subjects all fall in one row and one
  // column (expected agreement 1, kappa 0 / 0).
  const std::vector<std::vector<long double>> cases[] = {
      {{0, 0}, {0, 0}},
      {{0, 0}, {0, 25}},
      {{0, 0, 0}, {0, 7, 0}, {0, 0, 0}},
  };
  for (const auto& rows : cases) {
    EXPECT_EQ(RunRows(KappaReport, rows), ComputeOutcome::DataError);
    EXPECT_EQ(Message(), "Invalid data: \nNo row, column or group may be empty");
    // The capital K and the space pick out the result line, which must not be printed for a
    // refused table.
    EXPECT_EQ(report.Text().find("Kappa "), std::string::npos) << report.Text();
    // None of these tables yields a kappa, so the slot stays empty through the whole loop.
    EXPECT_EQ(graph.Number(kKappaValueSlot), std::nullopt);
  }
}

// Expected agreement is 1 x 0 + 0 x 1 = 0, so kappa is 0 / 1 = 0, which is defined and reported.
// Only Z, which would be 0 / 0, has no value.
TEST_F(KappaReportTest, ZeroStandardErrorLeavesZUndefined) {
  // Everyone in row 1, column 2: no agreement observed or expected, kappa 0
  // and a standard error of 0.
  ASSERT_EQ(RunRows(KappaReport, {{0, 5}, {0, 0}}), ComputeOutcome::Reported);
  EXPECT_NE(report.Text().find("Standard error           :0.000000\n"
                               "Z                        :  undef.\n"
                               "One-sided test           :  undef.\n"),
            std::string::npos)
      << report.Text();
  // An undefined Z is printed as a word but not stored under its name, so a reader of the named
  // numbers gets a null pointer.
  EXPECT_EQ(report.Find("z"), nullptr);
}

// The same 2 x 2 table in two other languages: labels and decimal mark change, the digits do not.
// The longest label, the French one for the standard error around the estimate, fills the 25
// columns before the colon exactly.
TEST_F(KappaReportTest, FrenchAndSpanishReports) {
  struct Case {
    const char* file;
    const char* expected;
  } cases[] = {
      {"KESTFRA.RES",
       "\n"
       "Concordance entre 2 observateurs (kappa)\n"
       "\n"
       "Concordance observée     :0,800000\n"
       "Concordance attendue     :0,500000\n"
       "Kappa                    :0,600000\n"
       "Erreur standard          :0,100000\n"
       "Z                        :    6,00\n"
       "Test unilatéral          :<0,000001\n"
       "\n"
       "ET autour de l'estimation:0,080000\n"
       "95% limite inférieure    :0,443200\n"
       "95% limite supérieure    :0,756800\n"
       "\n"
       "PABAK                    :0,600000\n"
       "95% limite inférieure    :0,416315\n"
       "95% limite supérieure    :0,746689\n"
       "Indice de prévalence     :0,000000\n"
       "Indice de biais          :0,000000\n"},
      {"KESTSPA.RES",
       "\n"
       "Concordancia entre 2 observadores (kappa)\n"
       "\n"
       "Concordancia observada   :0,800000\n"
       "Concordancia esperada    :0,500000\n"
       "Kappa                    :0,600000\n"
       "Error estándar           :0,100000\n"
       "Z                        :    6,00\n"
       "Prueba unilateral        :<0,000001\n"
       "\n"
       "EE en torno al estimado  :0,080000\n"
       "95% límite inferior      :0,443200\n"
       "95% límite superior      :0,756800\n"
       "\n"
       "PABAK                    :0,600000\n"
       "95% límite inferior      :0,416315\n"
       "95% límite superior      :0,746689\n"
       "Índice de prevalencia    :0,000000\n"
       "Índice de sesgo          :0,000000\n"},
  };
  for (const Case& c : cases) {
    // Replaces the English strings loaded by SetUp. A fatal failure while loading ends the test
    // here, before any text is compared in the wrong language.
    ASSERT_NO_FATAL_FAILURE(UseLanguage(c.file));
    RunRows(KappaReport, {{40, 10}, {10, 40}});
    EXPECT_EQ(report.Text(), std::string(kTwoByTwo) + c.expected) << c.file;
  }
}

}  // namespace
