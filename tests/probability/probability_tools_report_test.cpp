/*
 * Runs the probability tools through their descriptors, without a window, and compares the
 * complete report or the refusal message with fixed text. A table of cases supplies the inputs and
 * the language; one loop loads that language, builds the descriptor, computes, and checks text,
 * outcome and message boxes together. Separate tests cover what the report text cannot show: the
 * strings handed to the chart, a number at full precision, and a freshly drawn seed that must
 * reproduce its sample. The current language is shared by the whole program, so it is loaded
 * before each computation and cleared after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "probability/normal_report.h"
#include "probability/tool_descriptors.h"
#include "tests/support/language_file.h"
#include "tests/support/scripted_interaction.h"
#include "ui/language_strings.h"
#include "ui/text_report.h"

namespace {

struct Case {
  const char* what;
  // Holds the function rather than a finished descriptor, because the table is set up before any
  // language is loaded. The loop calls it once the case's language is current.
  std::function<AnalysisDescriptor()> analysis;
  const char* language;
  std::vector<long double> fields;
  // One entry per check box, empty for the tools run without any. For the random sample, true
  // allows repeated values.
  std::vector<bool> checks;
  std::string text;  // the whole report
  std::string box;   // the message box of a refused input, else empty
};

// Collects everything one computation can produce, so that a test can look at the report, the
// boxes and the chart texts of the same run. Use a new one for each run.
struct Outcome {
  ComputeOutcome outcome = ComputeOutcome::Reported;
  TextReport report;
  ScriptedInteraction ui;
  GraphText graph;
};

// The outcome is filled in place, so the caller keeps the report and can still search it by name
// afterwards.
void Compute(const AnalysisDescriptor& d, const std::vector<long double>& fields, const std::vector<bool>& checks,
             Outcome& run) {
  AnalysisValues values;
  values.fields = fields;
  values.checks = checks;
  run.outcome = d.compute(values, run.report, run.ui, run.graph);
}

// In the first Poisson case the lines fit together: 0.0017516 + 0.0126361 = 0.0143877 for ≥ 3.
// With 0 expected all the probability sits at a count of 0, so < 3 is already 1. Permutations of 2
// from 5 are 5 × 4 = 20, and combinations 20 / 2 = 10. Drawing 10 of the values 1 to 10 without
// repetition must return each once, in ascending order, whatever the seed; with repetition values
// may recur, and 11 of 10 is refused. The random cases give fixed seeds, so a change of generator
// or of drawing order changes their expected text.
const Case kCases[] = {
    // Reference: scipy 1.10 stats.poisson.pmf(3, 0.5) = 0.0126361, cdf 0.9982484.
    {"poisson worked example", PoissonDescriptor, "KESTENG.RES", {3, 0.5L}, {},
     "\n\nPoisson probabilities\n\n"
     "Observed count (k)              3.00\n"
     "Expected count (λ)             0.500\n\n"
     "Poisson probabilities:\n"
     "  < 3.00 = 0.9856123\n"
     "  ≤ 3.00 = 0.9982484\n"
     "  = 3.00 = 0.0126361\n"
     "  ≥ 3.00 = 0.0143877\n"
     "  > 3.00 = 0.0017516\n"
     "for an expected count of 0.500\n\n",
     ""},
    // e^-2 = 0.1353353; the small ones keep all eight decimals.
    {"poisson k 0", PoissonDescriptor, "KESTENG.RES", {0, 2}, {},
     "\n\nPoisson probabilities\n\n"
     "Observed count (k)              0.00\n"
     "Expected count (λ)             2.000\n\n"
     "Poisson probabilities:\n"
     "  < 0.00 = 0.00000000\n"
     "  ≤ 0.00 = 0.1353353\n"
     "  = 0.00 = 0.1353353\n"
     "  ≥ 0.00 = 1.0000000\n"
     "  > 0.00 = 0.8646647\n"
     "for an expected count of 2.000\n\n",
     ""},
    {"poisson nothing expected", PoissonDescriptor, "KESTENG.RES", {3, 0}, {},
     "\n\nPoisson probabilities\n\n"
     "Observed count (k)              3.00\n"
     "Expected count (λ)             0.000\n\n"
     "Poisson probabilities:\n"
     "  < 3.00 = 1.0000000\n"
     "  ≤ 3.00 = 1.0000000\n"
     "  = 3.00 = 0.00000000\n"
     "  ≥ 3.00 = 0.00000000\n"
     "  > 3.00 = 0.00000000\n"
     "for an expected count of 0.000\n\n",
     ""},
    // Far in the upper tail: no reversed or negative probability.
    {"poisson far tail", PoissonDescriptor, "KESTENG.RES", {5000, 10}, {},
     "\n\nPoisson probabilities\n\n"
     "Observed count (k)            5000.00\n"
     "Expected count (λ)            10.000\n\n"
     "Poisson probabilities:\n"
     "  < 5000.00 = 1.0000000\n"
     "  ≤ 5000.00 = 1.0000000\n"
     "  = 5000.00 = 0.00000000\n"
     "  ≥ 5000.00 = 0.00000000\n"
     "  > 5000.00 = 0.00000000\n"
     "for an expected count of 10.000\n\n",
     ""},
    // scipy 1.10 stats.norm.cdf(-1.96) = 0.024998.
    {"normal worked example", NormalDescriptor, "KESTENG.RES", {0, 1, -1.96L, 1.96L}, {},
     "\n\nNormal distribution\n\n"
     "Mean                                0.00\n"
     "Standard deviation                  1.00\n"
     "Value x1                           -1.96\n"
     "Value x2                            1.96\n"
     "Areas under the normal curve:\n\n"
     " ≤ -1.96                 =    0.02500\n"
     " > -1.96 & ≤ 1.96        =    0.95000\n"
     " > 1.96                  =    0.02500\n",
     ""},
    // Far from the mean all the area lies below; x1 = x2 has no middle line.
    {"normal far cut, French", NormalDescriptor, "KESTFRA.RES", {0, 1, 100, 100}, {},
     "\n\nLoi normale\n\n"
     "Moyenne                             0,00\n"
     "Écart-type                          1,00\n"
     "Valeur x1                         100,00\n"
     "Valeur x2                         100,00\n"
     "Aires sous la courbe normale :\n\n"
     " ≤ 100,00                =    1,00000\n"
     " > 100,00                =   <0,00001\n",
     ""},
    {"normal refused", NormalDescriptor, "KESTENG.RES", {0, 0, 2, 1}, {}, "",
     "Invalid data: \nValue x1 <= Value x2\nStandard deviation >0"},
    {"perm-comb worked example", PermCombDescriptor, "KESTENG.RES", {5, 2}, {},
     "\n\nPermutations and combinations\n\n"
     "Number of items (N)               5\n"
     "Items chosen (X)                  2\n"
     "Permutations                     20\n"
     "Combinations                     10\n",
     ""},
    // Python 3.11: float(math.factorial(170)) = 7.2574e+306.
    {"perm-comb 170!", PermCombDescriptor, "KESTENG.RES", {170, 170}, {},
     "\n\nPermutations and combinations\n\n"
     "Number of items (N)             170\n"
     "Items chosen (X)                170\n"
     "Permutations            7.2574E+306\n"
     "Combinations                      1\n",
     ""},
    // mpmath 1.3: P(999999, 500000) = 4.0399E+2933367, C = 3.9498E+301026,
    // far past the extended range; Python 3.11 math.perm(62, 31) = 3.8271e+51 and
    // math.comb(62, 31) = 465428353255261088, written in full.
    {"perm-comb beyond the range, Spanish", PermCombDescriptor, "KESTSPA.RES", {999999, 500000}, {},
     "\n\nPermutaciones y combinaciones\n\n"
     "Número de elementos (N)      999999\n"
     "Elementos elegidos (X)       500000\n"
     "Permutaciones           4,0399E+2933367\n"
     "Combinaciones           3,9498E+301026\n",
     ""},
    {"perm-comb exact to 10^18", PermCombDescriptor, "KESTENG.RES", {62, 31}, {},
     "\n\nPermutations and combinations\n\n"
     "Number of items (N)              62\n"
     "Items chosen (X)                 31\n"
     "Permutations             3.8271E+51\n"
     "Combinations            465428353255261088\n",
     ""},
    {"perm-comb refused", PermCombDescriptor, "KESTENG.RES", {2, 3}, {}, "",
     "Invalid data: \nNumber of items (N) > Items chosen (X)"},
    // Two lines of 20 for 25 numbers of 2 digits.
    {"random table", RandomTableDescriptor, "KESTENG.RES", {25, 2, 12345}, {},
     "46 21 85 54 96 45 08 36 33 37 66 88 09 16 62 36 71 72 91 26\n"
     "27 61 19 61 14 32 86 62 48 11 02 93 01 59 90 44 02 61 85 58\n"
     "Seed of this draw: 12345\n",
     ""},
    {"random sample of the whole range", RandomSampleDescriptor, "KESTENG.RES", {10, 1, 10, 42}, {false},
     "         1         2         3         4         5         6\n"
     "         7         8         9        10\n"
     "Seed of this draw: 42\n",
     ""},
    {"random sample with repetition", RandomSampleDescriptor, "KESTFRA.RES", {10, 1, 10, 42}, {true},
     "         1         1         2         3         5         5\n"
     "         7         7         8         9\n"
     "Graine de ce tirage : 42\n",
     ""},
    {"random sample larger than its range", RandomSampleDescriptor, "KESTENG.RES", {11, 1, 10, 42}, {false}, "",
     "The range holds fewer values than the sample without repetition."},
    {"random sample range reversed", RandomSampleDescriptor, "KESTENG.RES", {1, 10, 1, 42}, {true}, "",
     "Invalid data: \nLowest value <= Highest value"},
};

// No SetUp: each test loads the language it needs, and only the clearing is common.
class ProbabilityToolsReportTest : public ::testing::Test {
 protected:
  void TearDown() override { SetCurrentStrings(StringList()); }
};

}  // namespace

TEST_F(ProbabilityToolsReportTest, WholeReports) {
  for (const Case& c : kCases) {
    // Must come before the descriptor is built and run, since the labels, the decimal sign and the
    // messages follow the current language. A failed load ends the test, whereas a wrong report is
    // noted under its case name and the loop goes on.
    ASSERT_NO_FATAL_FAILURE(UseLanguage(c.language));
    Outcome run;
    Compute(c.analysis(), c.fields, c.checks, run);
    EXPECT_EQ(run.report.Text(), c.text) << c.what;
    // An empty box text marks a case that has to succeed, and then no message box may have
    // appeared either. A refused case must leave the report empty, which the comparison above has
    // already checked.
    if (c.box.empty()) {
      EXPECT_EQ(run.outcome, ComputeOutcome::Reported) << c.what;
      EXPECT_TRUE(run.ui.boxes.empty()) << c.what;
    } else {
      EXPECT_EQ(run.outcome, ComputeOutcome::DataError) << c.what;
      // Has to stop the test on a wrong count, because the next line reads the first box.
      ASSERT_EQ(run.ui.boxes.size(), 1u) << c.what;
      EXPECT_EQ(run.ui.boxes[0].msg, c.box) << c.what;
    }
  }
}

TEST_F(ProbabilityToolsReportTest, NormalChartTextsAndRecordedNumbers) {
  ASSERT_NO_FATAL_FAILURE(UseLanguage("KESTENG.RES"));
  Outcome run;
  // The cuts lie one deviation below the mean and two above it: (85 - 100) / 15 = -1 and (130 -
  // 100) / 15 = 2. That leaves 15.9% below, 2.3% above and 81.9% between; each is rounded by
  // itself, so they add up to 100.1.
  Compute(NormalDescriptor(), {100, 15, 85, 130}, {}, run);
  // The slot constants index this array directly, so the texts must stand in the order of the
  // slots. The empty first entry only fills position 0, and a slot added before kNormalAbove needs
  // its text here.
  const char* texts[] = {"", "100.00", "15.00", "85.00", "130.00", "15.9%", "81.9%", "2.3%"};
  for (int slot = kNormalMean; slot <= kNormalAbove; ++slot) EXPECT_EQ(run.graph[slot], texts[slot]) << slot;
  // scipy 1.10 stats.norm.sf(130, 100, 15), at full precision in the JSON.
  ASSERT_NE(run.report.Find("area_above"), nullptr);
  EXPECT_NEAR(static_cast<double>(*run.report.Find("area_above")), 0.022750131948179195, 1e-15);
}

TEST_F(ProbabilityToolsReportTest, AFreshSeedIsShownAndReproducesTheSample) {
  ASSERT_NO_FATAL_FAILURE(UseLanguage("KESTENG.RES"));
  Outcome fresh;
  // A seed of 0 asks for a fresh one, so the sample differs between runs and no fixed text can be
  // expected. The wide range of 1 to 1000000 makes it very unlikely that two different seeds would
  // give the same 20 values.
  Compute(RandomSampleDescriptor(), {20, 1, 1000000, 0}, {false}, fresh);
  const long double* seed = fresh.report.Find("seed");
  ASSERT_NE(seed, nullptr);
  // The cast makes to_string write a whole number, as the report does, instead of one with
  // decimals.
  EXPECT_NE(fresh.report.Text().find("Seed of this draw: " + std::to_string(static_cast<long>(*seed)) + "\n"),
            std::string::npos);
  Outcome again;
  // Feeding the reported seed back must give the same text, which covers both the values and the
  // seed line. The first run stays alive because the seed is read through a pointer obtained from
  // its report.
  Compute(RandomSampleDescriptor(), {20, 1, 1000000, *seed}, {false}, again);
  EXPECT_EQ(again.report.Text(), fresh.report.Text());
}
