#include "cohort/cross_sectional_descriptor.h"

#include "cohort/cross_sectional_report.h"
#include "cohort/cross_sectional_report_chart.h"
#include "ui/form_fields.h"
#include "ui/language_strings.h"
#include "ui/two_by_two_table.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kIllKey = 457;  // "Ill"

// Heads of the table echo and of the window, the cohort table's: the rows
// exposed and not, the columns with the condition (ill) and without.
constexpr int kExposedKey = 462, kUnexposedKey = 571, kPresentKey = 1524, kAbsentKey = 1504;

}  // namespace

AnalysisDescriptor CrossSectionalDescriptor() {
  AnalysisDescriptor d;
  d.name = "cross-sectional";
  d.summary = "two-by-two table of a prevalence survey: prevalences, prevalence ratio and odds ratio";
  d.command = cmCrossSectional;
  d.menu_text_key = kCrossSectionalMenuItem;
  d.help_context = hcCrossSectional;
  d.title = [] { return CrossSectionalTitle(); };
  d.form.layout = FormLayout::Table2x2;
  d.form.fields = {TableCell("a", "exposed with the condition"), TableCell("b", "exposed without"),
                   TableCell("c", "unexposed with the condition"), TableCell("d", "unexposed without")};
  d.form.texts = {{7, 1, [] { return GetStr(kIllKey) + "+     " + GetStr(kIllKey) + "-"; }},
                  {1, 3, [] { return GetStr(kExposedHead) + "+"; }},
                  {1, 5, [] { return GetStr(kExposedHead) + "-"; }}};
  d.form.width = 75;
  d.form.height = 20;
  // Its chart is drawn in the report style only (kestravo chart), so the
  // window has no chart button to show an empty chart screen.
  d.form.chart_button = false;
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText& graph) {
    auto count = [&](std::size_t i) { return static_cast<std::int32_t>(v.fields.at(i)); };
    const TableHeads heads{{GetStr(kExposedKey), GetStr(kUnexposedKey)}, {GetStr(kPresentKey), GetStr(kAbsentKey)}};
    Write2x2Table(count(0), count(1), count(2), count(3), heads, report);
    return CrossSectionalReport(count(0), count(1), count(2), count(3), report, ui, graph);
  };
  d.report_chart = [](const ChartInput& input, Canvas& canvas) { CrossSectionalReportChart(input, canvas); };
  d.chart_slots = CrossSectionalChartSlots();
  return d;
}
