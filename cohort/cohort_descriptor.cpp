/*
 * Builds the descriptors for the two readings of one cohort table. Both go through a shared
 * builder that sets the form, the computation and the charts, and each public function then adds
 * its own menu text. The mode character is captured in the callbacks, so it selects the wording of
 * the title, table echo, report and charts alike.
 */
#include "cohort/cohort_descriptor.h"

#include "cohort/cohort_chart.h"
#include "cohort/cohort_report.h"
#include "cohort/cohort_report_chart.h"
#include "ui/form_fields.h"
#include "ui/language_strings.h"
#include "ui/two_by_two_table.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kTwoTwoTableKey = 122;  // "~T~wo-by-two table"
constexpr int kCohortStudyKey = 237;  // "~C~ohort study"
constexpr int kIllShortKey = 457;     // "Ill"

// Heads of the table echo: the rows exposed (vaccinated) and not, the
// columns ill and not ill.
constexpr int kExposedKey = 462, kUnexposedKey = 571, kVaccinatedKey = 1506, kUnvaccinatedKey = 1507;
constexpr int kIllKey = 1524, kNotIllKey = 1504;

// Any mode other than kOrdinaryMode gets the vaccination heads, the same test CohortTitle and
// CohortReport make.
TableHeads CohortHeads(char mode) {
  const bool ordinary = mode == kOrdinaryMode;
  return {{GetStr(ordinary ? kExposedKey : kVaccinatedKey), GetStr(ordinary ? kUnexposedKey : kUnvaccinatedKey)},
          {GetStr(kIllKey), GetStr(kNotIllKey)}};
}

AnalysisDescriptor Cohort(const char* name, const char* summary, std::uint16_t command, std::uint16_t help,
                          char mode, const char* row) {
  AnalysisDescriptor d;
  d.name = name;
  d.summary = summary;
  d.command = command;
  d.help_context = help;
  // The callbacks capture mode by value because they outlive this call.
  d.title = [mode] { return CohortTitle(mode); };
  const std::string r = row;
  d.form.layout = FormLayout::Table2x2;
  // The order a, b, c, d is what compute relies on when it reads fields 0 to 3. The "un" prefix
  // forms the second row's labels, so "exposed" gives "unexposed ill".
  d.form.fields = {TableCell("a", r + " ill"), TableCell("b", r + " not ill"), TableCell("c", "un" + r + " ill"),
                   TableCell("d", "un" + r + " not ill")};
  // Column heads over the table (ill, not ill) and row heads beside it
  // (exposed or vaccinated, and not).
  const int head = mode == kOrdinaryMode ? kExposedHead : kVaccinatedHead;
  // These texts are looked up when the callback runs, not when the descriptor is built.
  d.form.texts = {{7, 1, [] { return GetStr(kIllShortKey) + "+     " + GetStr(kIllShortKey) + "-"; }},
                  {1, 3, [head] { return GetStr(head) + "+"; }},
                  {1, 5, [head] { return GetStr(head) + "-"; }}};
  d.form.width = 75;
  d.form.height = 20;
  d.compute = [mode](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText& graph) {
    // The cast drops any fractional part, so the report works on whole counts.
    auto count = [&](std::size_t i) { return static_cast<std::int32_t>(v.fields.at(i)); };
    // The echo has to come before CohortReport, which writes its sections after it and fills the
    // graph texts that the chart callback draws from.
    Write2x2Table(count(0), count(1), count(2), count(3), CohortHeads(mode), report);
    return CohortReport(count(0), count(1), count(2), count(3), mode, report, ui, graph);
  };
  d.chart = [mode](const GraphText& graph, Canvas& canvas) { DrawCohortChart(graph, mode, canvas); };
  d.report_chart = [mode](const ChartInput& input, Canvas& canvas) { CohortReportChart(input, mode, canvas); };
  d.chart_slots = CohortChartSlots();
  return d;
}

}  // namespace

AnalysisDescriptor CohortDescriptor() {
  AnalysisDescriptor d = Cohort("cohort", "cohort two-by-two table: attack rates, risk ratio, differences, fractions",
                                cmCohort2x2, hcCohort2x2, kOrdinaryMode, "exposed");
  d.menu_text_key = kTwoTwoTableKey;
  return d;
}

AnalysisDescriptor CohortVaccineDescriptor() {
  AnalysisDescriptor d = Cohort("cohort-vaccine", "cohort two-by-two table read as vaccine efficacy", cmCohortVaccine,
                                hcCohortVaccine, kVaccineMode, "vaccinated");
  d.menu_text_key = kCohortStudyKey;
  return d;
}
