/*
 * Checks the cohort analysis through its descriptors, from the four counts of a two-by-two table
 * to the three things it produces: the printed report, the texts kept for the chart, and the
 * values recorded by name. A helper runs the analysis into a fresh set of outputs, and the tests
 * compare whole reports in three languages, the choice of the rate scale, and numbers against
 * references computed elsewhere. The language has to be loaded before the analysis runs, because
 * the words and the decimal sign go into the text as it is written. The fixture undoes that global
 * choice after each test.
 */
#include "cohort/cohort_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cohort/cohort_descriptor.h"
#include "tests/support/language_file.h"
#include "tests/support/scripted_interaction.h"
#include "ui/language_strings.h"
#include "ui/settings.h"
#include "ui/text_report.h"

namespace {

// The outputs of one computation, kept together because the analysis writes to all of them. Tests
// make a new one for each table, so that neither text nor recorded values from an earlier table
// can satisfy a later check.
struct CohortRun {
  TextReport report;
  GraphText graph;
  ScriptedInteraction ui;
};

// The report as the window and the runner show it: the table echo, then
// the analysis.
void Compute(const char* name, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, CohortRun& run) {
  // The name is turned into a std::string so that its characters are compared and not two
  // pointers. Anything other than "cohort-vaccine" selects the ordinary analysis, which is why the
  // name is checked next.
  const AnalysisDescriptor analysis =
      std::string(name) == "cohort-vaccine" ? CohortVaccineDescriptor() : CohortDescriptor();
  // A misspelt name in a test would otherwise run the ordinary analysis unnoticed. ASSERT_EQ needs
  // a function returning void, hence the result parameter. It leaves only this helper, so the
  // calling test goes on with an empty run and fails on its own checks as well.
  ASSERT_EQ(analysis.name, name);
  AnalysisValues values;
  // The order is the contract with the descriptor: exposed ill, exposed not ill, unexposed ill,
  // unexposed not ill. Each count fits a long double exactly, so nothing is lost in the
  // conversion.
  values.fields = {static_cast<long double>(a), static_cast<long double>(b), static_cast<long double>(c),
                   static_cast<long double>(d)};
  // Tables with an empty row, or with no subjects at all, also count as reported: the analysis
  // prints or leaves out what it cannot compute and does not refuse the input.
  EXPECT_EQ(analysis.compute(values, run.report, run.ui, run.graph), ComputeOutcome::Reported);
}

// Keeps the tests independent of each other. The current settings and the current strings are
// global, and a test that loads the French file would otherwise hand its language on to the next
// test.
class CohortReportTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = CurrentSettings(); }
  void TearDown() override {
    // GoogleTest calls TearDown after a failed ASSERT in the test body too, so the settings are
    // put back on that path as well.
    CurrentSettings() = saved_;
    // The strings are not saved beforehand. They are replaced by an empty list, so each test has
    // to load the language it needs before it computes anything.
    SetCurrentStrings(StringList());
  }
  // A copy by value taken before the test body runs, not a reference, so changes made during the
  // test cannot reach it.
  Settings saved_;
};

}  // namespace

