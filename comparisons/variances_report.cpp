#include "comparisons/variances_report.h"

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
constexpr int kComparisonTwoVariancesKey = 485;  // "Comparison of two variances"
constexpr int kOneSidedProbabilityKey = 487;     // "One-sided probability"
constexpr int kTwoSidedProb2pKey = 488;          // "Two-sided prob. (2p)"

}  // namespace

ComputeOutcome VariancesReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph) {
  graph.Clear();  // a chart shows only this computation's texts
  report.Write("\n" + GetStr(kComparisonTwoVariancesKey) + "\n\n");
  const long double v1 = values.fields.at(0), n1 = values.fields.at(1);
  const long double v2 = values.fields.at(2), n2 = values.fields.at(3);
  const bool first_larger = v1 > v2;  // equal variances: sample 2 is the larger
  const std::string variance = StripTilde(GetStr(kVarianceKey)), size = StripTilde(GetStr(kSampleSizeKey));
  for (int sample = 1; sample <= 2; ++sample) {
    const std::string nr = " Nº" + IntToStr(sample);
    const long double v = sample == 1 ? v1 : v2, n = sample == 1 ? n1 : n2;
    report.Write(PadRight(variance + nr, 25) + RealToStr(v, 10, 2) + "\n");
    report.Write(PadRight(size + nr, 25) + Right(RealToStr(n, 1, 0), 10) + "\n");
    report.Number("variance_" + std::to_string(sample), v);
    report.Number("n_" + std::to_string(sample), n);
  }
  if (v1 == 0 || v2 == 0) {
    report.Write("\n");
    return ComputeOutcome::Reported;
  }
  // A sample of fewer than two observations gives its variance no degrees
  // of freedom.
  if (n1 < 2 || n2 < 2) {
    ShowDataError(ui, "\n" + size + "s 1 & 2 > 1");
    return ComputeOutcome::DataError;
  }
  const long double larger = first_larger ? v1 : v2, smaller = first_larger ? v2 : v1;
  const long double n_larger = first_larger ? n1 : n2, n_smaller = first_larger ? n2 : n1;
  graph.SetReal(kSlotLargerVariance, larger, 6, 2);
  graph.SetReal(kSlotSmallerVariance, smaller, 6, 2);
  const long double f = larger / smaller;
  const long df_larger = static_cast<long>(n_larger) - 1, df_smaller = static_cast<long>(n_smaller) - 1;
  const long double p = FProb(f, df_larger, df_smaller);
  const long double two_sided = FTwoSided(f, df_larger, df_smaller);
  report.Write("\n" + PadRight("F", 25) + Right(RealToStr(f, 6, 2), 10) + "\n" +
               PadRight(GetStr(kOneSidedProbabilityKey), 25) + Right(PValueToStr(p, 1, 6), 10) + "\n" +
               PadRight(GetStr(kTwoSidedProb2pKey), 25) + Right(PValueToStr(two_sided, 1, 6), 10) + "\n");
  report.Number("f", f);
  report.Number("p_one_sided", p);
  report.Number("p_two_sided", two_sided);
  report.Method(kMethodVarianceF);
  return ComputeOutcome::Reported;
}

std::vector<ChartSlot> VariancesChartSlots() {
  return {{"larger_variance", kSlotLargerVariance}, {"smaller_variance", kSlotSmallerVariance}};
}
