/*
 * Builds the descriptor that ties a form of 2 to 10 rows to TrendReport, which computes, and
 * DrawTrendChart, which draws from the graph texts the report fills.
 */
#include "comparisons/trend_analysis.h"

#include "comparisons/trend_chart.h"
#include "comparisons/trend_report.h"
#include "platform/commands.h"
#include "ui/language_strings.h"

AnalysisDescriptor TrendAnalysis() {
  AnalysisDescriptor d;
  d.name = "trend";
  d.summary = "trend across 2 to 10 exposure levels: risk and odds ratios, chi-squares for trend and departure";
  d.command = cmTrend;
  d.help_context = 56;
  d.title = [] { return GetStr(401); };
  FormSpec& f = d.form;
  f.layout = FormLayout::Rows;
  // Level I's row is window line I + 2; its label "# I" at column 2.
  f.row_fields = {
      {"score", "score of the exposure level", 0, "", "###.#", -999, 99999, false, 7, 3, 2, 1},
      {"ill", "subjects with the outcome", 0, "", "#####", 0, 99999, true, 15, 3, 0, 0},
      {"well", "subjects without the outcome", 0, "", "#####", 0, 99999, true, 23, 3, 0, 0},
  };
  f.min_rows = 2;
  f.max_rows = 10;
  f.count_title_key = 153;
  f.count_label_key = 153;
  f.column_head_keys = {203, 457, 457};
  f.width = 78;
  f.height = 23;
  // TrendReport reads each row by position, so row_fields must stay in the order score, ill, well.
  d.compute = TrendReport;
  d.chart = DrawTrendChart;
  return d;
}
