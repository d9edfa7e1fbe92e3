/*
 * Describes the Fleiss kappa analysis to the user interface: its names, its form of up to 30
 * subjects with six counts each, and the functions that compute and draw it. The form's positions
 * come from the constants below, which the fields and the headings share, so both move together
 * when one is changed.
 */
#include "comparisons/fleiss_kappa_descriptor.h"

#include <string>

#include "comparisons/fleiss_kappa_chart.h"
#include "comparisons/fleiss_kappa_report.h"
#include "ui/analysis_commands.h"
#include "ui/conversions.h"
#include "ui/form_fields.h"
#include "ui/language_strings.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kKappaSeveralRatersKey = 2238;  // "Kappa, ~s~everal raters"

// Three groups of ten subjects, 20 columns apart (left of the buttons): the subject's number,
// then its six counts three columns apart, the category letters above.
constexpr int kSubjectsPerGroup = 10, kGroupStep = 20, kFirstCount = 4, kCountStep = 3;

}  // namespace

AnalysisDescriptor FleissKappaDescriptor() {
  AnalysisDescriptor d;
  d.name = "fleiss-kappa";
  d.summary = "agreement of several raters on 2 to 6 categories: Fleiss' kappa and its test";
  d.command = cmFleissKappa;
  d.menu_text_key = kKappaSeveralRatersKey;
  d.help_context = hcFleissKappa;
  // The title is looked up at each call, not fixed when the descriptor is built.
  d.title = [] { return GetStr(kFleissTitleKey); };
  FormSpec& f = d.form;
  f.layout = FormLayout::Rows;
  for (int j = 0; j < 6; ++j) {
    const char letter = static_cast<char>('A' + j);
    // The counts start at columns 4, 7, 10, 13, 16 and 19, two digits wide, which leaves one blank
    // between neighbours.
    FieldSpec count = EntryField(std::string(1, static_cast<char>('a' + j)),
                                 std::string("raters who chose ") + letter, "##", 0, 99, true,
                                 kFirstCount + kCountStep * j, 2);
    if (j == 0) count.label_x = 1;
    f.row_fields.push_back(count);
  }
  // Rows count from 0 and subjects from 1; padding to two places aligns 1 to 9 with 10 to 30.
  f.row_label = [](int r) { return PadLeft(std::to_string(r + 1), 2); };
  f.texts.push_back({1, 1, [] {
                       std::string heads;
                       // The letters repeat over each of the three groups: C of the second group
                       // is put at 20 + 4 + 6 = 30.
                       for (int g = 0; g < 3; ++g)
                         for (int j = 0; j < 6; ++j)
                           PutAt(std::string(1, static_cast<char>('A' + j)), heads,
                                 kGroupStep * g + kFirstCount + kCountStep * j);
                       // Dropping the first character moves the headings one place to the left.
                       return heads.substr(1);
                     }});
  f.min_rows = 2;
  f.max_rows = 3 * kSubjectsPerGroup;
  f.min_columns = 2;
  f.max_columns = 6;
  f.rows_per_group = kSubjectsPerGroup;
  f.group_step = kGroupStep;
  f.width = 78;
  f.height = 22;
  f.output_y = 13;
  f.chart_button = false;
  // The report records the numbers by name and the chart below looks them up, so a name must be
  // changed in both.
  d.compute = FleissKappaReport;
  d.report_chart = FleissKappaReportChart;
  return d;
}
