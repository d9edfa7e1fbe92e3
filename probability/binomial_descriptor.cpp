/*
 * Fills in the descriptor of the binomial tool: its command and menu text, a form of three numeric
 * fields, and BinomialReport as the function that works on their values.
 */
#include "probability/binomial_descriptor.h"

#include "probability/binomial_report.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kBinomialProbabilitiesKey = 156;  // "~B~inomial probabilities"

}  // namespace

AnalysisDescriptor BinomialDescriptor() {
  AnalysisDescriptor d;
  d.name = "binomial";
  d.summary = "binomial probabilities of k successes in n trials at an expected percentage";
  d.command = cmBinomial;
  d.menu_text_key = kBinomialProbabilitiesKey;
  d.help_context = hcBinomial;
  // A lambda, so the text is looked up when the title is needed, not when the descriptor is built.
  d.title = [] { return StripTilde(GetStr(kBinomialProbabilitiesKey)); };
  d.form.layout = FormLayout::Fields;
  d.form.width = 65;
  d.form.height = 20;
  // Labels from column 7, fields over columns 35 to 43.
  d.form.fields = {
      {"k", "successes observed (numerator)", 441, "", "######", 0, 999999, true, 35, 2, 7, 10},
      {"n", "trials (denominator)", 606, "", "######", 0, 999999, true, 35, 3, 7, 100},
      {"p", "expected percentage of successes", 442, "", "###.##", 0, 99.999L, false, 35, 4, 7, 10},
  };
  d.form.output_y = 6;
  d.form.chart_button = false;
  // Reads the fields by position, k, n, then p, so their order above must not change.
  d.compute = BinomialReport;
  d.computing_box = true;
  return d;
}
