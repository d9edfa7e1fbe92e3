/*
 * Builds the descriptors of the case-control analyses: the names and menu keys, the input form,
 * and the callbacks that compute, draw and export. The unmatched table, the matched pairs and the
 * 1:2 sets have one builder each, which takes the reading and serves both the ordinary and the
 * vaccine version. Values travel by position: the order in which a form lists its fields is the
 * order in which its compute callback reads them. In the table forms that callback first echoes
 * the entered counts and then calls the report, which fills the graph texts that the chart
 * callback is given. The callbacks outlive the builders, so they capture the reading by value.
 */
#include "casecontrol/casecontrol_descriptors.h"

#include <array>
#include <cstdint>
#include <string>

#include "casecontrol/case_control_chart.h"
#include "casecontrol/case_control_report.h"
#include "casecontrol/case_control_report_chart.h"
#include "casecontrol/matched_report.h"
#include "casecontrol/screening_chart.h"
#include "casecontrol/screening_report.h"
#include "casecontrol/screening_report_chart.h"
#include "casecontrol/stratified_odds_chart.h"
#include "casecontrol/stratified_odds_report.h"
#include "casecontrol/vaccine_screening_chart.h"
#include "casecontrol/vaccine_screening_report.h"
#include "graphics/report_chart/strata_forest.h"
#include "ui/chart_input.h"
#include "ui/conversions.h"
#include "ui/count_table.h"
#include "ui/form_fields.h"
#include "ui/language_strings.h"
#include "ui/settings.h"
#include "ui/two_by_two_table.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kStratifiedOddsRatioKey = 134;            // "~S~tratified odds ratio"
constexpr int kScreeningMethodKey = 232;                // "~S~creening method"
constexpr int kScreeningTestKey = 234;                  // "~S~creening test"
constexpr int kMatchedPairsTitleKey = 396;              // "Matched pairs (1:1)"
constexpr int kMatched12TitleKey = 397;                 // "Matched sets, 1 case : 2 controls"
constexpr int kScreeningTestEvaluationKey = 398;        // "Screening test evaluation"
constexpr int kDiseaseShortKey = 443;                   // "Dis"
constexpr int kIllKey = 457;                            // "Ill"
constexpr int kStratifiedCaseControlAnalysisKey = 494;  // "Stratified case-control analysis"
constexpr int kNumberStrataKey = 495;                   // "Number of strata"
constexpr int kExposedUnexposedHeadKey = 498;           // "          Exposed        Unexposed"
constexpr int kStrataTableHeadKey = 499;                // "Stratum Ill+    Ill-    Ill+    Ill-"
constexpr int kOddsRatioKey = 519;                      // "Odds ratio"
constexpr int kPrevalencePercentKey = 857;              // "~P~revalence (%)"

// Heads of the table windows (beside kExposedHead and kVaccinatedHead):
// case, control, test, and the case beside a matched set's row.
constexpr int kCaseHead = 1757, kControlHead = 1758, kTestHead = 1759, kMatchedCaseHead = 1760;
constexpr int kMatched12VaccineTitle = 1766;

// Drops any decimals, so 12.7 becomes 12. The cast is undefined for a value beyond std::int32_t,
// so a field's limits have to keep its counts within that range.
std::int32_t Count(long double v) { return static_cast<std::int32_t>(v); }

// The four cells a, b, c, d of a Table2x2 form, with their heads: the
// column heads over the box and the row heads beside it.
// `row_key` is the GetStr key of the row head, shown with "+" and "-".
void TwoByTwoForm(AnalysisDescriptor& d, std::array<std::string, 4> cells, std::function<std::string()> columns,
                  int row_key) {
  d.form.layout = FormLayout::Table2x2;
  // The positions are fixed: field 0 is a, 1 is b, 2 is c and 3 is d, and the compute callbacks
  // read them by these indexes. The assignment replaces any fields set before, so further fields
  // have to be added after this call.
  d.form.fields = {TableCell("a", cells[0]), TableCell("b", cells[1]), TableCell("c", cells[2]),
                   TableCell("d", cells[3])};
  // The heads are functions and not strings, so each text is looked up when the form asks for it.
  // `row_key` is captured by value because the parameter is gone by then, and `columns` is moved
  // from and cannot be used again here.
  d.form.texts = {{7, 1, std::move(columns)},
                  {1, 3, [row_key] { return GetStr(row_key) + "+"; }},
                  {1, 5, [row_key] { return GetStr(row_key) + "-"; }}};
  d.form.width = 75;
  d.form.height = 20;
}

