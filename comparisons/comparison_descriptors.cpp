/*
 * Builds the descriptors of six comparisons, each function filling an AnalysisDescriptor with its
 * command, menu text, form and compute function, and with charts and named chart slots where the
 * comparison has them. Means, percentages, ridits and rates get their form from GroupRows and then
 * change what differs; the two variances use fixed fields and the r x c test a table of counts.
 * Titles and headings are lambdas, so their text is looked up when they are called, not when the
 * descriptor is built. The functions compute no statistics and share no state; each returns a
 * fresh descriptor by value.
 */
#include "comparisons/comparison_descriptors.h"

#include <string>

#include "comparisons/agreement_report_chart.h"
#include "comparisons/comparison_report_chart.h"
#include "comparisons/means_chart.h"
#include "comparisons/means_report.h"
#include "comparisons/percentages_report.h"
#include "comparisons/rates_report.h"
#include "comparisons/ridit_report.h"
#include "comparisons/rxc_chart.h"
#include "comparisons/rxc_report.h"
#include "comparisons/variances_chart.h"
#include "comparisons/variances_report.h"
#include "ui/conversions.h"
#include "ui/form_fields.h"
#include "ui/language_strings.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kPercentagesKey = 141;             // "~P~ercentages"
constexpr int kMeansAnovaKey = 142;              // "~M~eans (ANOVA)"
constexpr int kChiSquareRxCItemKey = 152;        // "~C~hi-square, r x c table"
constexpr int kComparisonRatesKey = 154;         // "Comparison of ~r~ates"
constexpr int kChiSquareRxCTitleKey = 198;       // "Chi-square test, r x c table"
constexpr int kChiSquareKey = 200;               // "Chi-square"
constexpr int kRowsColumnsLabelKey = 201;        // "Rows     Columns"
constexpr int kComparisonMeansAnovaKey = 399;    // "Comparison of means (ANOVA)"
constexpr int kComparisonTwoVariancesKey = 485;  // "Comparison of two variances"
constexpr int kComparisonPercentagesKey = 503;   // "Comparison of percentages"
constexpr int kRiditAnalysisKey = 549;           // "R~i~dit analysis"
constexpr int kRiditReferenceKey = 554;          // "Category   Reference  Compared        Ridit"
constexpr int kTwoVariancesKey = 574;            // "Two ~v~ariances"

// A form of 2 to 10 rows under one heading, the number of rows asked first
// (title and label keys, the dialog's height and the label's column); the
// window is 65 (or `width`) wide and k + 12 high, its output pane from row
// k + 3.
FormSpec GroupRows(std::vector<FieldSpec> row_fields, int label_x, int title_key, int label_key, int height,
                   int count_label_x, int heading_key, int heading_x, int width = 65) {
  FormSpec form;
  form.layout = FormLayout::Rows;
  // Only the first field carries the label's column, because the label belongs to the row as a
  // whole. The list must not be empty, and this line must come before the move, after which
  // row_fields no longer holds the fields.
  row_fields.front().label_x = label_x;
  form.row_fields = std::move(row_fields);
  form.min_rows = 2;
  form.max_rows = 10;
  form.count_title_key = title_key;
  form.count_label_key = label_key;
  form.count_height = height;
  form.count_label_x = count_label_x;
  // The key is captured by value: the lambda outlives this call, and a reference to the parameter
  // would dangle.
  form.texts = {{heading_x, 1, [heading_key] { return GetStr(heading_key); }}};
  form.width = width;
  // These are the sizes at the maximum of k = 10 rows: 10 + 12 = 22 lines, with the output pane
  // from row 10 + 3 = 13.
  form.height = 22;
  form.output_y = 13;
  // Off unless a caller turns it on afterwards, as MeansDescriptor does; a comparison without a
  // chart function needs no button.
  form.chart_button = false;
  return form;
}

}  // namespace

