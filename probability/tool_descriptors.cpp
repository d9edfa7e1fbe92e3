/*
 * Describes the forms of five tools, covering Poisson probabilities, normal curve areas, random
 * number tables, random samples, and permutations and combinations, and ties each form to its
 * report function. Each builder fills a fresh descriptor and returns it by value, so the builders
 * share no state and can be called in any order. The form checks single fields against their
 * ranges; conditions between fields are left to the report, as RandomSampleReport shows. Reports
 * read the values by position, so reordering a field list changes what the report calculates. The
 * two generators use the notepad layout and end with the same seed field, while the others reserve
 * an output area below their fields.
 */
#include "probability/tool_descriptors.h"

#include "numeric/random_draws.h"
#include "probability/normal_chart.h"
#include "probability/normal_report.h"
#include "probability/normal_report_chart.h"
#include "probability/perm_comb_report.h"
#include "probability/poisson_report.h"
#include "probability/random_report.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kPoissonProbabilitiesKey = 157;          // "~P~oisson probabilities"
constexpr int kNormalDistributionKey = 158;            // "~N~ormal distribution"
// The menu item has its own text with a hot key; the title uses the plain text of key 473.
constexpr int kPermutationsCombinationsItemKey = 159;  // "P~e~rmutations, combinations"
constexpr int kObservedCountKey = 447;                 // "O~b~served count (k)"
constexpr int kExpectedCountKey = 448;                 // "E~x~pected count (λ)"
constexpr int kMeanKey = 452;                          // "Mea~n~"
constexpr int kStandardDeviationKey = 453;             // "Standard ~d~eviation"
constexpr int kValueX1Key = 454;                       // "Value x~1~"
constexpr int kValueX2Key = 455;                       // "Value x~2~"
constexpr int kPermutationsCombinationsKey = 473;      // "Permutations and combinations"
constexpr int kItemsKey = 477;                         // "Number of items (~N~)"
constexpr int kItemsChosenKey = 478;                   // "Items chosen (~X~)"
constexpr int kRandomNumbersKey = 586;                 // "~R~andom numbers"
constexpr int kRandomSamplesKey = 587;                 // "Random sa~m~ples"
constexpr int kNumberRandomNumbersKey = 603;           // "~N~umber of random numbers"
constexpr int kNumberDigitsKey = 604;                  // "Number of ~d~igits"
constexpr int kRandomNumberTableKey = 607;             // "Random number table"
constexpr int kRandomSampleKey = 608;                  // "Random sample"
constexpr int kValuesToDrawKey = 609;                  // "~N~umber of values to draw"
// random_report.cpp defines 610 and 611 again for its message about a reversed range, so the
// message names the fields as the form does. Change the numbers in both places.
constexpr int kLowestValueKey = 610;                   // "Lo~w~est value"
constexpr int kHighestValueKey = 611;                  // "~H~ighest value"
constexpr int kRepetitionsAllowedKey = 612;            // "Repetitions ~a~llowed"
constexpr int kSeedKey = 1051;                         // "~S~eed (0: a new one)"

// The seed field of both generators; 0, as cleared, draws a fresh seed.
FieldSpec SeedField(int x, int y) {
  // The position is a parameter because the two forms differ in column and row. The maximum is the
  // same kMaxSeed that SeedOf checks, so a seed the form accepts from 1 upwards is used as typed
  // and not replaced by a fresh one.
  return {.name = "seed",
          .description = "seed of the draw, 0 for a fresh one",
          .label_key = kSeedKey,
          .mask = "#########",
          .max = kMaxSeed,
          .x = x,
          .y = y,
          .label_x = 5,
          .option = "seed"};
}

}  // namespace

