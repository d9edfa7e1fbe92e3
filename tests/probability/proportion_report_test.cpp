/*
 * Checks the confidence limits of a proportion, for a simple random sample and for a cluster
 * sample, against complete reports in three languages. Each run object performs the analysis as it
 * is constructed, after which the test reads its outcome, text, named numbers and recorded
 * dialogue. The simple sample needs searches that show progress and can be cancelled, while the
 * cluster sample reports a single interval and shows none. Since a run uses the language current
 * at that moment, a test that changes language does so just before constructing the run.
 */
#include <gtest/gtest.h>

#include <string>

#include "probability/survey_descriptors.h"
#include "tests/support/english_test.h"
#include "tests/support/language_file.h"
#include "tests/support/report_run.h"
#include "ui/language_strings.h"

namespace {

using ProportionReportTest = EnglishTest;

}  // namespace

// Exact and mid-p limits: R 4.2 binom.test(5, 50)$conf.int and uniroot on
// pbinom - dbinom / 2; Blaker's and the other intervals as in the numeric
// tests; the test of 20%: binom.test(5, 50, 0.2)$p.value and that less
// dbinom(5, 50, 0.2) / 2.
TEST_F(ProportionReportTest, SimpleRandomSample) {
  struct Case {
    // The expected value is a percentage, and 0 means that no test is wanted: the first two cases
    // differ only in it, and only the second has the closing block.
    long double x, n, expected;
    const char* text;
  };
  // With 50 of 50 the lower limits can be checked by hand: exact is 0.025^(1/50) = 92.8878%, mid-p
  // 0.05^(1/50) = 94.1845%. For the test of 20%, mid-p takes off half the probability of exactly
  // 5: 0.078831 - 0.014766 = 0.064065. Each raw string starts with a line break, which belongs to
  // the report.
  static const Case cases[] = {
      {5, 50, 0, R"(
Proportion, confidence limits
Simple random sample

Numerator                     :         5
Denominator                   :        50
Proportion                    :  10.0000%

Wilson score 95% CI         [3.7404, 22.5914]
Exact 95% CI                [3.3275, 21.8135]
Mid-P 95% CI                [3.7572, 20.7791]
Wilson no corr. 95% CI      [4.3475, 21.3605]
Agresti-Coull 95% CI        [3.9140, 21.7941]
Jeffreys 95% CI             [3.9194, 20.5355]
Blaker 95% CI               [4.0237, 21.4894]
)"},
      {5, 50, 20, R"(
Proportion, confidence limits
Simple random sample

Numerator                     :         5
Denominator                   :        50
Proportion                    :  10.0000%

Wilson score 95% CI         [3.7404, 22.5914]
Exact 95% CI                [3.3275, 21.8135]
Mid-P 95% CI                [3.7572, 20.7791]
Wilson no corr. 95% CI      [4.3475, 21.3605]
Agresti-Coull 95% CI        [3.9140, 21.7941]
Jeffreys 95% CI             [3.9194, 20.5355]
Blaker 95% CI               [4.0237, 21.4894]

Expected % to test            :  20.0000%
Exact binomial test, p        :  0.078831
Mid-p of the test             :  0.064065
)"},
      // X = N: the upper limits are 100% without a search
      {50, 50, 0, R"(
Proportion, confidence limits
Simple random sample

Numerator                     :        50
Denominator                   :        50
Proportion                    : 100.0000%

Wilson score 95% CI         [91.1122, 100.0000]
Exact 95% CI                [92.8878, 100.0000]
Mid-P 95% CI                [94.1845, 100.0000]
Wilson no corr. 95% CI      [92.8650, 100.0000]
Agresti-Coull 95% CI        [91.4781, 100.0000]
Jeffreys 95% CI             [95.1242, 100.0000]
Blaker 95% CI               [93.5835, 100.0000]
)"},
  };
  for (const auto& c : cases) {
    ReportRun run(ProportionDescriptor(), {c.x, c.n, c.expected});
    EXPECT_EQ(run.outcome, ComputeOutcome::Reported);
    EXPECT_EQ(run.report.Text(), c.text) << c.x << "/" << c.n;
    // Progress has to be shown in all three cases, even for X = N, where the upper limits need no
    // search.
    EXPECT_FALSE(run.ui.markers.empty());
  }
}

// Limits below 0.0001 (1 of 10 000) are found, at full precision in the
// numbers: R 4.2 binom.test(1, 10000)$conf.int.
TEST_F(ProportionReportTest, FarTailLimitsRecorded) {
  // The recorded limits are percentages: the exact lower one is close to -ln(0.975) / 10000 =
  // 0.00000253, or 0.000253%. The mid-p limit is about twice that, since only half the probability
  // of the single event counts. Four decimals in the report would hide both, hence the named
  // numbers.
  ReportRun run(ProportionDescriptor(), {1, 10000, 0});
  ASSERT_NE(run.report.Find("exact_lower"), nullptr);
  EXPECT_NEAR(static_cast<double>(*run.report.Find("exact_lower")), 2.53177759347469e-04, 1e-12);
  EXPECT_NEAR(static_cast<double>(*run.report.Find("exact_upper")), 5.57036997947047e-02, 1e-10);
  EXPECT_NEAR(static_cast<double>(*run.report.Find("mid_p_lower")), 5.00203388759822e-04, 1e-12);
}

