/*
 * Describes the person-time analysis as data: its command, its input form, and the functions that
 * compute and draw it. The form collects four values, PersonTimeReport turns them into report
 * lines and chart slots, and the chart functions are registered beside it with the names of those
 * slots.
 */
#include "cohort/person_time_descriptor.h"

#include <string>

#include "cohort/cohort_chart.h"
#include "cohort/cohort_report_chart.h"
#include "cohort/person_time_report.h"
#include "ui/language_strings.h"
#include "ui/two_by_two_table.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kPersonTimeItemKey = 123;         // "~P~erson-time"
constexpr int kCohortStudyPersonTimeKey = 394;  // "Cohort study, person-time"
constexpr int kIllKey = 457;                    // "Ill"
constexpr int kPersonTimeKey = 458;             // "Person-time"

}  // namespace

AnalysisDescriptor PersonTimeDescriptor() {
  AnalysisDescriptor d;
  d.name = "person-time";
  d.summary = "person-time table: incidence rates, exact test, rate ratio and difference, fraction";
  d.command = cmPersonTime;
  d.menu_text_key = kPersonTimeItemKey;
  d.help_context = hcPersonTime;
  // Given as a function, so the text is looked up when the title is asked for, not when the
  // descriptor is built.
  d.title = [] { return GetStr(kCohortStudyPersonTimeKey); };
  d.form.layout = FormLayout::Fields;
  d.form.width = 76;
  d.form.height = 20;
  // The cases sit in a box of fixed texts (broken around the case fields,
  // which they must not cover); the person-time stands to its right under
  // GetStr(kPersonTimeKey).
  d.form.texts = {
      {1, 1, [] { return "      " + GetStr(kIllKey) + "+     " + GetStr(kIllKey) + "-   " + GetStr(kPersonTimeKey); }},
      {1, 2, [] { return std::string("    ┌───────┬───────┐"); }},
      {1, 3, [] { return GetStr(kExposedHead) + "+│"; }},
      {13, 3, [] { return std::string("│   ─   │"); }},
      {1, 4, [] { return std::string("    ├───────┼───────┤"); }},
      {1, 5, [] { return GetStr(kExposedHead) + "-│"; }},
      {13, 5, [] { return std::string("│   ─   │"); }},
      {1, 6, [] { return std::string("    └───────┴───────┘"); }}};
  // The first row below the box, whose bottom edge is on row 6.
  d.form.output_y = 7;
  // PersonTimeReport reads these by position as a, pt1, c, pt0, so reordering them would swap its
  // inputs without an error. Column 6 is the first inside the box's left edge, and column 22 the
  // first past its right edge.
  d.form.fields = {
      {"a", "exposed cases", 0, "", "#####", 0, 99999, true, 6, 3, 0, 0},
      {"pt1", "exposed person-time", 0, "", "######.###", 0, 9999999999.0L, false, 22, 3, 0, 0},
      {"c", "unexposed cases", 0, "", "#####", 0, 99999, true, 6, 5, 0, 0},
      {"pt0", "unexposed person-time", 0, "", "######.###", 0, 9999999999.0L, false, 22, 5, 0, 0},
  };
  d.compute = PersonTimeReport;
  d.chart = DrawPersonTimeChart;
  d.report_chart = PersonTimeReportChart;
  d.chart_slots = PersonTimeChartSlots();
  return d;
}
