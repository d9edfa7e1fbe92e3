#include "comparisons/kappa_report.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "numeric/binomial_limits.h"
#include "numeric/distributions.h"
#include "numeric/kappa.h"
#include "ui/conversions.h"
#include "ui/count_table.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kAgreementBetweenTwoObserversKey = 548;  // "Agreement between two observers (kappa)"
constexpr int kStandardErrorKey = 631;                 // "Standard error"
constexpr int kSEAroundEstimateKey = 953;              // "SE around the estimate"
constexpr int kLowerLimitKey = 954;                    // "lower limit"
constexpr int kUpperLimitKey = 961;                    // "upper limit"
constexpr int kPabakKey = 1969;                        // "PABAK"
constexpr int kPrevalenceIndexKey = 1970;              // "Prevalence index"
constexpr int kBiasIndexKey = 1971;                    // "Bias index"

// "Label                    :0.600000"
std::string Line(const std::string& label, const std::string& value) { return PadRight(label, 25) + ":" + PadLeftNoCut(value, 8); }

// Z and its one-sided probability from P(chi-square 1 df >= Z^2): P/2 for
// Z >= 0, 1 - P/2 below. A standard error of 0 leaves both GetStr(kUndefKey).
void WriteTest(long double kappa, long double se, const std::string& prefix, ReportSink& report) {
  if (se <= 0) {
    report.Write(Line("Z ", GetStr(kUndefKey)) + "\n" + Line(GetStr(kOneSidedTestKey), GetStr(kUndefKey)));
    return;
  }
  const long double z = kappa / se;
  long double p = 0;
  ChiSquareProb(z * z, 1, p);
  const long double one_sided = z >= 0 ? p / 2 : 1 - p / 2;
  report.Write(Line("Z ", RealToStr(z, 4, 2)) + "\n" + Line(GetStr(kOneSidedTestKey), PValueToStr(one_sided, 8, 6)));
  report.Number(prefix + "z", z);
  report.Number(prefix + "p_one_sided", one_sided);
}

// The standard error around the estimate and kappa +- Z SE at the
// confidence level in force, into three slots.
void WriteInterval(long double kappa, long double se, const std::string& prefix, int slot, ReportSink& report,
                   GraphText& graph) {
  const Settings& settings = CurrentSettings();
  const long double lower = kappa - settings.ZValue * se, upper = kappa + settings.ZValue * se;
  report.Write(Line(GetStr(kSEAroundEstimateKey), RealToStr(se, 4, 6)) + "\n" +
               Line(ConfidenceLabel(settings) + " " + GetStr(kLowerLimitKey), RealToStr(lower, 4, 6)) + "\n" +
               Line(ConfidenceLabel(settings) + " " + GetStr(kUpperLimitKey), RealToStr(upper, 4, 6)) + "\n");
  report.Method(kMethodKappa);
  report.Number(prefix + "se_nonnull", se);
  report.Number(prefix + "lower", lower);
  report.Number(prefix + "upper", upper);
  graph.SetReal(slot, kappa, 1, 3);
  graph.SetReal(slot + 1, lower, 1, 3);
  graph.SetReal(slot + 2, upper, 1, 3);
}

void WriteWeighted(std::span<const long double> counts, int k, KappaWeights weights, int heading, const char* name,
                   int slot, ReportSink& report, GraphText& graph) {
  WeightedKappaResult w;
  if (WeightedKappa(counts, k, weights, w) != kComputed) return;
  const std::string prefix = std::string(name) + "_";
  report.Write("\n" + GetStr(heading) + "\n\n" + Line(GetStr(kKappaKey), RealToStr(w.Kappa, 4, 6)) + "\n" +
               Line(GetStr(kStandardErrorKey), RealToStr(w.NullSE, 4, 6)) + "\n");
  report.Number(name, w.Kappa);
  report.Number(prefix + "se", w.NullSE);
  WriteTest(w.Kappa, w.NullSE, prefix, report);
  report.Write("\n");
  WriteInterval(w.Kappa, w.SE, prefix, slot, report, graph);
}

