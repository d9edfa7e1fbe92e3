/*
 * Describes the chi-square and Student t probability analyses to the user interface. Both start
 * from StatisticWindow, which sets the title, the two-field form and the chart slots; each then
 * adds its own name, command, help, compute function and charts. The order of the form's fields
 * matters, because the compute functions read the statistic as value 0 and the degrees of freedom
 * as value 1.
 */
#include "comparisons/distribution_probability_descriptor.h"

#include "comparisons/distribution_probability_chart.h"
#include "comparisons/distribution_probability_report.h"
#include "comparisons/distribution_report_chart.h"
#include "ui/language_strings.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kChiSquareProbabilityKey = 150;  // "~C~hi-square probability"
constexpr int kStudentTProbabilityKey = 151;   // "~S~tudent t probability"

// The window both share: the statistic on line 2 and the degrees of
// freedom on line 4, each labelled from column 7.
AnalysisDescriptor StatisticWindow(int title, int value_label, const char* value_name, const char* value_text) {
  AnalysisDescriptor d;
  // Kept as a function so that the text is looked up when the title is asked for; the key is
  // captured by value because the descriptor outlives this call.
  d.title = [title] { return GetStr(title); };
  d.form.layout = FormLayout::Fields;
  d.form.fields = {
      {value_name, value_text, value_label, "", "###.##", 0, 999999, false, 27, 2, 7, 0},
      {"df", "degrees of freedom", 192, "", "###", 1, 255, true, 28, 4, 7, 1},
  };
  d.form.width = 65;
  d.form.height = 15;
  d.form.output_y = 6;
  d.chart_slots = DistributionProbabilityChartSlots();
  return d;
}

}  // namespace

AnalysisDescriptor ChiSquareProbabilityDescriptor() {
  // ChiSquareProbabilityReport prints the same two texts, 199 and 191, as its heading and value
  // label; change them together.
  AnalysisDescriptor d = StatisticWindow(199, 191, "x", "chi-square value");
  d.name = "chi2-prob";
  d.summary = "upper-tail probability of a chi-square value";
  d.command = cmChiSquareProbability;
  d.menu_text_key = kChiSquareProbabilityKey;
  d.help_context = hcChiSquareProbability;
  d.compute = ChiSquareProbabilityReport;
  d.chart = DrawChiSquareProbabilityChart;
  d.report_chart = ChiSquareReportChart;
  return d;
}

AnalysisDescriptor StudentTProbabilityDescriptor() {
  // Texts 502 and 501 are likewise those StudentTProbabilityReport prints.
  AnalysisDescriptor d = StatisticWindow(502, 501, "t", "Student t value");
  d.name = "t-prob";
  d.summary = "two-sided and upper-tail probabilities of a Student t value";
  d.command = cmStudentTProbability;
  d.menu_text_key = kStudentTProbabilityKey;
  d.help_context = hcStudentTProbability;
  d.compute = StudentTProbabilityReport;
  d.chart = DrawStudentTProbabilityChart;
  d.report_chart = StudentTReportChart;
  return d;
}