AnalysisDescriptor MeansDescriptor() {
  AnalysisDescriptor d;
  d.name = "means";
  d.summary = "comparison of 2 to 10 means (analysis of variance; Welch for two unequal variances)";
  d.command = cmMeans;
  d.menu_text_key = kMeansAnovaKey;
  d.help_context = hcMeans;
  d.title = [] { return GetStr(kComparisonMeansAnovaKey); };
  // The mean is the one entry that may be negative. The variance starts at 0 and takes decimals,
  // while n must be a whole number.
  d.form = GroupRows({EntryField("mean", "the group's mean", "#####.####", -9999999, 999999999.9L, false, 7, 2),
                      EntryField("var", "its variance (not the standard deviation)", "#####.####", 0, 999999999.9L,
                                 false, 20, 2),
                      EntryField("n", "its number of observations", "####", 0, 9999, true, 33, 2)},
                     2, 390, 625, 15, 8, 482, 1);
  // Has to follow the GroupRows call, whose result replaces the whole form and has the button off.
  d.form.chart_button = true;
  d.compute = MeansReport;
  d.chart = MeansChart;
  d.report_chart = MeansReportChart;
  // The form asks for variances, but the slots are named for standard deviations. Group 1 gives
  // mean_1 and sd_1, group 2 mean_2 and sd_2, and so on, with groups counted from 1.
  for (int group = 1; group <= kMeansMaxGroups; ++group) {
    d.chart_slots.push_back({"mean_" + std::to_string(group), MeanSlot(group)});
    d.chart_slots.push_back({"sd_" + std::to_string(group), SdSlot(group)});
  }
  return d;
}

AnalysisDescriptor PercentagesDescriptor() {
  AnalysisDescriptor d;
  d.name = "percentages";
  d.summary = "comparison of 2 to 10 percentages (chi-square of the k x 2 table)";
  d.command = cmSeveralPercentages;
  d.menu_text_key = kPercentagesKey;
  d.help_context = hcSeveralPercentages;
  d.title = [] { return GetStr(kComparisonPercentagesKey); };
  // The percentage is limited to 0 to 100 and may have decimals; the denominator is a whole
  // number. The last argument narrows the window to 60 from the default of 65.
  d.form = GroupRows({EntryField("pct", "the group's percentage", "######.###", 0, 100, false, 16, 2),
                      EntryField("n", "its denominator", "#########", 0, 999999999, true, 30, 2)},
                     10, 503, 625, 14, 8, 504, 8, 60);
  d.compute = PercentagesReport;
  // Only the chart for exported files is set. There is no d.chart and there are no chart slots,
  // which agrees with the button that GroupRows leaves off.
  d.report_chart = PercentagesReportChart;
  return d;
}

AnalysisDescriptor RiditDescriptor() {
  AnalysisDescriptor d;
  d.name = "ridit";
  d.summary = "ridit analysis of 2 to 10 ordered categories, reference against compared group";
  d.command = cmRidit;
  d.menu_text_key = kRiditAnalysisKey;
  d.help_context = hcRidit;
  // The menu text doubles as the title, so the tildes that mark its shortcut letter are taken out.
  d.title = [] { return StripTilde(GetStr(kRiditAnalysisKey)); };
  // The heading key given here is passed only because GroupRows requires one; the texts it builds
  // are replaced just below.
  d.form = GroupRows({EntryField("ref", "the category's count in the reference group", "#####", 0, 99999, true, 16,
                                 2),
                      EntryField("cmp", "its count in the compared group", "#####", 0, 99999, true, 28, 2)},
                     5, 549, 552, 14, 1, 554, 2);
  // The heading as the window has room for it: its first 36 characters.
  d.form.texts = {{2, 1, [] { return PadRight(GetStr(kRiditReferenceKey), 36); }}};
  // Rows are labelled by category letter instead of by number, with the tildes around the letter
  // as in the menu texts.
  d.form.row_label = [](int r) { return "~" + CategoryLetter(r) + "~"; };
  d.compute = RiditReport;
  return d;
}

AnalysisDescriptor RatesDescriptor() {
  AnalysisDescriptor d;
  d.name = "rates";
  d.summary = "comparison of 2 to 10 rates (events and person-time, chi-square against equal rates)";
  d.command = cmSeveralRates;
  d.menu_text_key = kComparisonRatesKey;
  d.help_context = hcSeveralRates;
  d.title = [] { return StripTilde(GetStr(kComparisonRatesKey)); };
  // Events are whole numbers, but person-time takes decimals, as it may add up parts of years.
  d.form = GroupRows({EntryField("events", "the group's number of events", "######", 0, 999999, true, 17, 2),
                      EntryField("time", "its person-time (or population) at risk", "#####.####", 0, 999999999.9L,
                                 false, 27, 2)},
                     8, 154, 626, 14, 10, 505, 8);
  // r counts from 0, hence the + 1: the first row reads "Nº~1~".
  d.form.row_label = [](int r) { return "Nº~" + IntToStr(r + 1) + "~"; };
  d.compute = RatesReport;
  d.report_chart = RatesReportChart;
  return d;
}

