/*
 * Turns the result of a chi-square on a table of counts into report text and recorded numbers, and
 * holds the small formatting helpers that text is built from. ChiSquareTableLines sorts the result
 * by its code: a refusal ends in the error box, a corrected table gets a short form, and the rest
 * list the statistic, degrees of freedom and p. The text comes back through `lines`, while the
 * numbers go straight to the report sink.
 */
#include "comparisons/comparison_lines.h"

#include <algorithm>
#include <cmath>

#include "numeric/distributions.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kChiSquareYatesCorrectedKey = 195;  // "Chi-square, Yates corrected: "

}  // namespace

bool ChiSquareTableLines(const ChiSquareTableResult& result, int cells, int df, Interaction& ui, ReportSink& report,
                         std::string& lines) {
  // A refusal returns before anything is recorded and leaves `lines` as the caller passed it.
  if (result.code == kChiSquareEmptyMargin || result.code == kChiSquareBelowOne) {
    ShowDataError(ui, "\n" + StripTilde(GetStr(result.code == kChiSquareEmptyMargin ? 194 : 616)));
    return false;
  }
  long double p = 1;
  ChiSquareProb(result.chi_square, df, p);
  const bool corrected = result.code >= kChiSquareCorrected;
  report.Number(corrected ? "yates_chi_square" : "chi_square", result.chi_square);
  report.Method(corrected ? kMethodYatesChiSquare : kMethodPearsonTable);
  report.Number("p", p);
  const std::string p_line = LabelLine(GetStr(kProbabilityKey), 20, PValueToStr(p, 8, 6));
  if (corrected) {
    lines = GetStr(kChiSquareYatesCorrectedKey) + NumberColumn(RealToStr(result.chi_square, 4, 2), 9) + "\n" + p_line;
    return true;
  }
  report.Number("df", df);
  lines.clear();
  if (result.code > 0) {
    // Here the code is itself the number of cells expected below 5: code 2 on 8 cells gives 25.0.
    const long double share = 100.0L * result.code / cells;
    lines = RealToStr(share, 1, 1) + GetStr(kPercentCellsHaveExpectedKey) + "\n";
    report.Number("small_expected_percent", share);
  }
  lines += LabelLine("Chi²", 20, RealToStr(result.chi_square, 4, 2)) +
           LabelLine(StripTilde(GetStr(kDegreesFreedomKey)), 20, IntToStr(df)) + p_line;
  return true;
}

std::string LabelLine(const std::string& label, int label_width, const std::string& value) {
  return PadRight(label, label_width) + ":" + Right(value, 10) + "\n";
}

std::string Right(const std::string& text, int width) { return PadLeftNoCut(text, width); }

std::string AlphaPercent(long double alpha) {
  const long double percent = alpha * 100;
  int decimals = 0;
  // Takes the fewest decimals, up to 4, that reproduce the percentage; the tolerance absorbs
  // binary rounding. An alpha of 0.00125 is 0.125 percent and stops at 3 decimals.
  while (decimals < 4 && std::fabs(percent - std::round(percent * std::pow(10.0L, decimals)) /
                                                 std::pow(10.0L, decimals)) > 1e-9L)
    ++decimals;
  return RealToStr(percent, 4, decimals);
}
