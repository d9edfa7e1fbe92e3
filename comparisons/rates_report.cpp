/*
 * Shares the total events among the groups in proportion to their person-time and sums the squared
 * gaps between observed and expected counts into a chi-square. A first pass over the rows gathers
 * the totals and must finish before the second, because every expected count depends on them;
 * unusable data are refused between the two.
 */
#include "comparisons/rates_report.h"

#include "comparisons/comparison_lines.h"
#include "numeric/distributions.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kComparisonRatesKey = 154;          // "Comparison of ~r~ates"
constexpr int kGroupEventsTimeExpectedKey = 505;  // "Group     Events      Time     Expected"

}  // namespace

ComputeOutcome RatesReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText&) {
  report.Write("\n" + StripTilde(GetStr(kComparisonRatesKey)) + "\n\n" + GetStr(kGroupEventsTimeExpectedKey) + "\n" +
               Replicate("-", 41) + "\n");
  const int k = static_cast<int>(values.rows.size());
  long double events = 0, time = 0;
  bool empty_group = false;
  for (const auto& row : values.rows) {
    events += row.at(0);
    time += row.at(1);
    // Remembered apart from the total, which stays above 0 when only one of several groups has no
    // time.
    empty_group = empty_group || row.at(1) == 0;
  }
  // No person-time at all; or no event, or a group without person-time
  // beside others, where an expected count is 0 and its term has no value:
  // the report says the data are invalid, and the box why.
  if (time == 0 || events == 0 || empty_group) {
    report.Write("\n" + GetStr(kInvalidDataKey) + "\n");
    ShowDataError(ui, "\n" + StripTilde(GetStr(kNoRowColumnGroupKey)));
    return ComputeOutcome::DataError;
  }
  long double chi_square = 0;
  int small = 0;
  for (int i = 0; i < k; ++i) {
    const auto& row = values.rows[static_cast<std::size_t>(i)];
    // With 30 events over a total time of 1000, a group with time 200 expects 200 * 30 / 1000 = 6.
    // The refusal above rules out a zero divisor here and in the chi-square term below.
    const long double expected = row[1] * events / time;
    report.Write(PadRight("Nº" + IntToStr(i + 1), 5) + Right(RealToStr(row[0], 1, 0), 11) +
                 Right(RealToStr(row[1], 2, 4), 10) + NumberColumn(RealToStr(expected, 4, 1), 13) + "\n");
    report.Number("expected_" + std::to_string(i + 1), expected);
    // Strictly below 5: an expected count of exactly 5 is not counted as small.
    if (expected < 5) ++small;
    chi_square += (row[0] - expected) * (row[0] - expected) / expected;
  }
  long double p = 1;
  ChiSquareProb(chi_square, k - 1, p);
  auto line = [](const std::string& label, const std::string& value) {
    return PadRight(label, 20) + Right(value, 15) + "\n";
  };
  std::string lines;
  // The share is taken over the k groups, so 1 small group of 4 gives 25.0. With none, neither the
  // line nor the number is produced.
  if (small > 0) {
    lines = RealToStr(100.0L * small / k, 5, 1) + GetStr(kPercentCellsHaveExpectedKey) + "\n";
    report.Number("small_expected_percent", 100.0L * small / k);
  }
  lines += line("Chi²", RealToStr(chi_square, 4, 2)) + line(StripTilde(GetStr(kDegreesFreedomKey)), IntToStr(k - 1)) +
           line(GetStr(kProbabilityKey), PValueToStr(p, 8, 6));
  report.Write("\n" + lines + "\n");
  report.Method(kMethodPearsonGroups);
  report.Number("chi_square", chi_square);
  report.Number("df", k - 1);
  report.Number("p", p);
  return ComputeOutcome::Reported;
}