AnalysisDescriptor PoissonDescriptor() {
  AnalysisDescriptor d;
  d.name = "poisson";
  d.summary = "Poisson probabilities of an observed count given the expected count";
  d.command = cmPoisson;
  d.menu_text_key = kPoissonProbabilitiesKey;
  d.help_context = hcPoisson;
  // The menu text doubles as the title, so its hot key marks are removed: "~P~oisson
  // probabilities" becomes "Poisson probabilities".
  d.title = [] { return StripTilde(GetStr(kPoissonProbabilitiesKey)); };
  d.form.width = 65;
  d.form.height = 20;
  d.form.output_y = 6;
  d.form.chart_button = false;
  // The observed count comes first and the expected count second. Only the expected count is
  // marked as not an integer, and its mask leaves room for three decimals.
  d.form.fields = {{.name = "k",
                    .description = "observed count",
                    .label_key = kObservedCountKey,
                    .mask = "#####",
                    .max = 99999,
                    .x = 35,
                    .y = 2,
                    .label_x = 7},
                   {.name = "lambda",
                    .description = "expected count",
                    .label_key = kExpectedCountKey,
                    .mask = "#####.###",
                    .max = 99999,
                    .integer = false,
                    .x = 35,
                    .y = 4,
                    .label_x = 7}};
  // The report function is stored directly, without the adapting lambda that the survey
  // descriptors need to add an argument or drop the graph.
  d.compute = PoissonReport;
  d.computing_box = true;
  return d;
}

// The only descriptor in this group with a chart: it leaves the chart button at its default, where
// the Poisson and permutation forms switch it off, and supplies the chart functions at the end.
AnalysisDescriptor NormalDescriptor() {
  AnalysisDescriptor d;
  d.name = "normal";
  d.summary = "Areas under the normal curve below, between and above two values";
  d.command = cmNormal;
  d.menu_text_key = kNormalDistributionKey;
  d.help_context = hcNormal;
  d.title = [] { return StripTilde(GetStr(kNormalDistributionKey)); };
  d.form.width = 65;
  d.form.height = 20;
  d.form.output_y = 7;
  // Mean, x1 and x2 may be negative and so set their minimum; the standard deviation leaves its
  // minimum at the default. The six places before the decimal point in the mask hold a sign and
  // five digits, which is why the limits are -99999 and 99999.
  d.form.fields = {{.name = "mean",
                    .description = "mean",
                    .label_key = kMeanKey,
                    .mask = "######.##",
                    .min = -99999,
                    .max = 99999,
                    .integer = false,
                    .x = 37,
                    .y = 2,
                    .label_x = 4},
                   {.name = "sd",
                    .description = "standard deviation",
                    .label_key = kStandardDeviationKey,
                    .mask = "######.##",
                    .max = 99999,
                    .integer = false,
                    .x = 37,
                    .y = 3,
                    .label_x = 4},
                   {.name = "x1",
                    .description = "lower cut x1",
                    .label_key = kValueX1Key,
                    .mask = "######.##",
                    .min = -99999,
                    .max = 99999,
                    .integer = false,
                    .x = 37,
                    .y = 4,
                    .label_x = 4},
                   {.name = "x2",
                    .description = "upper cut x2",
                    .label_key = kValueX2Key,
                    .mask = "######.##",
                    .min = -99999,
                    .max = 99999,
                    .integer = false,
                    .x = 37,
                    .y = 5,
                    .label_x = 4}};
  d.compute = NormalReport;
  d.computing_box = true;
  d.chart = NormalChart;
  d.report_chart = NormalReportChart;
  // Called here and its result stored, unlike the chart functions above, which are stored to be
  // called later.
  d.chart_slots = NormalChartSlots();
  return d;
}

// The work of a draw is capped by the count's range: at most 9999 values
// (a table's count rounded up to whole lines, 10020 at most), each one
// draw, or a few for the rare values rejected to keep the range uniform.
// Permutations and combinations take the same few steps whatever N and X.

AnalysisDescriptor RandomTableDescriptor() {
  // RandomTableReport reads count, digits and seed as fields 0, 1 and 2. The starting values fill
  // the table exactly: five digits go ten to a line, so 550 numbers make 55 lines. With six digits
  // there are eight to a line, so 550 becomes 69 lines and 552 numbers.
  AnalysisDescriptor d;
  d.name = "random-table";
  d.summary = "A table of random numbers of a given number of digits (to the notepad)";
  d.command = cmRandomTable;
  d.menu_text_key = kRandomNumbersKey;
  d.help_context = hcRandomTable;
  d.title = [] { return GetStr(kRandomNumberTableKey); };
  // This layout sets no output row, as the table goes to the notepad and not to an area of the
  // form.
  d.form.layout = FormLayout::NotepadForm;
  d.form.width = 56;
  d.form.height = 10;
  // The range 1 to 9 for the digits matches the nine entries of the report's table of numbers per
  // line. The report clamps the value as well, so widening the range here alone would have no
  // effect beyond 9.
  d.form.fields = {{.name = "count",
                    .description = "how many numbers (rounded up to whole lines)",
                    .label_key = kNumberRandomNumbersKey,
                    .mask = "####",
                    .min = 1,
                    .max = 9999,
                    .x = 46,
                    .y = 2,
                    .label_x = 5,
                    .initial = 550},
                   {.name = "digits",
                    .description = "digits of each number",
                    .label_key = kNumberDigitsKey,
                    .mask = "##",
                    .min = 1,
                    .max = 9,
                    .x = 46,
                    .y = 3,
                    .label_x = 5,
                    .initial = 5},
                   SeedField(43, 4)};
  d.compute = RandomTableReport;
  return d;
}