// Heads of the table echoes, in each analysis's own words.
constexpr int kExposedKey = 462, kUnexposedKey = 571, kVaccinatedKey = 1506, kUnvaccinatedKey = 1507;
constexpr int kCasesKey = 1505, kControlsKey = 412;
constexpr int kTestPositiveKey = 1508, kTestNegativeKey = 1509, kDiseasedKey = 1510, kNotDiseasedKey = 1511;
constexpr int kCaseExposedKey = 1512, kCaseUnexposedKey = 1513, kControlExposedKey = 1514,
              kControlUnexposedKey = 1515;
constexpr int kCaseVaccinatedKey = 1516, kCaseUnvaccinatedKey = 1517, kControlVaccinatedKey = 1518,
              kControlUnvaccinatedKey = 1519;

TableHeads CaseControlHeads(Reading reading) {
  const bool vaccine = reading == Reading::Vaccine;
  // Row heads first, then column heads, matching cells a and b in the exposed row and c and d in
  // the unexposed one.
  return {{GetStr(vaccine ? kVaccinatedKey : kExposedKey), GetStr(vaccine ? kUnvaccinatedKey : kUnexposedKey)},
          {GetStr(kCasesKey), GetStr(kControlsKey)}};
}

// A pair's case by row, its control by column.
TableHeads MatchedPairHeads(Reading reading) {
  if (reading == Reading::Vaccine)
    return {{GetStr(kCaseVaccinatedKey), GetStr(kCaseUnvaccinatedKey)},
            {GetStr(kControlVaccinatedKey), GetStr(kControlUnvaccinatedKey)}};
  return {{GetStr(kCaseExposedKey), GetStr(kCaseUnexposedKey)},
          {GetStr(kControlExposedKey), GetStr(kControlUnexposedKey)}};
}

// The two readings share form, computation and chart; they differ in words, command, menu text and
// help topic. `reading` is passed on to the report, which chooses the fraction and its labels by
// it.
AnalysisDescriptor CaseControl(Reading reading) {
  const bool vaccine = reading == Reading::Vaccine;
  AnalysisDescriptor d;
  d.name = vaccine ? "case-control-vaccine" : "case-control";
  d.summary = vaccine ? "case-control table read as vaccine efficacy"
                      : "case-control two-by-two table: exposure, odds ratio, fraction, exact limits";
  d.command = vaccine ? cmCaseControlVaccine : cmCaseControl2x2;
  d.menu_text_key = vaccine ? 238 : 131;
  d.help_context = vaccine ? hcCaseControlVaccine : hcCaseControl2x2;
  d.title = [reading] { return CaseControlTitle(reading); };
  // Also the stem of the negative descriptions: "un" in front gives "unvaccinated cases" or
  // "unexposed cases".
  const std::string r = vaccine ? "vaccinated" : "exposed";
  TwoByTwoForm(
      d, {r + " cases", r + " controls", "un" + r + " cases", "un" + r + " controls"},
      [] { return GetStr(kIllKey) + "+    " + GetStr(kIllKey) + "-"; }, vaccine ? kVaccinatedHead : kExposedHead);
  // at() throws std::out_of_range if fewer than four values arrive, instead of reading past the
  // end. The fourth cell is called `dd` to keep it apart from the descriptor `d`.
  d.compute = [reading](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText& graph) {
    const std::int32_t a = Count(v.fields.at(0)), b = Count(v.fields.at(1)), c = Count(v.fields.at(2)),
                       dd = Count(v.fields.at(3));
    // The echo comes first, since CaseControlReport continues the text below it and does not print
    // the cells itself.
    Write2x2Table(a, b, c, dd, CaseControlHeads(reading), report);
    return CaseControlReport(a, b, c, dd, reading, report, ui, graph);
  };
  d.chart = [reading](const GraphText& graph, Canvas& canvas) { DrawCaseControlChart(graph, reading, canvas); };
  d.report_chart = CaseControlReportChart;
  // The same slot list as the report's, so the names listed for this analysis follow the slots
  // CaseControlReport fills.
  d.chart_slots = CaseControlChartSlots();
  return d;
}

