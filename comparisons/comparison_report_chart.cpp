/*
 * Draws the exported charts of the comparisons from the entered values, the recorded numbers and
 * the chart slots. Means, percentages and rates share one path: each entered row becomes a forest
 * panel row with its estimate and limits, the test result becomes the panel's note, and the panel
 * is drawn in the area the report page leaves. The r x c table takes its counts from the slots and
 * goes through grouped bars instead. An entered row too short to use is skipped, but the groups
 * after it keep their numbers, which follow the row index.
 */
#include "comparisons/comparison_report_chart.h"

#include <cmath>

#include "comparisons/rxc_report.h"
#include "graphics/report_chart/forest_panel.h"
#include "graphics/report_chart/grouped_bars.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "graphics/report_chart/report_page.h"
#include "numeric/distributions.h"
#include "numeric/exact_limits.h"
#include "ui/chart_input.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kGroupKey = 1661;                    // "Group"
constexpr int kMeanKey = 1662;                     // "Mean"
constexpr int kCountKey = 1663;                    // "Count"
constexpr int kRowKey = 1664;                      // "Row"
constexpr int kLimitsRatesExactPoissonKey = 1671;  // "Limits of the rates: exact (Poisson)"
constexpr int kLimitsMeansStudentTKey = 1672;      // "Limits of the means: Student t"
constexpr int kColumnKey = 1684;                   // "Column:"

// The t of Student's distribution with `df` degrees of freedom whose two
// tails hold what the normal's hold beyond +/- z, by bisection on the tail
// (which falls as t grows).
double StudentT(long double z, long df) {
  // The normal's two tails beyond +/- z: a z of 1.96 gives 0.05, for which 10 degrees of freedom
  // return a t of about 2.228.
  const long double tails = std::erfc(z / std::sqrt(2.0L));
  // The t is sought between 0 and 10000; halving ends once the bracket is within 1e-10 of its
  // upper end, or after 200 rounds.
  long double low = 0, high = 1e4;
  for (int i = 0; i < 200 && high - low > 1e-10L * high; ++i) {
    // A tail still larger than wanted means mid is too small, so it becomes the lower end;
    // otherwise it becomes the upper end.
    const long double mid = (low + high) / 2;
    (StudentTProb(mid, df) > tails ? low : high) = mid;
  }
  return static_cast<double>((low + high) / 2);
}

// The chi-square's line under a comparison: "Chi-square = 6.06, d.f. = 1,
// p = 0.014"; nothing when the report recorded no statistic.
std::string ChiSquareNote(const TextReport& report) {
  const auto chi = FindNumber(report, "chi_square"), df = FindNumber(report, "df"), p = FindNumber(report, "p");
  // The statistic and p are both required; the degrees of freedom are simply left out of the note
  // when not recorded.
  if (!chi || !p) return "";
  return LabelText(200) + " = " + FixedText(*chi, 2) + (df ? ", " + LabelText(806) + " = " + FixedText(*df, 0) : "") +
         ", " + PValueText(*p);
}

}  // namespace

void MeansReportChart(const ChartInput& input, Canvas& canvas) {
  ForestPanel panel;
  panel.heading = GetStr(kGroupKey);
  panel.textHead = GetStr(kMeanKey);
  panel.caption = GetStr(kMeanKey);
  for (std::size_t g = 0; g < input.values.rows.size(); ++g) {
    const auto& row = input.values.rows[g];
    if (row.size() < 3) continue;
    // The entered row holds the mean, the variance and the group size, in that order.
    const double mean = static_cast<double>(row[0]), variance = static_cast<double>(row[1]);
    const long n = std::lround(static_cast<double>(row[2]));
    RecordedEstimate e;
    if (n >= 1) e.value = mean;
    // Limits need n - 1 to be at least 1 and a variance that has a square root. A group of one
    // keeps its mean without limits, and an empty group still gets a row, with no estimate.
    if (n >= 2 && variance >= 0) {
      // With mean 10, variance 4, n = 16 and z = 1.96, the standard error is 0.5 and t on 15
      // degrees of freedom about 2.131, so the limits are about 8.93 and 11.07.
      const double half = StudentT(CurrentSettings().ZValue, n - 1) * std::sqrt(variance / static_cast<double>(n));
      e.lower = mean - half;
      e.upper = mean + half;
    }
    panel.rows.push_back(EstimateRow(GetStr(kGroupKey) + " " + std::to_string(g + 1), e, ForestRow::Mark::Dot, 2));
  }
  const auto f = FindNumber(input.report, "f"), p = FindNumber(input.report, "p");
  if (f && p) panel.note = "F = " + FixedText(*f, 2) + ", " + PValueText(*p);
  const ReportPage page(canvas, input.Title(), ConfidenceSubtitle(), {GetStr(kLimitsMeansStudentTKey)});
  panel.Draw(canvas, page.Area());
}

