/*
 * Describes the kappa analysis to the user interface: a square table of counts whose size the user
 * chooses first, and the functions that compute and draw it. KappaReport fills the graph text
 * slots, DrawKappaChart reads them, and KappaChartSlots gives the same slots their names, so the
 * three must stay in agreement.
 */
#include "comparisons/kappa_descriptor.h"

#include <string>

#include "comparisons/agreement_report_chart.h"
#include "comparisons/kappa_chart.h"
#include "comparisons/kappa_report.h"
#include "ui/form_fields.h"
#include "ui/language_strings.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kAgreementBetweenTwoObserversKey = 548;  // "Agreement between two observers (kappa)"
constexpr int kKappaAgreementKey = 575;                // "~K~appa agreement"
constexpr int kNumberRowsKey = 626;                    // "Number of ~r~ows"
constexpr int kObserverShortKey = 627;                 // "Obs."

}  // namespace

AnalysisDescriptor KappaDescriptor() {
  AnalysisDescriptor d;
  d.name = "kappa";
  d.summary = "agreement of two observers on 2 to 6 categories: kappa, weighted kappas, their limits";
  d.command = cmKappa;
  d.menu_text_key = kKappaAgreementKey;
  d.help_context = hcKappa;
  d.title = [] { return GetStr(kAgreementBetweenTwoObserversKey); };
  FormSpec& f = d.form;
  f.layout = FormLayout::CountTable;
  // KappaReport takes k from the number of rows and reads k counts from each, so the table needs
  // as many columns as rows.
  f.square = true;
  // Cells 10 wide (a seven-digit mask), categories A to F: observer 1
  // over the columns, observer 2 beside the rows.
  for (int j = 0; j < 6; ++j) {
    // A constant of each pass, copied into the lambdas below, which are called long after the loop
    // has ended.
    const char letter = static_cast<char>('A' + j);
    f.row_fields.push_back(EntryField(std::string(1, static_cast<char>('a' + j)),
                                      std::string("observer 1 said ") + letter, "#######", 0, 9999999, true, 0, 0));
    // Column heads stand ten apart, A at 11 and F at 61; the row letters in the next line are two
    // lines apart, from 3 to 13.
    f.texts.push_back({11 + 10 * j, 1, [letter] { return std::string(1, letter); }, j + 1});
    f.texts.push_back({1, 3 + 2 * j, [letter] { return std::string(1, letter); }, j + 1});
  }
  f.texts.push_back({1, 1, [] { return GetStr(kObserverShortKey) + " Nº1"; }, 0});
  f.texts.push_back({1, 2, [] { return std::string("Nº2"); }, 0});
  f.min_rows = 2;
  // Equal to the number of row fields set up above; a larger table would need more letters there
  // too.
  f.max_rows = 6;
  f.count_title_key = kKappaAgreementKey;
  f.count_label_key = kNumberRowsKey;
  f.count_width = 40;
  f.count_height = 10;
  f.count_label_x = 6;
  f.count_label_end = 35;
  f.count_radio_x = 10;
  f.count_radio_y = 3;
  f.count_button_width = 12;
  d.compute = KappaReport;
  d.chart = DrawKappaChart;
  d.report_chart = KappaReportChart;
  // Pairs the slots with the names under which KappaReport records the same numbers.
  d.chart_slots = KappaChartSlots();
  return d;
}