AnalysisDescriptor MatchedPairs(Reading reading) {
  const bool vaccine = reading == Reading::Vaccine;
  AnalysisDescriptor d;
  d.name = vaccine ? "matched-pairs-vaccine" : "matched-pairs";
  d.summary = vaccine ? "1:1 matched pairs read as vaccine efficacy"
                      : "1:1 matched case-control pairs: odds ratio, McNemar test, fraction";
  d.command = vaccine ? cmMatched1to1Vaccine : cmMatched1to1;
  d.menu_text_key = vaccine ? 241 : 132;
  d.help_context = vaccine ? hcMatched1to1Vaccine : hcMatched1to1;
  d.title = [vaccine] { return vaccine ? VaccineTitle(396) : GetStr(kMatchedPairsTitleKey); };
  const std::string r = vaccine ? "vaccinated" : "exposed";
  // The unit counted is a pair and not a person. With the case by row and the control by column,
  // the second cell is "case exposed, control not" and the third the reverse; exchanging these two
  // would turn the direction of the association round.
  TwoByTwoForm(d, {"pairs both " + r, "pairs, case " + r + " and control not", "pairs, control " + r + " and case not",
                   "pairs neither " + r},
               [] { return GetStr(kControlHead) + "+   " + GetStr(kControlHead) + "-"; }, kCaseHead);
  d.compute = [reading](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText& graph) {
    // Echoes the four pair counts under the heads of MatchedPairHeads, whose rows are the case's
    // exposure. The report then receives the values as entered, not these converted counts.
    Write2x2Table(Count(v.fields.at(0)), Count(v.fields.at(1)), Count(v.fields.at(2)), Count(v.fields.at(3)),
                  MatchedPairHeads(reading), report);
    return MatchedPairsReport(v, reading, report, ui, graph);
  };
  d.chart = [reading](const GraphText& graph, Canvas& canvas) {
    // The chart has the plain matched-pairs title in both readings; the vaccine reading reaches it
    // through `reading`, while the window title above carries it in words.
    DrawMatchedChart(graph, reading, GetStr(kMatchedPairsTitleKey), canvas);
  };
  d.report_chart = MatchedReportChart;
  // The matched analyses list the odds ratio and fraction slots alone, without the exposure,
  // Fisher and chi-square slots of the unmatched table.
  d.chart_slots = OddsAndFractionChartSlots();
  return d;
}

// The 1:2 sets: two rows (the case exposed, unexposed) of three columns
// (both controls exposed, one, neither).
AnalysisDescriptor Matched12(Reading reading) {
  const bool vaccine = reading == Reading::Vaccine;
  AnalysisDescriptor d;
  d.name = vaccine ? "matched-1to2-vaccine" : "matched-1to2";
  d.summary = vaccine ? "1:2 matched sets read as vaccine efficacy"
                      : "1:2 matched sets (one case, two controls): odds ratio, test, fraction";
  d.command = vaccine ? cmMatched1to2Vaccine : cmMatched1to2;
  d.menu_text_key = vaccine ? 242 : 133;
  d.help_context = vaccine ? hcMatched1to2Vaccine : hcMatched1to2;
  // The vaccine reading's menu item opens the help on the matched pairs' vaccine topic.
  if (vaccine) d.menu_help_context = hcMatched1to1Vaccine;
  // Read as vaccine efficacy, the two titles together would not fit the
  // window's frame: the window has a short one of its own.
  d.title = [vaccine] { return GetStr(vaccine ? kMatched12VaccineTitle : 397); };
  const std::string r = vaccine ? "vaccinated" : "exposed";
  // Cells 10 wide, as the table's report lines need a pane of 34 columns.
  FieldSpec cell = TableCell("", "");
  // The mask has eight places, while the maximum below has seven digits, well inside std::int32_t
  // for Count.
  cell.mask = "########";
  cell.max = 9999999;
  d.form.layout = FormLayout::CountTable;
  // Three copies of one cell, so mask and maximum have to be set before this line; the names and
  // descriptions are then given to each copy.
  d.form.row_fields = {cell, cell, cell};
  d.form.row_fields[0].name = "both";
  d.form.row_fields[0].description = "sets with both controls " + r;
  d.form.row_fields[1].name = "one";
  d.form.row_fields[1].description = "sets with one control " + r;
  d.form.row_fields[2].name = "none";
  d.form.row_fields[2].description = "sets with no control " + r;
  // Minimum and maximum are equal, which fixes the table at two rows: the case exposed and the
  // case unexposed. The compute callback relies on both being there.
  d.form.min_rows = 2;
  d.form.max_rows = 2;
  // The control heads over their columns, "Case" beside them (not over the
  // box's corner), the case's exposure beside its row.
  d.form.texts = {{1, 1, [] { return GetStr(kMatchedCaseHead); }},
                  {6, 1, [] { return GetStr(kControlHead) + " 2+"; }},
                  {14, 1, [] { return GetStr(kControlHead) + " 1+1-"; }},
                  {26, 1, [] { return GetStr(kControlHead) + " 2-"; }},
                  {1, 3, [] { return std::string("+"); }},
                  {1, 5, [] { return std::string("-"); }}};
  d.compute = [reading, vaccine](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText& graph) {
    // The six cells are needed in two shapes: as integers for the echo, and as a flat list of
    // fields for Matched12Report, since the form delivers them as rows.
    std::array<std::int32_t, 6> counts{};
    AnalysisValues sets;
    for (std::size_t i = 0; i < 6; ++i) {
      // Row i / 3 and column i % 3 walk the table row by row. Index 4 is row 1, column 1: an
      // unexposed case with one of its two controls exposed.
      counts[i] = Count(v.rows.at(i / 3).at(i % 3));
      sets.fields.push_back(v.rows.at(i / 3).at(i % 3));
    }
    const TableHeads heads{{GetStr(vaccine ? kCaseVaccinatedKey : kCaseExposedKey),
                            GetStr(vaccine ? kCaseUnvaccinatedKey : kCaseUnexposedKey)},
                           {"Ctrl 2+", "Ctrl 1+1-", "Ctrl 2-"}};
    // The 2 and 3 are rows and columns and have to agree with the heads and with the order in
    // which `counts` was filled.
    WriteCountTable(counts, 2, 3, heads, report);
    return Matched12Report(sets, reading, report, ui, graph);
  };
  d.chart = [reading](const GraphText& graph, Canvas& canvas) {
    DrawMatchedChart(graph, reading, GetStr(kMatched12TitleKey), canvas);
  };
  d.report_chart = MatchedReportChart;
  d.chart_slots = OddsAndFractionChartSlots();
  return d;
}

}  // namespace