// A 2 x 2 table: the prevalence- and bias-adjusted kappa (numeric/kappa.h)
// with the limits 2 p - 1 of the exact (Clopper-Pearson) limits p of the
// observed agreement, as epiR's epi.kappa, and the two indices.
void WritePrevalenceBias(std::span<const long double> counts, ReportSink& report) {
  PrevalenceBiasResult r;
  if (PrevalenceBiasAdjusted(counts, r) != kComputed) return;
  const Settings& settings = CurrentSettings();
  const auto n = static_cast<std::int32_t>(counts[0] + counts[1] + counts[2] + counts[3]);
  const auto agreed = static_cast<std::int32_t>(counts[0] + counts[3]);
  long double limits[2] = {0, 1};
  for (int side = 0; side < 2; ++side)
    BinomialLimit(side == 0, false, agreed, n, settings.AlphaRisk, [] { return true; }, limits[side]);
  const long double lower = 2 * limits[0] - 1, upper = 2 * limits[1] - 1;
  report.Write("\n" + Line(GetStr(kPabakKey), RealToStr(r.Pabak, 4, 6)) + "\n" +
               Line(ConfidenceLabel(settings) + " " + GetStr(kLowerLimitKey), RealToStr(lower, 4, 6)) + "\n" +
               Line(ConfidenceLabel(settings) + " " + GetStr(kUpperLimitKey), RealToStr(upper, 4, 6)) + "\n" +
               Line(GetStr(kPrevalenceIndexKey), RealToStr(r.PrevalenceIndex, 4, 6)) + "\n" +
               Line(GetStr(kBiasIndexKey), RealToStr(r.BiasIndex, 4, 6)) + "\n");
  report.Number("pabak", r.Pabak);
  report.Method(kMethodPabak);
  report.Number("pabak_lower", lower);
  report.Number("pabak_upper", upper);
  report.Number("prevalence_index", r.PrevalenceIndex);
  report.Number("bias_index", r.BiasIndex);
}

}  // namespace

ComputeOutcome KappaReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph) {
  graph.Clear();
  const int k = static_cast<int>(values.rows.size());
  std::vector<std::int32_t> cells;
  std::vector<long double> counts;
  // Row i holds the first k of its values; a shorter row is read as zeros.
  for (const auto& row : values.rows)
    for (std::size_t j = 0; j < static_cast<std::size_t>(k); ++j) {
      const long double count = j < row.size() ? row[j] : 0;
      cells.push_back(static_cast<std::int32_t>(count));
      counts.push_back(count);
    }
  // Observer Nº2 by row, observer Nº1 by column, as the window has them.
  TableHeads heads;
  for (int j = 0; j < k; ++j) {
    const std::string letter(1, static_cast<char>('A' + j));
    heads.rows.push_back("Nº2 " + letter);
    heads.columns.push_back("Nº1 " + letter);
  }
  WriteCountTable(cells, k, k, heads, report);
  report.Write("\n" + GetStr(kAgreementBetweenTwoObserversKey) + "\n\n");

  KappaResult kappa;
  const NumericStatus status = KappaStat(counts, k, kappa);
  if (status == kMainNotComputed) {
    ShowDataError(ui, "\n" + GetStr(kNoRowColumnGroupKey));
    return ComputeOutcome::DataError;
  }
  report.Write(Line(GetStr(kObservedAgreementKey), RealToStr(kappa.Po, 4, 6)) + "\n" +
               Line(GetStr(kExpectedAgreementKey), RealToStr(kappa.Pe, 4, 6)) + "\n" +
               Line(GetStr(kKappaKey), RealToStr(kappa.Kappa, 4, 6)) + "\n" +
               Line(GetStr(kStandardErrorKey), RealToStr(kappa.SE, 4, 6)) + "\n");
  report.Number("observed_agreement", kappa.Po);
  report.Number("expected_agreement", kappa.Pe);
  report.Number("kappa", kappa.Kappa);
  report.Number("kappa_se", kappa.SE);
  WriteTest(kappa.Kappa, kappa.SE, "", report);
  report.Write("\n");
  graph.SetReal(kKappaObservedSlot, kappa.Po, 1, 3);
  graph.SetReal(kKappaExpectedSlot, kappa.Pe, 1, 3);

  // Beyond the chance-agreement test: the interval of kappa from its
  // standard error around the estimate (Fleiss, Cohen and Everitt 1969),
  // and for ordered categories the weighted kappas (Cohen 1968).
  WeightedKappaResult around;
  WeightedKappa(counts, k, KappaWeights::Identity, around);
  report.Write("\n");
  WriteInterval(kappa.Kappa, around.SE, "kappa_", kKappaValueSlot, report, graph);
  if (k >= 3) {
    WriteWeighted(counts, k, KappaWeights::Linear, 955, "linear_kappa", kKappaLinearSlot, report, graph);
    WriteWeighted(counts, k, KappaWeights::Quadratic, 956, "quadratic_kappa", kKappaQuadraticSlot, report, graph);
  }
  if (k == 2) WritePrevalenceBias(counts, report);
  return ComputeOutcome::Reported;
}

std::vector<ChartSlot> KappaChartSlots() {
  return {{"kappa", kKappaValueSlot},
          {"kappa_lower", kKappaLowerSlot},
          {"kappa_upper", kKappaUpperSlot},
          {"observed_agreement", kKappaObservedSlot},
          {"expected_agreement", kKappaExpectedSlot},
          {"linear_kappa", kKappaLinearSlot},
          {"linear_kappa_lower", kKappaLinearLowerSlot},
          {"linear_kappa_upper", kKappaLinearUpperSlot},
          {"quadratic_kappa", kKappaQuadraticSlot},
          {"quadratic_kappa_lower", kKappaQuadraticLowerSlot},
          {"quadratic_kappa_upper", kKappaQuadraticUpperSlot}};
}