TEST_F(ProportionReportTest, CancelGivesTheNoteAndKeepsTheRest) {
  // Blaker's search is not started after the exact ones were stopped.
  ReportRun run(ProportionDescriptor(), {5, 50, 0}, {}, [](ScriptedInteraction& ui) { ui.cancel_after_steps = 20; });
  // A single title proves that only one search was begun; Blaker's would have added another.
  EXPECT_EQ(run.ui.ruler_titles, std::vector<std::string>{"Exact computation (may take a while)"});
  // The note takes the place of the exact and mid-p lines, and Blaker's line is simply absent. The
  // intervals that need no search keep their usual values.
  EXPECT_EQ(run.report.Text(), R"(
Proportion, confidence limits
Simple random sample

Numerator                     :         5
Denominator                   :        50
Proportion                    :  10.0000%

Wilson score 95% CI         [3.7404, 22.5914]

Exact limits not computed.
Wilson no corr. 95% CI      [4.3475, 21.3605]
Agresti-Coull 95% CI        [3.9140, 21.7941]
Jeffreys 95% CI             [3.9194, 20.5355]
)");
  // A cancelled search must not leave a number behind, or a reader of the named values would take
  // it for a result.
  EXPECT_EQ(run.report.Find("exact_lower"), nullptr);
  EXPECT_EQ(run.report.Find("blaker_lower"), nullptr);
}

TEST_F(ProportionReportTest, ClusterSampleAndRefusals) {
  // A design effect of 2 halves the sample, 100 / 2 = 50, but the proportion remains 5 / 100. The
  // interval is therefore that of 5% among 50.
  ReportRun cluster(ProportionClusterDescriptor(), {5, 100, 2});
  EXPECT_EQ(cluster.report.Text(), R"(
Proportion, confidence limits
Cluster sample

Numerator                     :         5
Denominator                   :       100
Design effect                 :      2.00
Effective sample size         :        50
Proportion                    :   5.0000%

Wilson score 95% CI         [1.1039, 16.2173]
)");
  EXPECT_TRUE(cluster.ui.markers.empty());

  struct Refused {
    const char* language;
    // A plain function pointer, so that the descriptor is built inside the loop under the row's
    // own language.
    AnalysisDescriptor (*analysis)();
    std::vector<long double> fields;
    const char* message;
  };
  // Every broken rule is listed in one message: 3 of 0 fails both the denominator and the
  // comparison, while 0 of 0 fails the denominator alone, as 0 does not exceed 0.
  static const Refused refused[] = {
      {"KESTENG.RES", ProportionDescriptor, {130, 120},
       "Invalid data: \nThe numerator (130) exceeds the denominator (120)"},
      {"KESTFRA.RES", ProportionDescriptor, {130, 120},
       "Données incorrectes : \nLe numérateur (130) dépasse le dénominateur (120)"},
      {"KESTSPA.RES", ProportionDescriptor, {130, 120},
       "Datos incorrectos: \nEl numerador (130) es mayor que el denominador (120)"},
      {"KESTENG.RES", ProportionDescriptor, {0, 0}, "Invalid data: \nDenominator >0"},
      {"KESTENG.RES", ProportionDescriptor, {3, 0},
       "Invalid data: \nDenominator >0\nThe numerator (3) exceeds the denominator (0)"},
      {"KESTENG.RES", ProportionClusterDescriptor, {5, 100, 0}, "Invalid data: \nDesign effect >0"},
  };
  for (const auto& r : refused) {
    UseLanguage(r.language);
    ReportRun run(r.analysis(), r.fields);
    EXPECT_EQ(run.outcome, ComputeOutcome::DataError);
    EXPECT_EQ(run.Message(), r.message);
    // Refused input must leave no heading or partial report.
    EXPECT_EQ(run.report.Text(), "");
  }
}

TEST_F(ProportionReportTest, FrenchAndSpanish) {
  UseLanguage("KESTFRA.RES");
  // The French text is compared only after the switch to Spanish, so a finished report may not
  // depend on the current language. In both, limits are separated by a semicolon because the comma
  // is the decimal sign.
  ReportRun fra(ProportionClusterDescriptor(), {5, 100, 2});
  UseLanguage("KESTSPA.RES");
  ReportRun spa(ProportionClusterDescriptor(), {5, 100, 2});
  EXPECT_EQ(fra.report.Text(), R"(
Proportion, (limites de confiance)
Sondage en grappes

Numérateur                    :         5
Dénominateur                  :       100
Effet de plan                 :      2,00
Taille d'échantillon effective:        50
Proportion                    :   5,0000%

Score de Wilson 95% CI      [1,1039 ; 16,2173]
)");
  EXPECT_EQ(spa.report.Text(), R"(
Proporción, (límites de confianza)
Muestreo por conglomerados

Numerador                     :         5
Denominador                   :       100
Efecto de diseño              :      2,00
Tamaño efectivo de muestra    :        50
Proporción                    :   5,0000%

Score de Wilson 95% CI      [1,1039 ; 16,2173]
)");
}