AnalysisDescriptor StratifiedOddsDescriptor() {
  AnalysisDescriptor d;
  d.name = "case-control-strata";
  d.summary = "stratified case-control study: stratum and Mantel-Haenszel odds ratios, exact estimate";
  d.command = cmStratifiedOddsRatio;
  d.menu_text_key = kStratifiedOddsRatioKey;
  d.help_context = hcStratifiedOddsRatio;
  d.title = [] { return GetStr(kStratifiedCaseControlAnalysisKey); };
  FormSpec& f = d.form;
  f.layout = FormLayout::Rows;
  const char* names[] = {"a", "b", "c", "d"};
  const char* descriptions[] = {"exposed cases", "exposed controls", "unexposed cases", "unexposed controls"};
  // The four columns start at x = 7, 15, 23 and 31. Cells five places wide leave three free
  // between neighbours, and the head texts below are spaced for these positions.
  for (int j = 0; j < 4; ++j) {
    FieldSpec cell = TableCell(names[j], descriptions[j]);
    cell.mask = "#####";
    // The largest number the five places of the mask can hold.
    cell.max = 99999;
    cell.x = 7 + 8 * j;
    cell.y = 3;
    cell.label_x = 2;
    f.row_fields.push_back(cell);
  }
  // A single stratum is not accepted here; that table belongs to the unmatched analysis.
  f.min_rows = 2;
  f.max_rows = 10;
  f.count_title_key = kNumberStrataKey;
  f.count_height = 15;
  f.count_radio_y = 3;
  // The second head is put together when it is asked for, so its confidence label follows the
  // settings in force at that moment.
  f.texts = {{1, 1, [] { return GetStr(kExposedUnexposedHeadKey); }},
             {1, 2, [] { return GetStr(kStrataTableHeadKey) + "    OR " + ConfidenceLabel(CurrentSettings()) + "CI"; }}};
  f.width = 75;
  // The 10 here and in the next line is the same number as max_rows and gives a height of 23 and
  // an output position of 14. A new max_rows does not carry over to them, so the three have to be
  // changed together.
  f.height = 10 + 13;
  f.output_y = 10 + 4;
  d.questions = {{"exact", "conditional estimate with exact and mid-p limits", true}};
  d.compute = StratifiedOddsReport;
  d.chart = DrawStratifiedOddsChart;
  // The forest of the stratum odds ratios the report recorded
  // (graphics/report_chart/strata_forest.h).
  d.report_chart = [](const ChartInput& input, Canvas& canvas) {
    // The number of rows entered is the number of strata, and "odds_ratio" is the name under which
    // the forest looks for their recorded values. It has to match the name the report uses.
    DrawStrataForest(canvas, input.Title(), static_cast<int>(input.values.rows.size()), input.report,
                     {"odds_ratio", GetStr(kOddsRatioKey)});
  };
  d.chart_slots = {{"strata", kSlotStrata}};
  return d;
}

