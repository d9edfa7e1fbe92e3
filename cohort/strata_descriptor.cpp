/*
 * Builds the descriptors of the two stratified analyses from one common form. StrataDescriptor
 * sets the row limits, the heads and the named chart slots; each public function then adds its own
 * columns, texts, command, report function and charts. The two charts draw on different data:
 * `chart` reads the graph texts at the slots, while `report_chart` reads the numbers recorded in
 * the report under the ratio's name.
 */
#include "cohort/strata_descriptor.h"

#include <functional>
#include <string>

#include "cohort/cohort_strata_report.h"
#include "cohort/person_time_strata_report.h"
#include "cohort/strata_chart.h"
#include "cohort/strata_slots.h"
#include "graphics/report_chart/strata_forest.h"
#include "ui/chart_input.h"
#include "ui/language_strings.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kStratifiedPersonTimeKey = 124;          // "Stratified p~e~rson-time"
constexpr int kStratifiedTablesKey = 125;              // "~S~tratified tables"
constexpr int kStratifiedCohortAnalysisKey = 492;      // "Stratified cohort analysis"
constexpr int kStratifiedPersonTimeAnalysisKey = 493;  // "Stratified person-time analysis"
constexpr int kNumberStrataKey = 495;                  // "Number of strata"
constexpr int kExposedUnexposedHeadKey = 498;          // "          Exposed        Unexposed"
constexpr int kStrataTableHeadKey = 499;               // "Stratum Ill+    Ill-    Ill+    Ill-"
constexpr int kPersonTimeStrataHeadKey = 500;          // "Stratum Cases  Person-time   Cases  Person-time"

// The report-style chart of a stratified table: the forest of the ratio
// the report recorded for each stratum (graphics/report_chart/strata_forest.h).
std::function<void(const ChartInput&, Canvas&)> StrataForest(const char* ratio, int label_key) {
  // The lambda outlives this call and keeps only the pointer `ratio`, so the name must have static
  // storage, as the literals passed below do. The label is looked up at drawing time, and the
  // number of strata is the number of input rows.
  return [ratio, label_key](const ChartInput& input, Canvas& canvas) {
    DrawStrataForest(canvas, input.Title(), static_cast<int>(input.values.rows.size()), input.report,
                     {ratio, GetStr(label_key)});
  };
}

// The form both share: 2 to 10 rows asked by the number-of-strata dialog,
// the window 75 wide and 23 high with ten rows.
AnalysisDescriptor StrataDescriptor(std::vector<FieldSpec> row, std::function<std::string()> second_head) {
  AnalysisDescriptor d;
  d.form.layout = FormLayout::Rows;
  d.form.row_fields = std::move(row);
  d.form.min_rows = 2;
  // Tied to the slot layout: an eleventh stratum would fall on slots 51 to 55, which belong to the
  // pooled row.
  d.form.max_rows = kMaxStrata;
  d.form.count_title_key = kNumberStrataKey;
  d.form.count_radio_y = 3;
  // Two heads over the columns: exposed and unexposed, then each column's.
  d.form.texts = {{1, 1, [] { return GetStr(kExposedUnexposedHeadKey); }}, {1, 2, std::move(second_head)}};
  d.form.width = 75;
  d.form.height = 23;
  d.form.output_y = 14;
  // Names all ten stratum rows and then the pooled row, however many strata are entered, so a name
  // keeps its slot. For example, stratum3_ratio is slot 5 * (3 - 1) + 3 = 13, and pooled_exposed
  // is slot 51.
  for (int row_index = 1; row_index <= kPooledRow; ++row_index) {
    const std::string row_name = row_index == kPooledRow ? "pooled" : "stratum" + std::to_string(row_index);
    d.chart_slots.push_back({row_name + "_exposed", StrataSlot(row_index, kStrataExposed)});
    d.chart_slots.push_back({row_name + "_unexposed", StrataSlot(row_index, kStrataUnexposed)});
    d.chart_slots.push_back({row_name + "_ratio", StrataSlot(row_index, kStrataRatio)});
    // In a row the upper limit comes before the lower (texts 4 and 5); the summary below has them
    // the other way round, lower in 57 and upper in 58.
    d.chart_slots.push_back({row_name + "_upper", StrataSlot(row_index, kStrataUpper)});
    d.chart_slots.push_back({row_name + "_lower", StrataSlot(row_index, kStrataLower)});
  }
  d.chart_slots.push_back({"summary", kSummarySlot});
  d.chart_slots.push_back({"summary_lower", kSummaryLowerSlot});
  d.chart_slots.push_back({"summary_upper", kSummaryUpperSlot});
  // The count stands apart at slot 70, clear of the summary's last slot, 58.
  d.chart_slots.push_back({"strata", kStrataCountSlot});
  return d;
}

}  // namespace