// RandomSampleReport reads count, lowest, highest and seed as fields 0 to 3, and the repetition
// box as check 0. An added field or check belongs after these, unless the report's indexes are
// changed too.
AnalysisDescriptor RandomSampleDescriptor() {
  AnalysisDescriptor d;
  d.name = "random-sample";
  d.summary = "A random sample of integers from a range, in ascending order (to the notepad)";
  d.command = cmRandomSample;
  d.menu_text_key = kRandomSamplesKey;
  d.help_context = hcRandomSample;
  d.title = [] { return GetStr(kRandomSampleKey); };
  d.form.layout = FormLayout::NotepadForm;
  d.form.width = 56;
  d.form.height = 12;
  // The ranges hold for each field alone, so a highest value below the lowest can still be typed;
  // the report refuses it. It also refuses a count too large for the range without repetition: 100
  // values from 1 to 50 fail because 100 > 50 - 1 + 1. The limit of 999999999 keeps values to nine
  // digits, leaving at least one blank in the report's columns of ten.
  d.form.fields = {{.name = "count",
                    .description = "how many values",
                    .label_key = kValuesToDrawKey,
                    .mask = "####",
                    .min = 1,
                    .max = 9999,
                    .x = 40,
                    .y = 2,
                    .label_x = 5,
                    .initial = 100},
                   {.name = "low",
                    .description = "lowest value",
                    .label_key = kLowestValueKey,
                    .mask = "#########",
                    .max = 999999999,
                    .x = 40,
                    .y = 3,
                    .label_x = 5},
                   {.name = "high",
                    .description = "highest value",
                    .label_key = kHighestValueKey,
                    .mask = "#########",
                    .min = 1,
                    .max = 999999999,
                    .x = 40,
                    .y = 4,
                    .label_x = 5,
                    .initial = 1000},
                   SeedField(40, 5)};
  // Left unticked, this makes the report require at least as many values in the range as are to be
  // drawn; ticked, that test is skipped.
  CheckSpec repeat;
  repeat.option = "repeat";
  repeat.description = "a value may be drawn more than once";
  repeat.label_key = kRepetitionsAllowedKey;
  repeat.x = 5;
  repeat.y = 6;
  d.form.checks = {repeat};
  d.compute = RandomSampleReport;
  return d;
}

// N comes before X in the form's values. The descriptor requests no computing box, as the work
// does not grow with the numbers typed.
AnalysisDescriptor PermCombDescriptor() {
  AnalysisDescriptor d;
  d.name = "perm-comb";
  d.summary = "Permutations and combinations of X items among N";
  d.command = cmPermutations;
  d.menu_text_key = kPermutationsCombinationsItemKey;
  d.help_context = hcPermutations;
  d.title = [] { return GetStr(kPermutationsCombinationsKey); };
  d.form.width = 65;
  d.form.height = 15;
  d.form.output_y = 5;
  d.form.chart_button = false;
  // Cleared, the fields show which value goes in them; the hints read as 0.
  d.form.fields = {{.name = "n",
                    .description = "number of items",
                    .label_key = kItemsKey,
                    .mask = "######",
                    .max = 999999,
                    .x = 39,
                    .y = 2,
                    .label_x = 2,
                    .cleared_text = "     N"},
                   {.name = "x",
                    .description = "items chosen",
                    .label_key = kItemsChosenKey,
                    .mask = "######",
                    .max = 999999,
                    .x = 39,
                    .y = 3,
                    .label_x = 2,
                    .cleared_text = "     X"}};
  d.compute = PermCombReport;
  return d;
}
