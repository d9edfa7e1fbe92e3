#include "comparisons/rxc_report.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "comparisons/comparison_lines.h"
#include "numeric/contingency_exact.h"
#include "numeric/contingency_monte_carlo.h"
#include "numeric/distributions.h"
#include "ui/conversions.h"
#include "ui/count_table.h"
#include "ui/interaction.h"
#include "ui/language_strings.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kChiSquareTestRKey = 198;                   // "Chi-square test, r x c table"
constexpr int kComputationStoppedUserKey = 466;           // "Computation stopped by the user."
constexpr int kExpectedValueBelow1Key = 616;              // "An expected value is below 1: the test is not valid"
constexpr int kCramerSVKey = 900;                         // "Cramér's V"
constexpr int kAdjustedStandardisedResidualsKey = 901;    // "Adjusted standardised residuals:"
constexpr int kExactPFreemanHaltonKey = 902;              // "Exact p (Freeman-Halton)"
constexpr int kNotComputedMoreSubjectsKey = 1975;         // "not computed: more subjects than"
constexpr int kExactPMonteCarloKey = 1984;                // "Exact p, Monte Carlo"
constexpr int kLinearLinearAssociationOrderedKey = 1988;  // "Linear-by-linear association (ordered, scores 1, 2...)"

constexpr int kCellWidth = 10;

void SetResultSlots(const ChiSquareTableResult& result, int cells, int df, GraphText& graph) {
  long double p = 1;
  ChiSquareProb(result.chi_square, df, p);
  graph.SetReal(kSlotChiSquare, result.chi_square, 4, 2);
  graph.SetPValue(kSlotP, p, 8, 6);
  if (result.code >= kChiSquareCorrected) {
    graph.Set(kSlotCorrected, "Y");
    return;
  }
  graph.Set(kSlotDf, IntToStr(df));
  if (result.code > 0) graph.SetReal(kSlotSmallPercent, 100.0L * result.code / cells, 1, 1);
}

// Cramér's V and the adjusted residuals, after the chi-square.
void ResidualLines(const std::vector<std::int32_t>& counts, int rows, int cols, const ChiSquareTableResult& result,
                   ReportSink& report) {
  long double total = 0;
  for (std::int32_t x : counts) total += x;
  const long double v = CramersV(result.pearson, total, rows, cols);
  // Set apart from the chi-square's lines unless they end with a blank line.
  if (result.code == kChiSquareNoSmallCells) report.Write("\n");
  report.Write(PadRight(GetStr(kCramerSVKey), 30) + ":" + Right(RealToStr(v, 6, 4), 10) + "\n");
  report.Number("cramers_v", v);
  report.Write(GetStr(kAdjustedStandardisedResidualsKey) + "\n");
  report.Method(kMethodAdjustedResiduals);
  const std::vector<long double> residuals = AdjustedResiduals(counts, rows, cols);
  for (int r = 0; r < rows; ++r) {
    std::string line;
    for (int c = 0; c < cols; ++c) {
      const long double z = residuals[static_cast<std::size_t>(r * cols + c)];
      line += RealToStr(z, kCellWidth, 2);
      report.Number("residual_" + std::to_string(r + 1) + "_" + std::to_string(c + 1), z);
    }
    report.Write(line + "\n");
  }
}

// Why the network stopped short of a p: too much work, its deadline, its
// memory.
int StoppedKey(NumericStatus status) {
  if (status == kExactPastTime) return 2650;
  if (status == kExactPastMemory) return 2651;
  return 1951;
}

// The exact test on the ruler; a table past one of the network's bounds
// reads GetStr(kUndefKey) and why (and the function returns false), a cancelled
// one GetStr(kComputationStoppedUserKey).
bool ExactLine(const std::vector<std::int32_t>& counts, int rows, int cols, ReportSink& report, Interaction& ui,
               GraphText& graph) {
  long double p = 0;
  const NumericStatus status = OnRuler(ui, GetStr(kComputingKey), [&](const auto& progress) {
    return FreemanHaltonExact(counts, rows, cols, p, progress);
  });
  const std::string label = PadRight(GetStr(kExactPFreemanHaltonKey), 30) + ":";
  if (status == kExactCancelled) {
    report.Write(label + " " + StripTilde(GetStr(kComputationStoppedUserKey)) + "\n");
    return true;
  }
  if (status != kComputed) {
    report.Write(label + Right(GetStr(kUndefKey), 10) + " " + GetStr(StoppedKey(status)) + "\n");
    return false;
  }
  graph.SetPValue(kSlotExactP, p, 8, 6);
  report.Write(label + Right(PValueToStr(p, 8, 6), 10) + "\n");
  report.Number("exact_p", p);
  report.Method(kMethodFreemanHalton);
  return true;
}

