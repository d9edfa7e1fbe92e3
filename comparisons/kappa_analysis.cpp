/*
 * Describes the kappa window as a count table whose rows have one field per category, and connects
 * it to the kappa report and chart.
 */
#include "comparisons/kappa_analysis.h"

#include <string>

#include "comparisons/kappa_chart.h"
#include "comparisons/kappa_report.h"
#include "platform/commands.h"
#include "ui/language_strings.h"

AnalysisDescriptor KappaAnalysis() {
  AnalysisDescriptor d;
  d.name = "kappa";
  d.summary = "agreement of two observers on 2 to 6 categories: kappa, weighted kappas, their limits";
  d.command = cmKappa;
  d.help_context = 68;
  d.title = [] { return GetStr(548); };
  FormSpec& f = d.form;
  f.layout = FormLayout::CountTable;
  // A square table: as many columns as rows, categories A to F.
  for (char c = 'a'; c <= 'f'; ++c)
    f.row_fields.push_back({std::string(1, c), std::string("observer 1 category ") + static_cast<char>(c - 'a' + 'A'),
                            0, "", "#######", 0, 9999999, true, 0, 0, 0, 0});
  // Six fields, a to f, are defined above, so raising the maximum needs more fields too. Kappa
  // needs at least two categories to compare.
  f.min_rows = 2;
  f.max_rows = 6;
  f.count_title_key = 575;
  f.count_label_key = 626;
  d.compute = KappaReport;
  d.chart = DrawKappaChart;
  return d;
}
