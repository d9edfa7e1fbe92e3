#include "cohort/cohort_strata_report.h"

#include <cstdint>
#include <string>

#include "cohort/strata_row.h"
#include "cohort/strata_slots.h"
#include "cohort/strata_summaries_block.h"
#include "numeric/distributions.h"
#include "numeric/mantel_haenszel_risk.h"
#include "numeric/ratio_homogeneity.h"
#include "numeric/two_by_two.h"
#include "ui/conversions.h"
#include "ui/estimate_slots.h"
#include "ui/language_strings.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kStratifiedCohortAnalysisKey = 492;         // "Stratified cohort analysis"
constexpr int kStratumIllIllIllKey = 499;                 // "Stratum Ill+    Ill-    Ill+    Ill-"
constexpr int kGreenlandRobinsLimitsKey = 804;            // "Greenland-Robins limits"
constexpr int kHomogeneityRelativeRisksInverseKey = 805;  // "Homogeneity of relative risks (inverse variance)"
constexpr int kDFKey = 806;                               // "d.f."

const std::string& NotComputed() { return GetStr(kUndefKey); }

// The risk ratio of one row, with the rates and the ratio in its five
// texts. The ratio's limits are not computed when a cell a or c is 0.
Estimate SetRow(GraphText& g, int row, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                const RiskRatioDiffResult& risk, NumericStatus flags) {
  Estimate ratio;
  if ((flags & kNoRiskRatio) == 0) {
    ratio = (flags & kNoRiskRatioLimits) == 0 ? Estimate::With(risk.RR, risk.RRLower, risk.RRUpper)
                                              : Estimate::Of(risk.RR);
  }
  SetStratumRow(g, row, a, a + b, c, c + d, ratio);
  return ratio;
}

std::string Count(std::int32_t n, int width) { return NumberColumn(IntToStr(n), width); }

std::string Value(long double v) { return NumberColumn(RealToStr(v, 6, 6), 14); }
std::string Prob(long double p) { return NumberColumn(PValueToStr(p, 6, 6), 14); }

}  // namespace