std::string ValueOf(int key, const std::string& value) { return PadRight(GetStr(key), 30) + ":" + Right(value, 10) + "\n"; }

// A table past the exact network: its exact p estimated from random tables
// with its margins (numeric/contingency_monte_carlo.h), with the seed that
// draws them again.
void MonteCarloLines(const std::vector<std::int32_t>& counts, int rows, int cols, ReportSink& report,
                     Interaction& ui) {
  MonteCarloResult mc;
  const NumericStatus status = OnRuler(ui, GetStr(kComputingKey), [&](const auto& progress) {
    return MonteCarloExact(counts, rows, cols, kMonteCarloSeed, kMonteCarloReplicates, progress, mc);
  });
  report.Write("\n");
  if (status != kComputed) {
    long double total = 0;
    for (std::int32_t x : counts) total += x;
    report.Write(PadRight(GetStr(kExactPMonteCarloKey), 30) + ": " +
                 (total > kMonteCarloMaxTotal
                      ? GetStr(kNotComputedMoreSubjectsKey) + " " + std::to_string(kMonteCarloMaxTotal)
                      : StripTilde(GetStr(kComputationStoppedUserKey))) +
                 "\n");
    return;
  }
  report.Write(ValueOf(1984, ProbToStr(mc.p, 8, 6)) + ValueOf(1985, RealToStr(mc.se, 8, 6)) +
               ValueOf(1986, std::to_string(mc.replicates)) + ValueOf(1987, std::to_string(mc.seed)));
  report.Number("monte_carlo_p", mc.p);
  report.Number("monte_carlo_se", mc.se);
  report.Number("monte_carlo_tables", static_cast<long double>(mc.replicates));
  report.Number("monte_carlo_seed", mc.seed);
  report.Method(kMethodMonteCarloExact);
}

// The linear-by-linear association test, for rows and columns that are
// ordered (scores 1, 2, ...).
void LinearByLinearLines(const std::vector<std::int32_t>& counts, int rows, int cols, ReportSink& report) {
  LinearAssociationResult r;
  if (LinearByLinear(counts, rows, cols, r) != kComputed) return;
  report.Write("\n" + GetStr(kLinearLinearAssociationOrderedKey) + "\n" + ValueOf(1989, RealToStr(r.m2, 4, 2)) +
               ValueOf(623, PValueToStr(r.p, 8, 6)));
  report.Number("linear_by_linear_m2", r.m2);
  report.Number("linear_by_linear_p", r.p);
  report.Method(kMethodLinearByLinear);
}

}  // namespace

ComputeOutcome RxCReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph) {
  graph.Clear();  // a chart shows only this computation's texts
  const int rows = static_cast<int>(values.rows.size());
  const int cols = rows > 0 ? static_cast<int>(values.rows[0].size()) : 0;
  std::vector<std::int32_t> counts;
  for (const auto& row : values.rows)
    for (long double x : row) counts.push_back(static_cast<std::int32_t>(x));
  WriteCountTable(counts, rows, cols, NumberedCountHeads(rows, cols), report);
  for (std::size_t i = 0; i < counts.size(); ++i)
    graph.Set(kSlotFirstCount + static_cast<int>(i), IntToStr(counts[i]));
  graph.Set(kSlotRows, IntToStr(rows));
  graph.Set(kSlotCols, IntToStr(cols));

  report.Write("\n" + GetStr(kChiSquareTestRKey) + "\n\n");
  const int df = (rows - 1) * (cols - 1);
  const ChiSquareTableResult result = ChiSquareTable(counts, rows, cols);
  // An expected count below 1 leaves the chi-square invalid but not the
  // report: a warning, said in the report (below), where an empty margin
  // refuses the table.
  std::string lines;
  const bool tested =
      result.code != kChiSquareBelowOne && ChiSquareTableLines(result, rows * cols, df, ui, report, lines);
  if (result.code == kChiSquareEmptyMargin) return ComputeOutcome::DataError;
  if (tested) {
    SetResultSlots(result, rows * cols, df, graph);
    // A warning or a corrected statistic is set apart by a blank line.
    report.Write(lines + (result.code == kChiSquareNoSmallCells ? "" : "\n"));
  }
  // The exact test and the residuals still read a table whose chi-square
  // is invalid.
  if (result.code == kChiSquareBelowOne) report.Write(StripTilde(GetStr(kExpectedValueBelow1Key)) + "\n\n");
  ResidualLines(counts, rows, cols, result, report);
  const bool exact = result.code == kChiSquareNoSmallCells || ExactLine(counts, rows, cols, report, ui, graph);
  // Beyond the report's own lines: a Monte Carlo p where the exact network
  // gave up, the linear-by-linear test for ordered categories.
  if (!exact) MonteCarloLines(counts, rows, cols, report, ui);
  LinearByLinearLines(counts, rows, cols, report);
  return ComputeOutcome::Reported;
}
