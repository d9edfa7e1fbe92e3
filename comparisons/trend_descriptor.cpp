#include "comparisons/trend_descriptor.h"

#include <string>

#include "comparisons/agreement_report_chart.h"
#include "comparisons/trend_chart.h"
#include "comparisons/trend_report.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kTrendDoseEffectKey = 153;  // "~T~rend (dose-effect)"
constexpr int kScoreKey = 203;            // "Score"
constexpr int kChiSquareTrendKey = 401;   // "Chi-square for trend"
constexpr int kIllKey = 457;              // "Ill"

}  // namespace

AnalysisDescriptor TrendDescriptor() {
  AnalysisDescriptor d;
  d.name = "trend";
  d.summary = "trend over 2 to 10 exposure levels: ratios, chi-squares for trend and departure";
  d.command = cmTrend;
  d.menu_text_key = kTrendDoseEffectKey;
  d.help_context = hcTrend;
  d.title = [] { return GetStr(kChiSquareTrendKey); };
  FormSpec& f = d.form;
  f.layout = FormLayout::Rows;
  // Level I on window line I + 2, labelled "# I" from column 2; a cleared
  // form scores the levels 1, 2, 3...
  f.row_fields = {
      {"score", "score of the exposure level", 0, "", "###.#", -999, 99999, false, 7, 3, 2, 1, 1},
      {"ill", "subjects with the outcome", 0, "", "#####", 0, 99999, true, 15, 3, 0, 0, 0},
      {"well", "subjects without the outcome", 0, "", "#####", 0, 99999, true, 23, 3, 0, 0, 0},
  };
  f.min_rows = 2;
  f.max_rows = 10;
  f.count_title_key = kTrendDoseEffectKey;
  f.count_label_key = kTrendDoseEffectKey;
  f.count_label_x = 10;
  f.count_label_end = 30;
  f.count_radio_y = 3;
  f.texts = {
      {4, 2, [] { return PadRight(GetStr(kScoreKey), 14) + GetStr(kIllKey) + "+    " + GetStr(kIllKey) + "- "; }, 0}};
  f.width = 78;
  f.height = 23;
  f.output_y = 14;
  d.compute = TrendReport;
  d.chart = DrawTrendChart;
  d.report_chart = TrendReportChart;
  d.chart_slots = TrendChartSlots();
  for (int i = 1; i <= 10; ++i) {
    d.chart_slots.push_back({"score_" + std::to_string(i), kTrendFirstLevelSlot + 2 * (i - 1)});
    d.chart_slots.push_back({"proportion_" + std::to_string(i), kTrendFirstLevelSlot + 2 * (i - 1) + 1});
  }
  return d;
}