AnalysisDescriptor CohortStrataDescriptor() {
  // Each row is a stratum's two-by-two table, the exposed pair before the unexposed pair. The
  // order of the fields must match the column head and what the report function expects.
  AnalysisDescriptor d = StrataDescriptor(
      {
          {"a", "exposed ill", 0, "", "#####", 0, 99999, true, 7, 3, 2, 0},
          {"b", "exposed not ill", 0, "", "#####", 0, 99999, true, 15, 3, 0, 0},
          {"c", "unexposed ill", 0, "", "#####", 0, 99999, true, 23, 3, 0, 0},
          {"d", "unexposed not ill", 0, "", "#####", 0, 99999, true, 31, 3, 0, 0},
      },
      [] { return GetStr(kStrataTableHeadKey); });
  d.name = "cohort-strata";
  d.summary = "stratified cohort: stratum and crude risk ratios, Mantel-Haenszel summary and chi-square";
  d.command = cmStratifiedCohort;
  d.menu_text_key = kStratifiedTablesKey;
  d.help_context = hcStratifiedCohort;
  // A function rather than a string, so the title is looked up when it is asked for and not when
  // the descriptor is built.
  d.title = [] { return GetStr(kStratifiedCohortAnalysisKey); };
  d.compute = CohortStrataReport;
  d.chart = DrawCohortStrataChart;
  // The first argument must be the name under which the report records each stratum's ratio; the
  // label key is the same for both analyses.
  d.report_chart = StrataForest("risk_ratio", 514);
  return d;
}

AnalysisDescriptor PersonTimeStrataDescriptor() {
  // Here the second and fourth fields are person-time, not counts of people without the disease.
  // Their mask is ten characters long instead of five, so the last two columns start at 28 and 36
  // rather than at 23 and 31.
  AnalysisDescriptor d = StrataDescriptor(
      {
          {"a", "exposed cases", 0, "", "#####", 0, 99999, true, 7, 3, 2, 0},
          {"pt1", "exposed person-time", 0, "", "#####.####", 0, 99999999.9L, false, 15, 3, 0, 0},
          {"c", "unexposed cases", 0, "", "#####", 0, 99999, true, 28, 3, 0, 0},
          {"pt0", "unexposed person-time", 0, "", "#####.####", 0, 99999999.9L, false, 36, 3, 0, 0},
      },
      [] { return GetStr(kPersonTimeStrataHeadKey) + "    RR"; });
  d.name = "person-time-strata";
  d.summary = "stratified person-time: stratum and crude rate ratios, Mantel-Haenszel summary";
  d.command = cmStratifiedPersonTime;
  d.menu_text_key = kStratifiedPersonTimeKey;
  d.help_context = hcStratifiedPersonTime;
  d.title = [] { return GetStr(kStratifiedPersonTimeAnalysisKey); };
  d.compute = PersonTimeStrataReport;
  d.chart = DrawPersonTimeStrataChart;
  d.report_chart = StrataForest("rate_ratio", 514);
  return d;
}
