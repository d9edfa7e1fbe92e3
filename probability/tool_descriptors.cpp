#include "probability/tool_descriptors.h"

#include "numeric/random_draws.h"
#include "platform/commands.h"
#include "probability/normal_chart.h"
#include "probability/normal_report.h"
#include "probability/normal_report_chart.h"
#include "probability/perm_comb_report.h"
#include "probability/poisson_report.h"
#include "probability/random_report.h"
#include "ui/conversions.h"
#include "ui/form_fields.h"
#include "ui/language_strings.h"

namespace {

// The seed field of both generators; 0, as cleared, draws a fresh seed.
FieldSpec SeedField(int x, int y) {
  FieldSpec seed =
      LabelledField("seed", "seed of the draw, 0 for a fresh one", 1051, "#########", 0, kMaxSeed, true, x, y, 5);
  seed.option = "seed";
  return seed;
}

}  // namespace

AnalysisDescriptor PoissonDescriptor() {
  AnalysisDescriptor d;
  d.name = "poisson";
  d.summary = "Poisson probabilities of an observed count given the expected count";
  d.command = cmPoisson;
  d.help_context = 46;
  d.title = [] { return StripTilde(GetStr(157)); };
  d.form.width = 65;
  d.form.height = 20;
  d.form.output_y = 6;
  d.form.chart_button = false;
  d.form.fields = {LabelledField("k", "observed count", 447, "#####", 0, 99999, true, 35, 2, 7),
                   LabelledField("lambda", "expected count", 448, "#####.###", 0, 99999, false, 35, 4, 7)};
  d.compute = PoissonReport;
  return d;
}

AnalysisDescriptor NormalDescriptor() {
  AnalysisDescriptor d;
  d.name = "normal";
  d.summary = "Areas under the normal curve below, between and above two values";
  d.command = cmNormal;
  d.help_context = 48;
  d.title = [] { return StripTilde(GetStr(158)); };
  d.form.width = 65;
  d.form.height = 20;
  d.form.output_y = 7;
  d.form.fields = {LabelledField("mean", "mean", 452, "######.##", -99999, 99999, false, 37, 2, 4),
                   LabelledField("sd", "standard deviation", 453, "######.##", 0, 99999, false, 37, 3, 4),
                   LabelledField("x1", "lower cut x1", 454, "######.##", -99999, 99999, false, 37, 4, 4),
                   LabelledField("x2", "upper cut x2", 455, "######.##", -99999, 99999, false, 37, 5, 4)};
  d.compute = NormalReport;
  d.chart = NormalChart;
  d.report_chart = NormalReportChart;
  d.chart_slots = {{"mean", kNormalMean},   {"sd", kNormalSd},         {"x1", kNormalX1},
                   {"x2", kNormalX2},       {"below", kNormalBelow},   {"between", kNormalMiddle},
                   {"above", kNormalAbove}};
  return d;
}

// The work of a draw is capped by the count's range: at most 9999 values
// (a table's count rounded up to whole lines, 10020 at most), each one
// draw, or a few for the rare values rejected to keep the range uniform.
// Permutations and combinations take the same few steps whatever N and X.

AnalysisDescriptor RandomTableDescriptor() {
  AnalysisDescriptor d;
  d.name = "random-table";
  d.summary = "A table of random numbers of a given number of digits (to the notepad)";
  d.command = cmRandomTable;
  d.help_context = 71;
  d.title = [] { return GetStr(607); };
  d.form.layout = FormLayout::NotepadForm;
  d.form.width = 56;
  d.form.height = 10;
  d.form.fields = {LabelledField("count", "how many numbers (rounded up to whole lines)", 603, "####", 1, 9999, true,
                                 46, 2, 5, 550),
                   LabelledField("digits", "digits of each number", 604, "##", 1, 9, true, 46, 3, 5, 5),
                   SeedField(43, 4)};
  d.compute = RandomTableReport;
  return d;
}

AnalysisDescriptor RandomSampleDescriptor() {
  AnalysisDescriptor d;
  d.name = "random-sample";
  d.summary = "A random sample of integers from a range, in ascending order (to the notepad)";
  d.command = cmRandomSample;
  d.help_context = 72;
  d.title = [] { return GetStr(608); };
  d.form.layout = FormLayout::NotepadForm;
  d.form.width = 56;
  d.form.height = 12;
  d.form.fields = {LabelledField("count", "how many values", 609, "####", 1, 9999, true, 40, 2, 5, 100),
                   LabelledField("low", "lowest value", 610, "#########", 0, 999999999, true, 40, 3, 5, 0),
                   LabelledField("high", "highest value", 611, "#########", 1, 999999999, true, 40, 4, 5, 1000),
                   SeedField(40, 5)};
  CheckSpec repeat;
  repeat.option = "repeat";
  repeat.description = "a value may be drawn more than once";
  repeat.label_key = 612;
  repeat.x = 5;
  repeat.y = 6;
  d.form.checks = {repeat};
  d.compute = RandomSampleReport;
  return d;
}

AnalysisDescriptor PermCombDescriptor() {
  AnalysisDescriptor d;
  d.name = "perm-comb";
  d.summary = "Permutations and combinations of X items among N";
  d.command = cmPermutations;
  d.help_context = 50;
  d.title = [] { return GetStr(473); };
  d.form.width = 65;
  d.form.height = 15;
  d.form.output_y = 5;
  d.form.chart_button = false;
  d.form.fields = {LabelledField("n", "number of items", 477, "######", 0, 999999, true, 39, 2, 2),
                   LabelledField("x", "items chosen", 478, "######", 0, 999999, true, 39, 3, 2)};
  d.compute = PermCombReport;
  return d;
}