// The builders above are local to this file; these six functions fix the reading and are the way
// in from outside.
AnalysisDescriptor CaseControlDescriptor() { return CaseControl(Reading::Ordinary); }
AnalysisDescriptor CaseControlVaccineDescriptor() { return CaseControl(Reading::Vaccine); }
AnalysisDescriptor MatchedPairsDescriptor() { return MatchedPairs(Reading::Ordinary); }
AnalysisDescriptor MatchedPairsVaccineDescriptor() { return MatchedPairs(Reading::Vaccine); }
AnalysisDescriptor Matched12Descriptor() { return Matched12(Reading::Ordinary); }
AnalysisDescriptor Matched12VaccineDescriptor() { return Matched12(Reading::Vaccine); }

AnalysisDescriptor VaccineScreeningDescriptor() {
  AnalysisDescriptor d;
  d.name = "vaccine-screening";
  d.summary = "vaccine efficacy by the screening method, from PPV and PCV";
  d.command = cmVaccineScreening;
  d.menu_text_key = kScreeningMethodKey;
  d.help_context = hcVaccineScreening;
  // Assigns the function itself and not its result, so the title is looked up when it is needed.
  d.title = VaccineEfficacy;
  // Builds one percent field. The two fields differ in name, description, label and line, so
  // limits and mask are kept in one place.
  auto percent = [](const char* name, const char* description, int key, int y) {
    FieldSpec f;
    f.name = name;
    f.description = description;
    f.label_key = key;
    f.mask = "###.##";
    f.min = 0;
    // Lies between the last value the mask's two decimals can give below 100 and 100 itself: 99.99
    // is accepted, 100.00 is not. The usual screening formula divides by 1 - PCV, which is zero at
    // 100%.
    f.max = 99.999L;
    f.integer = false;
    f.x = 39;
    f.y = y;
    f.label_x = 2;
    return f;
  };
  d.form.layout = FormLayout::Fields;
  d.form.fields = {percent("ppv", "percent of the population vaccinated", 422, 2),
                   percent("pcv", "percent of the cases vaccinated", 423, 4)};
  d.form.width = 65;
  d.form.height = 15;
  d.form.output_y = 6;
  d.compute = VaccineScreeningReport;
  d.chart = DrawVaccineScreeningChart;
  d.report_chart = VaccineScreeningReportChart;
  d.chart_slots = VaccineScreeningChartSlots();
  return d;
}

AnalysisDescriptor ScreeningDescriptor() {
  AnalysisDescriptor d;
  d.name = "screening";
  d.summary = "screening test: sensitivity, specificity, predictive values, likelihood ratios";
  d.command = cmScreeningTest;
  d.menu_text_key = kScreeningTestKey;
  d.help_context = hcScreeningTest;
  d.title = [] { return GetStr(kScreeningTestEvaluationKey); };
  // Called before the prevalence is added, because it assigns the whole field list.
  TwoByTwoForm(
      d,
      {"test positive, diseased", "test positive, not diseased", "test negative, diseased",
       "test negative, not diseased"},
      [] { return GetStr(kDiseaseShortKey) + "+    " + GetStr(kDiseaseShortKey) + "-"; }, kTestHead);
  FieldSpec prevalence;
  prevalence.name = "prevalence";
  prevalence.description = "a prevalence in percent for the predictive values (0: none)";
  prevalence.option = "prevalence";
  prevalence.also_positional = true;
  prevalence.label_key = kPrevalencePercentKey;
  prevalence.mask = "##.##";
  // Zero is an allowed entry and means that no prevalence was given, as the description tells the
  // user.
  prevalence.min = 0;
  // The largest value the mask ##.## can hold, so a prevalence of 100% cannot be entered.
  prevalence.max = 99.99L;
  prevalence.integer = false;
  prevalence.x = 51;
  prevalence.y = 3;
  prevalence.label_x = 25;
  // The prevalence becomes field 4, behind the four cells, and the apparent prevalence fields
  // start at 5. Inserting a field earlier would shift the indexes read by the echo.
  d.form.fields.push_back(prevalence);
  for (const FieldSpec& f : ApparentPrevalenceFields()) d.form.fields.push_back(f);
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText& graph) {
    // Echoes just the four cells, the test result by row and the disease by column.
    // ScreeningReport gets the whole of `v`, because the prevalence fields behind the cells are
    // part of its input.
    Write2x2Table(Count(v.fields.at(0)), Count(v.fields.at(1)), Count(v.fields.at(2)), Count(v.fields.at(3)),
                  {{GetStr(kTestPositiveKey), GetStr(kTestNegativeKey)}, {GetStr(kDiseasedKey), GetStr(kNotDiseasedKey)}},
                  report);
    return ScreeningReport(v, report, ui, graph);
  };
  d.chart = DrawScreeningChart;
  d.report_chart = ScreeningReportChart;
  d.chart_slots = ScreeningChartSlots();
  return d;
}