ComputeOutcome CohortStrataReport(const AnalysisValues& values, ReportSink& report, Interaction&, GraphText& g) {
  const Settings& settings = CurrentSettings();
  const int k = static_cast<int>(values.rows.size());
  // The chart reads only this report's texts: a report that stops early
  // leaves the later rows empty, not as the last computation had them.
  g.Clear();
  g.SetReal(kStrataCountSlot, k, 1, 0);

  report.Write("\n" + GetStr(kStratifiedCohortAnalysisKey) + "\n\n" + GetStr(kExposedUnexposedKey) + "\n" +
               GetStr(kStratumIllIllIllKey) + "    RR      " + ConfidenceLabel(settings) + " CI\n" +
               Replicate("-", 56) + "\n");

  MantelHaenszelRisk mh;
  RatioHomogeneity homogeneity;
  std::int32_t ta = 0, tb = 0, tc = 0, td = 0;
  for (int i = 1; i <= k; ++i) {
    const auto& row = values.rows[static_cast<std::size_t>(i - 1)];
    const auto a = static_cast<std::int32_t>(row.at(0)), b = static_cast<std::int32_t>(row.at(1));
    const auto c = static_cast<std::int32_t>(row.at(2)), d = static_cast<std::int32_t>(row.at(3));
    RiskRatioDiffResult risk;
    const NumericStatus flags = RiskRatioDiff(a, b, c, d, settings.ZValue, risk);
    const Estimate ratio = SetRow(g, i, a, b, c, d, risk, flags);
    if ((flags & (kNoRiskRatio | kNoRiskRatioLimits)) == 0) {
      // Katz's variance of ln RR, the stratum's weight in the homogeneity test.
      const long double n1 = static_cast<long double>(a) + b, n0 = static_cast<long double>(c) + d;
      homogeneity.Add(risk.RR, b / (a * n1) + d / (c * n0));
    }
    ta += a, tb += b, tc += c, td += d;
    mh.Add(a, b, c, d);
    RecordEstimate(report, "stratum_" + IntToStr(i) + "_risk_ratio", ratio);
    // The stratum's weight in the Mantel-Haenszel summary: c (a + b) / n.
    if (const long double n = static_cast<long double>(a) + b + c + d; n > 0)
      report.Number("stratum_" + IntToStr(i) + "_mh_weight", c * (static_cast<long double>(a) + b) / n);
    report.Write(PadRight("# " + IntToStr(i), 5) + Count(a, 7) + Count(b, 8) + Count(c, 8) + Count(d, 8) +
                 NumberColumn(g[StrataSlot(i, kStrataRatio)], 8) + NumberColumn(StratumLimits(g, i, ratio, LimitsSeparator(false)), 12) + "\n");
  }

  const int pooled = kPooledRow;
  RiskRatioDiffResult crude;
  const NumericStatus crude_flags = RiskRatioDiff(ta, tb, tc, td, settings.ZValue, crude);
  const Estimate crude_ratio = SetRow(g, pooled, ta, tb, tc, td, crude, crude_flags);
  report.Write(Replicate("-", 56) + "\nTotal" + Count(ta, 7) + Count(tb, 8) + Count(tc, 8) + Count(td, 8) + "\n\n");

  // Each summary value stands on its own: the chi-square needs no finite
  // ratio (a summary ratio is infinite without unexposed cases), and the
  // crude ratio needs neither. Only what is defined is printed; nothing at
  // all is the data error.
  const Estimate ratio = mh.TestBased(settings.ZValue);
  long double chi = 0, p = 1;
  const bool tested = mh.ChiSquare(chi) && ChiSquareProb(chi, 1, p) == kComputed;
  SetSummarySlots(g, ratio);
  if (!tested && !ratio.computed && !crude_ratio.computed) {
    report.Write(GetStr(kInvalidDataKey) + "\n");
    return ComputeOutcome::Reported;
  }

  if (tested) {
    report.Write(GetStr(kStatisticalTestsKey) + "\n\n");
    report.Write(PadRight(GetStr(kMantelHaenszelKey) + " " + GetStr(kChiSquareKey), 35) + Value(chi) + "\n");
    report.Write(PadRight(GetStr(kProbabilityKey), 35) + Prob(p) + "\n\n");
    report.Method(kMethodMantelHaenszelChiSquare);
    report.Number("chi_square", chi);
    report.Number("chi_square_p", p);
  }

  if (crude_ratio.computed || ratio.computed)
    report.Write(GetStr(kPointEstimatesKey) + ConfidenceLabel(settings) + GetStr(kConfidenceLimitsKey) + "\n\n");
  if (crude_ratio.computed) {
    report.Write(PadRight(GetStr(kCrudeRelativeRiskKey), 35) + NumberColumn(g[StrataSlot(pooled, kStrataRatio)], 7) +
                 NumberColumn(StratumLimits(g, pooled, crude_ratio, LimitsSeparator()), 14) + "\n");
    RecordEstimate(report, "crude_risk_ratio", crude_ratio, &kMethodRiskRatioTaylor);
  }
  if (ratio.computed) {
    report.Write(
        PadRight(GetStr(kMantelHaenszelKey) + " " + GetStr(kRelativeRiskKey), 35) + NumberColumn(g[kSummarySlot], 7) +
        NumberColumn(LimitsText(ratio, g[kSummaryLowerSlot], g[kSummaryUpperSlot], LimitsSeparator()), 14) + "\n");
    RecordEstimate(report, "mh_risk_ratio", ratio, &kMethodSummaryTestBased);
  }

  // Beyond the summary: limits from the variance of ln RRmh, which need no
  // chi-square (Greenland and Robins 1985), and whether the strata share one
  // risk ratio at all (inverse-variance chi-square on ln RR).
  const Estimate gr = mh.GreenlandRobins(settings.ZValue);
  const std::string gr_limits = LimitsText(gr, RealToStr(gr.lower, 4, 2), RealToStr(gr.upper, 4, 2), LimitsSeparator());
  if (ratio.computed)
    report.Write(PadRight(GetStr(kGreenlandRobinsLimitsKey), 35) + NumberColumn(gr_limits, 21) + "\n");
  if (crude_ratio.computed || ratio.computed) report.Write("\n");
  if (ratio.computed && gr.limits) {
    report.Method(kMethodRatioGreenlandRobins);
    report.Number("mh_risk_ratio_gr_lower", gr.lower);
    report.Number("mh_risk_ratio_gr_upper", gr.upper);
  }

  report.Write(GetStr(kHomogeneityRelativeRisksInverseKey) + "\n");
  long double q = 0, q_p = 1;
  int df = 0;
  if (homogeneity.ChiSquare(q, df) && ChiSquareProb(q, df, q_p) == kComputed) {
    report.Write(PadRight("  " + GetStr(kChiSquareKey) + " (" + IntToStr(df) + " " + GetStr(kDFKey) + ")", 35) +
                 Value(q) + "\n");
    report.Write(PadRight("  " + GetStr(kProbabilityKey), 35) + Prob(q_p) + "\n");
    report.Method(kMethodInverseVarianceHomogeneity);
    report.Number("homogeneity_chi_square", q);
    report.Number("homogeneity_df", df);
    report.Number("homogeneity_p", q_p);
  } else {
    // Fewer than two strata with the limits of their ratio.
    report.Write(PadRight("  " + GetStr(kChiSquareKey), 35) + PadLeft(NotComputed(), 14) + "\n");
  }
  WriteStrataSummariesBlock(values.rows, crude_ratio, ratio, report);
  return ComputeOutcome::Reported;
}
