/*
 * Checks a table of subjects by categories, computes Fleiss' kappa from it and writes the report.
 * The rows are first reduced to the categories in use and to the subjects that have ratings, and
 * packed into one flat array for FleissKappa. Refused data returns before the first write, so the
 * report then stays as it was. Each figure is written as text and also recorded under a name,
 * which the chart uses later.
 */
#include "comparisons/fleiss_kappa_report.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "numeric/fleiss_kappa.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// "Label                    :  0.600000"
std::string Line(const std::string& label, const std::string& value) {
  return PadRight(label, 25) + ":" + PadLeft(value, 10) + "\n";
}

// A probability below the printed precision reads as such.
std::string Probability(long double p) { return PValueToStr(p, 8, 6); }

}  // namespace

ComputeOutcome FleissKappaReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                 GraphText& graph) {
  // Removes the texts of an earlier report. None are set here, because the chart for this analysis
  // reads the recorded numbers.
  graph.Clear();
  // The window always has six categories: those after the last one chosen
  // are not part of the scale (they would change nothing but the report).
  std::size_t categories = 0;
  // Finds the last column with a count in any row. A row 3 0 2 0 0 0 gives 3 categories, so an
  // unused category between two used ones stays in the scale.
  for (const auto& row : values.rows)
    for (std::size_t j = 0; j < row.size(); ++j)
      if (row[j] != 0 && j + 1 > categories) categories = j + 1;
  // When all ratings are in A the search gives 1. Raising it to 2 lets the table pass the check
  // below and reach FleissKappa, instead of being refused with the message about unequal rows.
  if (!values.rows.empty() && categories < 2) categories = std::min<std::size_t>(2, values.rows.front().size());
  std::vector<long double> counts;
  int subjects = 0;
  // -1 means that no subject has been read yet; the first row that is not all zeros sets the
  // number the others must match.
  long double raters = -1;
  bool unequal = false;
  for (const auto& row : values.rows) {
    long double sum = 0;
    for (std::size_t j = 0; j < categories; ++j) sum += j < row.size() ? row[j] : 0;
    // Skipped before anything is stored, so counts holds exactly subjects times categories cells
    // with no gaps.
    if (sum == 0) continue;
    if (raters < 0) raters = sum;
    if (sum != raters) unequal = true;
    for (std::size_t j = 0; j < categories; ++j) counts.push_back(j < row.size() ? row[j] : 0);
    ++subjects;
  }
  if (unequal || subjects < 2 || raters < 2 || categories < 2) {
    ShowDataError(ui, GetStr(kFleissUnequalRowsKey));
    return ComputeOutcome::DataError;
  }
  FleissKappaResult k;
  if (FleissKappa(counts, subjects, static_cast<int>(categories), k) != kComputed) {
    ShowDataError(ui, GetStr(kFleissOneCategoryKey));
    return ComputeOutcome::DataError;
  }

  report.Write("\n" + GetStr(kFleissTitleKey) + "\n\n");
  report.Write(Line(GetStr(kFleissSubjectsKey), RealToStr(subjects, 1, 0)));
  report.Write(Line(GetStr(kFleissRatersKey), RealToStr(raters, 1, 0)));
  report.Write(Line(GetStr(kFleissCategoriesKey), RealToStr(static_cast<long double>(categories), 1, 0)));
  report.Number("subjects", subjects);
  report.Number("raters", raters);
  report.Number("categories", static_cast<long double>(categories));
  // The share of all ratings each category received.
  report.Write("\n" + GetStr(kFleissCategoryHeadKey) + "\n");
  for (std::size_t j = 0; j < categories; ++j) {
    long double total = 0;
    // Subject i's cells start at i * categories, in the order the loop above stored them.
    for (int i = 0; i < subjects; ++i) total += counts[i * categories + j];
    const std::string letter(1, static_cast<char>('A' + j));
    // Every subject has the same number of raters, so the divisor is the number of all ratings and
    // the shares add up to 1. With 10 subjects, 5 raters and 20 choices of A, its share is 20 / 50
    // = 0.4.
    const long double share = total / (subjects * raters);
    report.Write("  " + PadRight(letter, 8) + PadLeft(RealToStr(total, 1, 0), 8) + PadLeft(RealToStr(share, 1, 6), 12) +
                 "\n");
    report.Number("proportion_" + letter, share);
  }
  report.Write("\n");
  report.Write(Line(GetStr(kObservedAgreementKey), RealToStr(k.observed, 1, 6)));
  report.Write(Line(GetStr(kExpectedAgreementKey), RealToStr(k.expected, 1, 6)));
  report.Write(Line(GetStr(kKappaKey), RealToStr(k.kappa, 1, 6)));
  report.Write(Line(GetStr(kFleissSeKey), RealToStr(k.se0, 1, 6)));
  report.Write(Line("Z", RealToStr(k.z, 1, 3)));
  report.Write(Line(GetStr(kFleissTwoSidedKey), Probability(k.p_two_sided)));
  report.Number("observed_agreement", k.observed);
  report.Number("expected_agreement", k.expected);
  report.Number("kappa", k.kappa);
  report.Number("kappa_se_null", k.se0);
  // This method entry carries the name kappa_se_null, the number recorded just before it.
  report.Method(kMethodFleissKappa);
  report.Number("z", k.z);
  report.Number("p_two_sided", k.p_two_sided);
  return ComputeOutcome::Reported;
}