AnalysisDescriptor VariancesDescriptor() {
  AnalysisDescriptor d;
  d.name = "variances";
  d.summary = "comparison of two variances (F ratio of the larger to the smaller)";
  d.command = cmTwoVariances;
  d.menu_text_key = kTwoVariancesKey;
  d.help_context = hcTwoVariances;
  d.title = [] { return GetStr(kComparisonTwoVariancesKey); };
  // Sets what the four fields have in common: a minimum of 0, the entry at column 35 and the label
  // at column 7. The caller supplies only what varies, the line y included.
  auto field = [](const char* name, const char* description, const char* mask, long double max, bool integer,
                  int key, const char* label, int y) {
    FieldSpec f = EntryField(name, description, mask, 0, max, integer, 35, y);
    f.label_key = key;
    f.label = label;
    f.label_x = 7;
    return f;
  };
  d.form.layout = FormLayout::Fields;
  d.form.fields = {field("var1", "variance of sample 1", "######.##", 999999, false, 486, " Nº~1~: ", 2),
                   field("n1", "observations in sample 1", "####", 9999, true, 235, " Nº1: ", 3),
                   field("var2", "variance of sample 2", "######.##", 999999, false, 486, " Nº~2~: ", 4),
                   field("n2", "observations in sample 2", "####", 9999, true, 235, " Nº2: ", 5)};
  d.form.width = 65;
  d.form.height = 16;
  d.form.output_y = 7;
  d.compute = VariancesReport;
  d.chart = VariancesChart;
  d.report_chart = VariancesReportChart;
  d.chart_slots = VariancesChartSlots();
  return d;
}

AnalysisDescriptor RxCDescriptor() {
  AnalysisDescriptor d;
  d.name = "rxc";
  d.summary = "chi-square test of an r x c table of counts (2 to 6 rows of 2 to 6 counts)";
  d.command = cmChiSquareRxC;
  d.menu_text_key = kChiSquareRxCItemKey;
  d.help_context = hcChiSquareRxC;
  d.title = [] { return GetStr(kChiSquareRxCTitleKey); };
  d.form.layout = FormLayout::CountTable;
  // One field per possible column, c1 to c6. Six matches max_columns below, and the two must
  // change together or a column would have no field.
  for (int c = 1; c <= 6; ++c) {
    const std::string column = std::to_string(c);
    d.form.row_fields.push_back(
        EntryField("c" + column, "count of column " + column, "#######", 0, 9999999, true, 0, 0));
  }
  d.form.min_rows = 2;
  d.form.max_rows = 6;
  d.form.min_columns = 2;
  d.form.max_columns = 6;
  d.form.count_title_key = kChiSquareKey;
  d.form.count_label_key = kRowsColumnsLabelKey;
  d.compute = RxCReport;
  d.chart = RxCChart;
  d.report_chart = RxCReportChart;
  // The slots are named as a grid six columns wide, whatever the size of the table entered. For i
  // = 8, 8 / 6 + 1 = 2 and 8 % 6 + 1 = 3, so slot kSlotFirstCount + 8 is count_2_3.
  for (int i = 0; i < 36; ++i)
    d.chart_slots.push_back({"count_" + std::to_string(i / 6 + 1) + "_" + std::to_string(i % 6 + 1),
                             kSlotFirstCount + i});
  // The size of the table and the test results follow the 36 counts; rows and cols tell a reader
  // how much of the grid is in use.
  d.chart_slots.insert(d.chart_slots.end(), {{"rows", kSlotRows},
                                             {"cols", kSlotCols},
                                             {"chi_square", kSlotChiSquare},
                                             {"df", kSlotDf},
                                             {"p", kSlotP},
                                             {"small_expected_percent", kSlotSmallPercent},
                                             {"corrected", kSlotCorrected},
                                             {"exact_p", kSlotExactP}});
  return d;
}