// Pins the full English text for tables that each take a different path: a harmful and a
// protective exposure, a zero in either ill cell, equal rates, an empty row, a larger scale, and
// the vaccine reading. Since the whole text is compared, a change in spacing, line order or
// rounding shows up here.
TEST_F(CohortReportTest, EnglishReportsOfTheEdgeCases) {
  UseLanguage("KESTENG.RES");
  struct Case {
    std::int32_t a, b, c, d;
    // Decides which descriptor is run. The mode changes the row names of the table echo and the
    // names of the two fraction lines, while the attack rates keep "Exposed" and "Unexposed" in
    // both readings.
    char mode;
    // The raw string starts right after the opening parenthesis, so its first character is the
    // line break that opens the report. The closing parenthesis stands on a line of its own
    // because the report ends with a line break too.
    const char* text;
  };
  // In the worked example the ratio is 0.10 / 0.05 = 2.00, the odds ratio 10 x 95 / (90 x 5) =
  // 2.11, and the attributable fraction 1 - 1 / 2.00 = 50.0%. The limits of that fraction follow
  // from those of the ratio: 1 - 1 / 0.709 = -41.1% and 1 - 1 / 5.642 = 82.3%. For a preventive
  // fraction the limits swap places, as 1 - ratio is smallest at the upper limit: 0.278 gives
  // 72.2% and 0.036 gives 96.4%.
  static const Case cases[] = {
      // the worked example: rates per 100, a harmful exposure
      {10, 90, 5, 95, kOrdinaryMode, R"(
              Ill  Not ill   Total
Exposed        10       90     100
Unexposed       5       95     100
Total          15      185     200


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

Score and exact limits, 95%

Risk, exposed (Wilson)      10.00/100    5.52, 17.44
Risk, exposed (exact)       10.00/100    4.90, 17.62
Risk, unexposed (Wilson)     5.00/100    2.15, 11.18
Risk, unexposed (exact)      5.00/100    1.64, 11.28
Risk diff. (Newcombe)        5.00/100   -2.63, 12.96
Risk ratio (Koopman)             2.00     0.74, 5.44
Needed to harm (Altman)         20.00
                 NNTH 8.15 to infinity to NNTB 44.09

Unconditional exact tests, two-sided
Barnard (pooled Wald)            p:0.244531
Boschloo (Fisher's p)            p:0.229247
)"},
      // no ill among the unexposed: no ratio, so no fractions
      {10, 90, 0, 100, kOrdinaryMode, R"(
              Ill  Not ill   Total
Exposed        10       90     100
Unexposed       0      100     100
Total          10      190     200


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

Relative risk                  undef.         undef.
Risk difference             10.00/100    4.12, 15.88
Attributable fraction          undef.         undef.
Pop. attributable risk        5.0/100      2.1,  7.9
Pop. attributable fract.       undef.         undef.
Odds ratio                     undef.         undef.

Score and exact limits, 95%

Risk, exposed (Wilson)      10.00/100    5.52, 17.44
Risk, exposed (exact)       10.00/100    4.90, 17.62
Risk, unexposed (Wilson)     0.00/100     0.00, 3.70
Risk, unexposed (exact)      0.00/100     0.00, 3.62
Risk diff. (Newcombe)       10.00/100    4.19, 17.44
Risk ratio (Koopman)             inf.     2.68, inf.
Needed to harm (Altman)         10.00    6.30, 24.27

Unconditional exact tests, two-sided
Barnard (pooled Wald)            p:0.001402
Boschloo (Fisher's p)            p:0.000983
)"},
      // no ill among the exposed: ratio 0, no limits, a preventive fraction of 100%
      {0, 100, 10, 90, kOrdinaryMode, R"(
              Ill  Not ill   Total
Exposed         0      100     100
Unexposed      10       90     100
Total          10      190     200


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

Relative risk                    0.00         undef.
Preventive fraction            100.0%         undef.
Pop. prevented fraction         50.0%         undef.
Odds ratio                       0.00         undef.

Score and exact limits, 95%

Risk, exposed (Wilson)       0.00/100     0.00, 3.70
Risk, exposed (exact)        0.00/100     0.00, 3.62
Risk, unexposed (Wilson)    10.00/100    5.52, 17.44
Risk, unexposed (exact)     10.00/100    4.90, 17.62
Risk diff. (Newcombe)      -10.00/100  -17.44, -4.19
Risk ratio (Koopman)             0.00     0.00, 0.37
Needed to treat (Altman)        10.00    6.30, 24.27

Unconditional exact tests, two-sided
Barnard (pooled Wald)            p:0.001402
Boschloo (Fisher's p)            p:0.000983
)"},
      // equal attack rates: no difference line, and a Yates chi-square of 0
      // (the correction stops at independence, as in R's chisq.test)
      {10, 90, 10, 90, kOrdinaryMode, R"(
              Ill  Not ill   Total
Exposed        10       90     100
Unexposed      10       90     100
Total          20      180     200


Cohort study, two-by-two table

Attack rates

Exposed                        10.00/100
Unexposed                      10.00/100

Global                         10.00/100

Statistical tests

One-sided test (Fisher):         p:0.592851
Two-sided test (Fisher):         p:1.000000
Uncorrected          X²:0.00     p:1.000000
Yates corrected      X²:0.00     p:1.000000

Point estimates and 95% confidence limits

Relative risk                    1.00     0.44, 2.30
Risk difference                   undef.
Odds ratio                       1.00     0.40, 2.52

Score and exact limits, 95%

Risk, exposed (Wilson)      10.00/100    5.52, 17.44
Risk, exposed (exact)       10.00/100    4.90, 17.62
Risk, unexposed (Wilson)    10.00/100    5.52, 17.44
Risk, unexposed (exact)     10.00/100    4.90, 17.62
Risk diff. (Newcombe)        0.00/100    -8.68, 8.68
Risk ratio (Koopman)             1.00     0.44, 2.25
Number needed (Altman)       infinity
                NNTH 12.03 to infinity to NNTB 12.03

Unconditional exact tests, two-sided
Barnard (pooled Wald)            p:1.000000
Boschloo (Fisher's p)            p:1.000000
)"},
      // an empty exposed row: its rate, the tests and the ratio not computed
      {0, 0, 5, 95, kOrdinaryMode, R"(
              Ill  Not ill   Total
Exposed         0        0       0
Unexposed       5       95     100
Total           5       95     100


Cohort study, two-by-two table

Attack rates

Exposed                           undef.
Unexposed                       5.00/100

Global                          5.00/100

Statistical tests

One-sided test (Fisher):         p: undef.
Two-sided test (Fisher):         p: undef.
Uncorrected          X²: undef.   p: undef.
Yates corrected      X²: undef.   p: undef.

Point estimates and 95% confidence limits

Relative risk                  undef.         undef.
Risk difference                   undef.
Odds ratio                     undef.         undef.

Score and exact limits, 95%

Risk, exposed (Wilson)         undef.
Risk, exposed (exact)          undef.
Risk, unexposed (Wilson)     5.00/100    2.15, 11.18
Risk, unexposed (exact)      5.00/100    1.64, 11.28
Risk diff. (Newcombe)          undef.
Risk ratio (Koopman)           undef.
Number needed (Altman)         undef.

Unconditional exact tests, two-sided
Barnard (pooled Wald)            p: undef.
Boschloo (Fisher's p)            p: undef.
)"},
      // a smallest rate of 4 per 1000: everything per 1000
      {4, 996, 40, 960, kOrdinaryMode, R"(
              Ill  Not ill   Total
Exposed         4      996    1000
Unexposed      40      960    1000
Total          44     1956    2000


Cohort study, two-by-two table

Attack rates

Exposed                        4.00/1000
Unexposed                     40.00/1000

Global                        22.00/1000

Statistical tests

One-sided test (Fisher):         p:<0.000001
Two-sided test (Fisher):         p:<0.000001
Uncorrected          X²:30.12   p:<0.000001
Yates corrected      X²:28.47   p:<0.000001

Point estimates and 95% confidence limits

Relative risk                    0.10     0.04, 0.28
Preventive fraction             90.0%     72.2, 96.4
Pop. prevented fraction         45.0%     36.1, 48.2
Odds ratio                       0.10     0.03, 0.27

Score and exact limits, 95%

Risk, exposed (Wilson)      4.00/1000    1.56, 10.24
Risk, exposed (exact)       4.00/1000    1.09, 10.21
Risk, unexposed (Wilson)   40.00/1000   29.51, 54.01
Risk, unexposed (exact)    40.00/1000   28.73, 54.07
Risk diff. (Newcombe)     -36.00/1000 -50.22, -23.80
Risk ratio (Koopman)             0.10     0.04, 0.27
Needed to treat (Altman)        27.78   20.51, 43.03

Unconditional exact tests, two-sided
Barnard (pooled Wald)            not computed: more subjects than 1000
Boschloo (Fisher's p)            not computed: more subjects than 1000
)"},
      // the vaccine reading: vaccine efficacy with its lower limit first
      {4, 996, 40, 960, kVaccineMode, R"(
                 Ill  Not ill   Total
Vaccinated         4      996    1000
Unvaccinated      40      960    1000
Total             44     1956    2000


Cohort study, two-by-two table

Attack rates

Exposed                        4.00/1000
Unexposed                     40.00/1000

Global                        22.00/1000

Statistical tests

One-sided test (Fisher):         p:<0.000001
Two-sided test (Fisher):         p:<0.000001
Uncorrected          X²:30.12   p:<0.000001
Yates corrected      X²:28.47   p:<0.000001

Point estimates and 95% confidence limits

Relative risk                    0.10     0.04, 0.28
Vaccine efficacy                90.0%     72.2, 96.4
Vaccine-prevented (pop.)        45.0%     36.1, 48.2
Odds ratio                       0.10     0.03, 0.27

Score and exact limits, 95%

Risk, exposed (Wilson)      4.00/1000    1.56, 10.24
Risk, exposed (exact)       4.00/1000    1.09, 10.21
Risk, unexposed (Wilson)   40.00/1000   29.51, 54.01
Risk, unexposed (exact)    40.00/1000   28.73, 54.07
Risk diff. (Newcombe)     -36.00/1000 -50.22, -23.80
Risk ratio (Koopman)             0.10     0.04, 0.27
Needed to treat (Altman)        27.78   20.51, 43.03

Unconditional exact tests, two-sided
Barnard (pooled Wald)            not computed: more subjects than 1000
Boschloo (Fisher's p)            not computed: more subjects than 1000
)"},
      // Groups of unequal size: the vaccine-prevented fraction in the
      // population weighs the efficacy by the share vaccinated, 200 / 300,
      // not by a half. R 4.2 with epitools 0.5: riskratio(matrix(c(70, 30,
      // 190, 10), 2, byrow = TRUE), method = "wald") gives 0.1667 (0.08493,
      // 0.3271), times 2/3: 55.56% (44.86, 61.00).
      {10, 190, 30, 70, kVaccineMode, R"(
                 Ill  Not ill   Total
Vaccinated        10      190     200
Unvaccinated      30       70     100
Total             40      260     300


Cohort study, two-by-two table

Attack rates

Exposed                         5.00/100
Unexposed                      30.00/100

Global                         13.33/100

Statistical tests

One-sided test (Fisher):         p:<0.000001
Two-sided test (Fisher):         p:<0.000001
Uncorrected          X²:36.06   p:<0.000001
Yates corrected      X²:33.93   p:<0.000001

Point estimates and 95% confidence limits

Relative risk                    0.17     0.08, 0.33
Vaccine efficacy                83.3%     67.3, 91.5
Vaccine-prevented (pop.)        55.6%     44.9, 61.0
Odds ratio                       0.12     0.06, 0.26

Score and exact limits, 95%

Risk, exposed (Wilson)       5.00/100     2.74, 8.96
Risk, exposed (exact)        5.00/100     2.42, 9.00
Risk, unexposed (Wilson)    30.00/100   21.89, 39.59
Risk, unexposed (exact)     30.00/100   21.24, 39.98
Risk diff. (Newcombe)      -25.00/100 -34.85, -15.98
Risk ratio (Koopman)             0.17     0.09, 0.32
Needed to treat (Altman)         4.00     2.90, 6.44

Unconditional exact tests, two-sided
Barnard (pooled Wald)            p:<0.000001
Boschloo (Fisher's p)            p:<0.000001
)"},
  };
  for (const auto& c : cases) {
    CohortRun run;
    // The mode is translated into the public name of the analysis, so the test goes through the
    // same descriptor as a user's choice would and not straight to the report function.
    Compute(c.mode == kOrdinaryMode ? "cohort" : "cohort-vaccine", c.a, c.b, c.c, c.d, run);
    // The four counts are printed on failure because the cases have no names. A failure does not
    // stop the loop, so a change of layout shows its effect on each table in one run.
    EXPECT_EQ(run.report.Text(), c.text) << c.a << " " << c.b << " / " << c.c << " " << c.d;
    // No case may open a message box, not even those with undefined results or with more than 1000
    // subjects. Such results are explained by a text in the report itself.
    EXPECT_TRUE(run.ui.boxes.empty());
  }
}

// Repeats the worked example, a vaccine with no cases among the vaccinated, and an empty exposed
// row in both languages. The numbers equal those of the English reports, so a difference points to
// wording, the decimal sign or column widths.
TEST_F(CohortReportTest, FrenchAndSpanishReports) {
  struct Case {
    const char* file;
    // Given as the name of the analysis and not as a mode, and handed to Compute unchanged.
    const char* analysis;
    std::int32_t a, b, c, d;
    const char* text;
  };
  // Both languages write a decimal comma, so the limits are separated by " ; " where English uses
  // ", ". The longer separator takes one more column, and the pairs still end at the same right
  // edge. The headings of the table echo are wider than the English ones, and the columns below
  // them widen to match.
  static const Case cases[] = {
      // the worked example
      {"KESTFRA.RES", "cohort", 10, 90, 5, 95, R"(
             Malades  Non malades   Total
Exposés           10           90     100
Non exposés        5           95     100
Total             15          185     200


Étude de cohorte, tableau 2 x 2

Taux d'attaque

Exposés                        10,00/100
Non exposés                     5,00/100

Global                          7,50/100

Tests statistiques

Test unilatéral (Fisher):        p:0,141382
Test bilatéral (Fisher):         p:0,282764
Non corrigé          X²:1,80     p:0,179495
Correction de Yates  X²:1,15     p:0,282890

Estimations et IC à 95% (limites de confiance)

Risque relatif                   2,00    0,71 ; 5,64
Différence de risque         5,00/100  -2,27 ; 12,27
Fraction attribuable            50,0%   -41,1 ; 82,3
Risque attribuable pop.       2,5/100    -1,1 ;  6,1
Fraction attribuable pop.       33,3%   -27,4 ; 54,9
Odds ratio                       2,11    0,69 ; 6,42

Limites score et exactes, 95%

Risque exposés (Wilson)     10,00/100   5,52 ; 17,44
Risque exposés (exact)      10,00/100   4,90 ; 17,62
Risque non exp. (Wilson)     5,00/100   2,15 ; 11,18
Risque non exp. (exact)      5,00/100   1,64 ; 11,28
Diff. risque (Newcombe)      5,00/100  -2,63 ; 12,96
Risque rel. (Koopman)            2,00    0,74 ; 5,44
Nb pour nuire (Altman)          20,00
                     NNN 8,15 à l'infini à NNT 44,09

Tests exacts inconditionnels, bilatéraux
Barnard (Wald, variance commune) p:0,244531
Boschloo (p de Fisher)           p:0,229247
)"},
      // a vaccine that protected everyone
      {"KESTFRA.RES", "cohort-vaccine", 0, 100, 10, 90, R"(
              Malades  Non malades   Total
Vaccinés            0          100     100
Non vaccinés       10           90     100
Total              10          190     200


Étude de cohorte, tableau 2 x 2

Taux d'attaque

Exposés                         0,00/100
Non exposés                    10,00/100

Global                          5,00/100

Tests statistiques

Test unilatéral (Fisher):        p:0,000771
Test bilatéral (Fisher):         p:0,001542
Non corrigé          X²:10,53    p:0,001177
Correction de Yates  X²:8,53     p:0,003500

Estimations et IC à 95% (limites de confiance)

Risque relatif                   0,00         indéf.
Efficacité vaccinale           100,0%         indéf.
Fraction évitée (pop.)          50,0%         indéf.
Odds ratio                       0,00         indéf.

Limites score et exactes, 95%

Risque exposés (Wilson)      0,00/100    0,00 ; 3,70
Risque exposés (exact)       0,00/100    0,00 ; 3,62
Risque non exp. (Wilson)    10,00/100   5,52 ; 17,44
Risque non exp. (exact)     10,00/100   4,90 ; 17,62
Diff. risque (Newcombe)    -10,00/100 -17,44 ; -4,19
Risque rel. (Koopman)            0,00    0,00 ; 0,37
Nb à traiter (Altman)           10,00   6,30 ; 24,27

Tests exacts inconditionnels, bilatéraux
Barnard (Wald, variance commune) p:0,001402
Boschloo (p de Fisher)           p:0,000983
)"},
      // the worked example
      {"KESTSPA.RES", "cohort", 10, 90, 5, 95, R"(
              Enfermos  No enfermos   Total
Expuestos           10           90     100
No expuestos         5           95     100
Total               15          185     200


Estudio de cohorte, tabla 2 x 2

Tasas de ataque

Expuestos                      10,00/100
No expuestos                    5,00/100

Global                          7,50/100

Pruebas estadísticas

Prueba unilateral (Fisher):      p:0,141382
Prueba bilateral (Fisher):       p:0,282764
Sin corregir         X²:1,80     p:0,179495
Corrección de Yates  X²:1,15     p:0,282890

Estimaciones e IC al 95% (límites de confianza)

Riesgo relativo                  2,00    0,71 ; 5,64
Diferencia de riesgo         5,00/100  -2,27 ; 12,27
Fracción atribuible             50,0%   -41,1 ; 82,3
Riesgo atribuible pobl.       2,5/100    -1,1 ;  6,1
Fracción atribuible pobl.       33,3%   -27,4 ; 54,9
Odds ratio                       2,11    0,69 ; 6,42

Límites score y exactos, 95%

Riesgo expuest. (Wilson)    10,00/100   5,52 ; 17,44
Riesgo expuest. (exacto)    10,00/100   4,90 ; 17,62
Riesgo no exp. (Wilson)      5,00/100   2,15 ; 11,18
Riesgo no exp. (exacto)      5,00/100   1,64 ; 11,28
Dif. riesgo (Newcombe)       5,00/100  -2,63 ; 12,96
Riesgo rel. (Koopman)            2,00    0,74 ; 5,44
Núm. para dañar (Altman)        20,00
                     NND 8,15 a infinito a NNT 44,09

Pruebas exactas incondicionales, bilaterales
Barnard (Wald, varianza común)   p:0,244531
Boschloo (p de Fisher)           p:0,229247
)"},
      // a vaccine that protected everyone
      {"KESTSPA.RES", "cohort-vaccine", 0, 100, 10, 90, R"(
              Enfermos  No enfermos   Total
Vacunados            0          100     100
No vacunados        10           90     100
Total               10          190     200


Estudio de cohorte, tabla 2 x 2

Tasas de ataque

Expuestos                       0,00/100
No expuestos                   10,00/100

Global                          5,00/100

Pruebas estadísticas

Prueba unilateral (Fisher):      p:0,000771
Prueba bilateral (Fisher):       p:0,001542
Sin corregir         X²:10,53    p:0,001177
Corrección de Yates  X²:8,53     p:0,003500

Estimaciones e IC al 95% (límites de confianza)

Riesgo relativo                  0,00         indef.
Eficacia vacunal               100,0%         indef.
Fracción evitada pobl.          50,0%         indef.
Odds ratio                       0,00         indef.

Límites score y exactos, 95%

Riesgo expuest. (Wilson)     0,00/100    0,00 ; 3,70
Riesgo expuest. (exacto)     0,00/100    0,00 ; 3,62
Riesgo no exp. (Wilson)     10,00/100   5,52 ; 17,44
Riesgo no exp. (exacto)     10,00/100   4,90 ; 17,62
Dif. riesgo (Newcombe)     -10,00/100 -17,44 ; -4,19
Riesgo rel. (Koopman)            0,00    0,00 ; 0,37
Núm. a tratar (Altman)          10,00   6,30 ; 24,27

Pruebas exactas incondicionales, bilaterales
Barnard (Wald, varianza común)   p:0,001402
Boschloo (p de Fisher)           p:0,000983
)"},
      // an empty exposed row: the texts in place of values are cut by
      // characters, not bytes, in the narrow columns
      {"KESTFRA.RES", "cohort", 0, 0, 5, 95, R"(
             Malades  Non malades   Total
Exposés            0            0       0
Non exposés        5           95     100
Total              5           95     100


Étude de cohorte, tableau 2 x 2

Taux d'attaque

Exposés                           indéf.
Non exposés                     5,00/100

Global                          5,00/100

Tests statistiques

Test unilatéral (Fisher):        p: indéf.
Test bilatéral (Fisher):         p: indéf.
Non corrigé          X²: indéf.   p: indéf.
Correction de Yates  X²: indéf.   p: indéf.

Estimations et IC à 95% (limites de confiance)

Risque relatif                 indéf.         indéf.
Différence de risque              indéf.
Odds ratio                     indéf.         indéf.

Limites score et exactes, 95%

Risque exposés (Wilson)        indéf.
Risque exposés (exact)         indéf.
Risque non exp. (Wilson)     5,00/100   2,15 ; 11,18
Risque non exp. (exact)      5,00/100   1,64 ; 11,28
Diff. risque (Newcombe)        indéf.
Risque rel. (Koopman)          indéf.
Nb nécessaire (Altman)         indéf.

Tests exacts inconditionnels, bilatéraux
Barnard (Wald, variance commune) p: indéf.
Boschloo (p de Fisher)           p: indéf.
)"},
      {"KESTSPA.RES", "cohort", 0, 0, 5, 95, R"(
              Enfermos  No enfermos   Total
Expuestos            0            0       0
No expuestos         5           95     100
Total                5           95     100


Estudio de cohorte, tabla 2 x 2

Tasas de ataque

Expuestos                         indef.
No expuestos                    5,00/100

Global                          5,00/100

Pruebas estadísticas

Prueba unilateral (Fisher):      p: indef.
Prueba bilateral (Fisher):       p: indef.
Sin corregir         X²: indef.   p: indef.
Corrección de Yates  X²: indef.   p: indef.

Estimaciones e IC al 95% (límites de confianza)

Riesgo relativo                indef.         indef.
Diferencia de riesgo              indef.
Odds ratio                     indef.         indef.

Límites score y exactos, 95%

Riesgo expuest. (Wilson)       indef.
Riesgo expuest. (exacto)       indef.
Riesgo no exp. (Wilson)      5,00/100   2,15 ; 11,18
Riesgo no exp. (exacto)      5,00/100   1,64 ; 11,28
Dif. riesgo (Newcombe)         indef.
Riesgo rel. (Koopman)          indef.
Núm. necesario (Altman)        indef.

Pruebas exactas incondicionales, bilaterales
Barnard (Wald, varianza común)   p: indef.
Boschloo (p de Fisher)           p: indef.
)"},
  };
  for (const auto& c : cases) {
    // Loaded anew for each case because the language changes within the list. Doing it after
    // Compute would leave the report in the language of the case before.
    UseLanguage(c.file);
    CohortRun run;
    Compute(c.analysis, c.a, c.b, c.c, c.d, run);
    EXPECT_EQ(run.report.Text(), c.text) << c.file << ": " << c.a << " " << c.b << " / " << c.c << " " << c.d;
  }
}

// The scale is the "per 100" or "per 1000" that the rates are printed with. It is read from the
// graph texts, where the chart finds it too, so no report text has to be searched.
TEST_F(CohortReportTest, ScaleFollowsTheSmallestAttackRate) {
  UseLanguage("KESTENG.RES");
  struct Case {
    std::int32_t a, b, c, d;
    const char* scale;
  };
  // The expected scales fit ten raised to the number of digits of 1/m written as a whole number,
  // with 100 as the least. 250 has three digits and gives 1000, 10000 has five and gives 100000,
  // and 4 would give 10 and is raised to 100. This explains the fourth case: 99.6 is below 100 but
  // is written with three digits. The last two cases have no 1/m for one of their rows, and the
  // scale is still 100.
  static const Case cases[] = {
      {10, 90, 5, 95, "100"},       // 1/m = 20
      {1, 3, 1, 3, "100"},          // 1/m = 4: at least 100
      {4, 996, 40, 960, "1000"},    // 1/m = 250
      {5, 493, 50, 450, "1000"},    // 1/m = 99.6, written "100"
      {1, 9999, 1, 99, "100000"},   // 1/m = 10000
      {0, 10, 5, 5, "100"},         // a rate of 0
      {0, 0, 5, 5, "100"},          // an empty row
  };
  for (const auto& c : cases) {
    CohortRun run;
    Compute("cohort", c.a, c.b, c.c, c.d, run);
    // Slot 10 holds the scale as text without the slash, which is why the expected values are
    // strings.
    EXPECT_EQ(run.graph[10], c.scale) << c.a << " " << c.b << " / " << c.c << " " << c.d;
  }
}

// The score and exact block's numbers, per 100 as shown. References: R 4
// binom.test(x, 100)$conf.int (exact); the Wilson interval written out in R
// at z = 1.96; statsmodels 0.13 confint_proportions_2indep at z = 1.96
// (tests/numeric/data/make_risk_score_limits.py) for Newcombe and Koopman;
// the number needed from the reciprocals of the Wald limits written out in
// R, 1 / (0.05 + 1.96 sqrt(.1 .9 / 100 + .05 .95 / 100)) and the other.
TEST_F(CohortReportTest, ScoreAndExactBlockRecordsWhatItShows) {
  UseLanguage("KESTENG.RES");
  struct Value {
    const char* name;
    double value;
  };
  // One table with the names that must be recorded, their values, and the names that must not be.
  // The two lists are checked separately, so a name found in neither is not covered by the test.
  struct Case {
    std::int32_t a, b, c, d;
    std::vector<Value> values;
    std::vector<const char*> absent;
  };
  // For 10/100 against 5/100 the Wald limits of the difference are -2.27 and 12.27 per 100 and
  // include 0, so the number needed splits in two pieces. Harm starts at 100 / 12.27 = 8.15,
  // benefit at 100 / 2.27 = 44.09, and both have no upper end. In the second table the limits 4.12
  // and 15.88 lie on one side of 0, so there is no benefit piece. Its exact lower limit of 0 is a
  // real value and has to be recorded.
  const Case cases[] = {
      {10, 90, 5, 95,
       {{"risk_exposed_wilson", 10},
        {"risk_exposed_wilson_lower", 5.522854161313614},
        {"risk_exposed_wilson_upper", 17.436730436766542},
        {"risk_exposed_exact_lower", 4.900468922148595},
        {"risk_exposed_exact_upper", 17.622259774002270},
        {"risk_unexposed_wilson_lower", 2.154336145631357},
        {"risk_unexposed_wilson_upper", 11.175196527208817},
        {"risk_unexposed_exact_lower", 1.643187918205216},
        {"risk_unexposed_exact_upper", 11.283491110546272},
        {"risk_difference_newcombe", 5},
        {"risk_difference_newcombe_lower", -2.6274430191590828},
        {"risk_difference_newcombe_upper", 12.96258515566333},
        {"risk_ratio_koopman", 2},
        {"risk_ratio_koopman_lower", 0.7433114748586149},
        {"risk_ratio_koopman_upper", 5.438867704852474},
        {"nnt_harm", 20},
        {"nnt_harm_lower", 8.151371279396699},
        {"nnt_benefit_lower", 44.094150375076389}},
       // both pieces run to infinity; the difference lies on the harm side
       {"nnt_harm_upper", "nnt_benefit_upper", "nnt_benefit"}},
      // no unexposed case: an infinite ratio and upper limit are left out
      {10, 90, 0, 100,
       {{"risk_ratio_koopman_lower", 2.6768378271376214}, {"risk_unexposed_exact_lower", 0}},
       {"risk_ratio_koopman", "risk_ratio_koopman_upper", "nnt_benefit_lower"}},
      // an empty table: nothing of the block
      {0, 0, 0, 0, {}, {"risk_exposed_wilson", "risk_difference_newcombe", "risk_ratio_koopman", "nnt_harm"}},
  };
  for (const Case& c : cases) {
    CohortRun run;
    Compute("cohort", c.a, c.b, c.c, c.d, run);
    for (const Value& v : c.values) {
      // Gives a null pointer for a name that was not recorded, which keeps a missing value apart
      // from a recorded 0.
      const long double* got = run.report.Find(v.name);
      // Has to be an ASSERT, because the next line reads through the pointer. It ends the whole
      // test, so later cases are not reached after a missing name.
      ASSERT_NE(got, nullptr) << v.name << " of " << c.a << " " << c.b << " / " << c.c << " " << c.d;
      // The tolerance is relative for values above 1 in size and absolute below that: 44.09 may be
      // off by about 4.4e-8, and an expected 0 by 1e-9. Without the absolute part the expected 0
      // would allow no error at all. The absolute value lets the negative Newcombe limit have a
      // tolerance that follows its size.
      EXPECT_NEAR(static_cast<double>(*got), v.value, 1e-9 * std::max(1.0, std::fabs(v.value))) << v.name;
    }
    // For the empty table this is the only loop that does anything, as its list of values is
    // empty.
    for (const char* name : c.absent)
      EXPECT_EQ(run.report.Find(name), nullptr) << name << " of " << c.a << " " << c.b << " / " << c.c << " " << c.d;
  }
}

// Covers the two ways in which results leave the analysis besides the printed text: numbered slots
// with rounded texts, from which the chart is drawn, and named values at full precision.
TEST_F(CohortReportTest, GraphTextsAndNumbersHoldWhatTheReportShows) {
  UseLanguage("KESTENG.RES");
  CohortRun run;
  Compute("cohort", 10, 90, 5, 95, run);
  // A slot is known only by its number, so this table is what ties each number to its meaning.
  // Moving a text to another slot would leave the report unchanged and put the wrong number in the
  // chart.
  struct Slot {
    int k;
    const char* text;
  };
  // The texts carry no unit, and the chart adds "/100" or "%" itself. The space in " 5.00" belongs
  // to the slot: it pads the rate to the width of "10.00", so the two rate labels of the chart
  // line up. Slots 9 and 70 hold the two-sided and the one-sided Fisher test, 14 to 17 the two
  // chi-squares each followed by its p, and 20 to 22 the odds ratio with its limits.
  static const Slot slots[] = {{1, "2.00"},   {2, "0.71"},  {3, "5.64"},      {4, "5.00"},      {5, "-2.27"},
                               {6, "12.27"},  {7, "10.00"}, {8, " 5.00"},     {9, "0.282764"},  {10, "100"},
                               {11, "50.0"},  {12, "-41.1"}, {13, "82.3"},    {14, "1.80"},     {15, "0.179495"},
                               {16, "1.15"},  {17, "0.282890"}, {20, "2.11"}, {21, "0.69"},     {22, "6.42"},
                               {70, "0.141382"}};
  for (const auto& s : slots) EXPECT_EQ(run.graph[s.k], s.text) << "slot " << s.k;

  // Full-precision values; references from the closed forms (R).
  struct Value {
    const char* name;
    double value;
  };
  // The 0.28 under the root is 1/10 - 1/100 + 1/5 - 1/100, the variance of the logarithm of the
  // ratio. The chi-square is 200 x (10 x 95 - 90 x 5)² / (100 x 100 x 15 x 185) = 1.8018, which
  // the report rounds to 1.80. Differences are recorded on the report's scale, so 0.05 is held as
  // 5.0, and fractions are held in percent.
  static const Value values[] = {
      {"risk_ratio", 2.0},
      {"risk_ratio_upper", 5.642243073414308},         // 2 exp(1.96 sqrt(0.28))
      {"risk_difference", 5.0},                         // per 100
      {"attributable_fraction", 50.0},
      {"population_attributable_fraction", 100.0 / 3},  // 50% x 10/15
      {"population_risk_difference", 2.5},              // 5 x 100/200
      {"odds_ratio", 19.0 / 9},
      {"chi_square", 1.801801801801802},
      {"fisher_one_sided", 0.141381915188891},          // R fisher.test(alternative = "greater")
  };
  for (const auto& v : values) {
    const long double* got = run.report.Find(v.name);
    ASSERT_NE(got, nullptr) << v.name;
    // Much tighter than the bound for the score and exact block, as these values come from closed
    // forms or a finite sum. The expected values are all positive here, so their sign needs no
    // care. Below 1, as for the Fisher p, the bound is 1e-12 itself.
    EXPECT_NEAR(static_cast<double>(*got), v.value, 1e-12 * std::max(1.0, v.value)) << v.name;
  }
  // A value the report does not show is not recorded.
  CohortRun no_ratio;
  // Needs a run of its own, because the first one has already recorded a ratio, a fraction and an
  // odds ratio under these names.
  Compute("cohort", 10, 90, 0, 100, no_ratio);
  EXPECT_EQ(no_ratio.report.Find("risk_ratio"), nullptr);
  EXPECT_EQ(no_ratio.report.Find("attributable_fraction"), nullptr);
  // The odds ratio goes missing for the same reason as the ratio: its divisor b x c is 90 x 0.
  EXPECT_EQ(no_ratio.report.Find("odds_ratio"), nullptr);
  // The difference needs no division by the risk of the unexposed, so it is defined at 10.00/100.
  // Finding it also proves that the three names above are missing because of their values, not
  // because the run recorded nothing.
  EXPECT_NE(no_ratio.report.Find("risk_difference"), nullptr);
}
