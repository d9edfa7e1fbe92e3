#include "probability/perm_comb_report.h"

#include <cmath>
#include <cstdint>

#include "ui/conversions.h"
#include "ui/interaction.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_sink.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kPermutationsCombinationsKey = 473;  // "Permutations and combinations"
constexpr int kPermutationsKey = 474;              // "Permutations           "
constexpr int kCombinationsKey = 475;              // "Combinations           "
constexpr int kNumberItemsNKey = 477;              // "Number of items (~N~)"
constexpr int kItemsChosenXKey = 478;              // "Items chosen (~X~)"

// The JSON output keeps a count as a number only while a double holds it.
constexpr long double kLargestRecorded = 1e308L;

// The logarithm goes out for each count, so one beyond a double still leaves a number: a log10 of
// 306.86 is also recorded as a power of ten, one of 400 only as _log10.
void Record(ReportSink& report, const std::string& name, const LargeCount& count) {
  report.Number(name + "_log10", count.log10);
  if (count.exact)
    report.Number(name, static_cast<long double>(count.value));
  else if (count.log10 < std::log10(kLargestRecorded))
    report.Number(name, std::pow(10.0L, count.log10));
}

// Right-justified in 12, or whole after a space when longer (a count of
// millions of digits has an exponent of seven).
std::string CountColumn(const LargeCount& count) {
  const std::string text = CountText(count);
  return text.size() < 12 ? PadLeft(text, 12) : " " + text;
}

}  // namespace

std::string CountText(const LargeCount& count) {
  if (count.exact) return RealToStr(static_cast<long double>(count.value), 0, 0);
  // A log10 of 306.86078 splits into exponent 306 and 10^0.86078, rounded to 7.2574.
  long double exponent = std::floor(count.log10);
  long double mantissa = std::round(std::pow(10.0L, count.log10 - exponent) * 10000) / 10000;
  // Rounding to four decimals can lift 9.99996 to 10; that becomes 1 with the exponent one higher.
  if (mantissa >= 10) {
    mantissa /= 10;
    exponent += 1;
  }
  return RealToStr(mantissa, 0, 4) + "E+" + RealToStr(exponent, 0, 0);
}

ComputeOutcome PermCombReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText&) {
  const auto n = static_cast<std::int64_t>(values.fields.at(0));
  const auto x = static_cast<std::int64_t>(values.fields.at(1));
  const std::string nLabel = StripTilde(GetStr(kNumberItemsNKey)), xLabel = StripTilde(GetStr(kItemsChosenXKey));
  if (n < x) {
    ShowDataErrors(ui, {nLabel + " > " + xLabel});
    return ComputeOutcome::DataError;
  }
  report.Write("\n\n" + GetStr(kPermutationsCombinationsKey) + "\n\n");
  report.Write(PadRight(nLabel, 25) + NumberColumn(RealToStr(static_cast<long double>(n), 0, 0), 10) + "\n");
  report.Write(PadRight(xLabel, 25) + NumberColumn(RealToStr(static_cast<long double>(x), 0, 0), 10) + "\n");
  const LargeCount permutations = Permutations(n, x), combinations = Combinations(n, x);
  report.Write(GetStr(kPermutationsKey) + CountColumn(permutations) + "\n");
  Record(report, "permutations", permutations);
  report.Write(GetStr(kCombinationsKey) + CountColumn(combinations) + "\n");
  Record(report, "combinations", combinations);
  return ComputeOutcome::Reported;
}