void RxCReportChart(const ChartInput& input, Canvas& canvas) {
  const GraphText& g = input.graph;
  const int rows = static_cast<int>(g.Number(kSlotRows).value_or(0));
  const int cols = static_cast<int>(g.Number(kSlotCols).value_or(0));
  GroupedBars bars;
  bars.valueCaption = GetStr(kCountKey);
  bars.legendHead = GetStr(kColumnKey);
  // Absent slots read as 0, so a missing table, like one outside 1 to 6 rows or columns, leaves
  // the bars empty while the page is still drawn.
  if (rows >= 1 && rows <= 6 && cols >= 1 && cols <= 6) {
    for (int c = 1; c <= cols; ++c) bars.series.push_back(std::to_string(c));
    for (int r = 0; r < rows; ++r) {
      bars.groups.push_back(GetStr(kRowKey) + " " + std::to_string(r + 1));
      // The slots hold the counts row by row: with 3 columns, row 2 column 3 is at offset 1 * 3 +
      // 2 = 5 from the first count.
      std::vector<double> counts;
      for (int c = 0; c < cols; ++c)
        counts.push_back(static_cast<double>(g.Number(kSlotFirstCount + r * cols + c).value_or(0)));
      bars.values.push_back(counts);
    }
  }
  std::vector<std::string> notes;
  if (const std::string chi = ChiSquareNote(input.report); !chi.empty()) notes.push_back(chi);
  const ReportPage page(canvas, input.Title(), "", notes);
  bars.Draw(canvas, page.Area());
}

void PercentagesReportChart(const ChartInput& input, Canvas& canvas) {
  ForestPanel panel;
  panel.heading = GetStr(kGroupKey);
  panel.caption = "%";
  for (std::size_t g = 0; g < input.values.rows.size(); ++g) {
    const auto& row = input.values.rows[g];
    if (row.size() < 2) continue;
    // The Wilson limits are worked from a whole count, so the entered percentage is turned back
    // into one: 33.3 percent of 30 is 9.99, which becomes 10.
    const long double n = row[1], x = std::nearbyint(row[0] * n / 100);
    ForestRow r = WilsonRow(GetStr(kGroupKey) + " " + std::to_string(g + 1), x, n, 100);
    r.mark = ForestRow::Mark::Dot;
    r.text = EstimateText(r.value, r.lower, r.upper, 1, "%");
    panel.rows.push_back(r);
  }
  panel.note = ChiSquareNote(input.report);
  const ReportPage page(canvas, input.Title(), ConfidenceSubtitle(), {GetStr(kLimitsRatesProportionsWilsonKey)});
  panel.Draw(canvas, page.Area());
}

void RatesReportChart(const ChartInput& input, Canvas& canvas) {
  double highest = 0;
  for (const auto& row : input.values.rows)
    if (row.size() >= 2 && row[1] > 0) highest = std::max(highest, static_cast<double>(row[0] / row[1]));
  // A highest rate of 0.0032 takes three steps to a scale of 1000 and shows as 3.2. With no
  // positive rate the scale stays 1, and it stops growing at 1e9.
  double scale = 1;
  while (highest > 0 && highest * scale < 1 && scale < 1e9) scale *= 10;
  // The two-sided risk that matches the z in force, so 1.96 gives 0.05.
  const long double alpha = std::erfc(CurrentSettings().ZValue / std::sqrt(2.0L));
  ForestPanel panel;
  panel.heading = GetStr(kIncidenceRatesKey) + " " + PerText(scale);
  for (std::size_t g = 0; g < input.values.rows.size(); ++g) {
    const auto& row = input.values.rows[g];
    if (row.size() < 2) continue;
    RecordedEstimate e;
    long double lower = 0, upper = 0;
    // A denominator of zero or less would make the division meaningless; such a group keeps its
    // row but has no estimate.
    if (row[1] > 0) {
      e.value = static_cast<double>(row[0] / row[1]) * scale;
      // The limits are found for the count, then divided by the same denominator and scaled like
      // the rate. A count of 8 over 2500 at scale 1000 is 3.2, with 95 percent limits of about 1.4
      // and 6.3.
      if (PoissonLimits(static_cast<std::int32_t>(row[0]), alpha, lower, upper) == kComputed)
        e.lower = static_cast<double>(lower / row[1]) * scale, e.upper = static_cast<double>(upper / row[1]) * scale;
    }
    panel.rows.push_back(EstimateRow(GetStr(kGroupKey) + " " + std::to_string(g + 1), e, ForestRow::Mark::Dot, 2));
  }
  panel.note = ChiSquareNote(input.report);
  const ReportPage page(canvas, input.Title(), ConfidenceSubtitle(), {GetStr(kLimitsRatesExactPoissonKey)});
  panel.Draw(canvas, page.Area());
}
