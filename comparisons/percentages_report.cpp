/*
 * Turns each group's percentage back into whole counts with and without the attribute, then passes
 * the k x 2 table to the shared chi-square helpers, which supply the result lines. The group rows
 * are written before the test runs, so a refused table still leaves them in the report.
 */
#include "comparisons/percentages_report.h"

#include <cmath>
#include <vector>

#include "comparisons/comparison_lines.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_sink.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kComparisonPercentagesKey = 503;    // "Comparison of percentages"
constexpr int kGroupPercentDenominatorKey = 504;  // "Group   Percent  Denominator"

}  // namespace

ComputeOutcome PercentagesReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText&) {
  report.Write("\n\n" + GetStr(kComparisonPercentagesKey) + "\n\n" + GetStr(kGroupPercentDenominatorKey) + "\n" +
               Replicate("-", 33) + "\n");
  const int k = static_cast<int>(values.rows.size());
  std::vector<std::int32_t> table;
  for (int i = 0; i < k; ++i) {
    const long double percent = values.rows[static_cast<std::size_t>(i)].at(0);
    const auto denominator = static_cast<std::int32_t>(values.rows[static_cast<std::size_t>(i)].at(1));
    // The count of the percentage, halves away from zero: 6.0 % of 775 is 47.
    const auto with = static_cast<std::int32_t>(std::round(percent * denominator / 100));
    // Counts go in row by row, with before without, as ChiSquareTable takes them: 6 % of 50 adds 3
    // and 47.
    table.push_back(with);
    table.push_back(denominator - with);
    report.Write(PadRight("# " + IntToStr(i + 1), 6) + RealToStr(percent, 11, 2) +
                 Right(IntToStr(denominator), 10) + "\n");
  }
  std::string lines;
  // The table has 2 * k cells, and (k - 1) * (2 - 1) leaves k - 1 degrees of freedom.
  if (!ChiSquareTableLines(ChiSquareTable(table, k, 2), 2 * k, k - 1, ui, report, lines))
    return ComputeOutcome::DataError;
  report.Write("\n" + lines);
  return ComputeOutcome::Reported;
}
