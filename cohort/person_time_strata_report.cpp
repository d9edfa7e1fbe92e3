#include "cohort/person_time_strata_report.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "cohort/rate_strata_tests_block.h"
#include "cohort/strata_row.h"
#include "cohort/strata_slots.h"
#include "numeric/mantel_haenszel_rate.h"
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
constexpr int kStratifiedPersonTimeAnalysisKey = 493;  // "Stratified person-time analysis"
constexpr int kGreenlandRobinsLimitsKey = 804;         // "Greenland-Robins limits"

// The summary lines' labels: with the value (12) and the limits (15) a line
// is 57 characters, the width of the window's output pane.
constexpr int kSummaryLabelWidth = 30;

// The rate ratio of one row, with the rates per 100 and the ratio in its
// five texts. Only the flags of the ratio hide it: equal rates (no
// difference limits) still have a ratio.
Estimate SetRow(GraphText& g, int row, long double a, long double pt1, long double c, long double pt0,
                long double z) {
  RateRatioDiffResult rate;
  const NumericStatus flags = RateRatioDiff(a, pt1, c, pt0, z, rate);
  Estimate ratio;
  if ((flags & kNoRateRatio) == 0) {
    ratio = (flags & kNoRateRatioLimits) == 0 ? Estimate::With(rate.RR, rate.RRLower, rate.RRUpper)
                                              : Estimate::Of(rate.RR);
  }
  SetStratumRow(g, row, a, pt1, c, pt0, ratio);
  return ratio;
}

std::string Whole(long double v) { return IntToStr(static_cast<std::int32_t>(std::trunc(v))); }

}  // namespace

ComputeOutcome PersonTimeStrataReport(const AnalysisValues& values, ReportSink& report, Interaction&, GraphText& g) {
  const Settings& settings = CurrentSettings();
  const int k = static_cast<int>(values.rows.size());
  // The chart reads only this report's texts: a report that stops early
  // leaves the later rows empty, not as the last computation had them.
  g.Clear();
  g.SetReal(kStrataCountSlot, k, 1, 0);

  report.Write("\n\n" + GetStr(kStratifiedPersonTimeAnalysisKey) + "\n\n" + GetStr(kExposedUnexposedKey) + "\n" +
               PadLeft(GetStr(kIllKey) + "+", 11) + "      P/T" + PadLeft(GetStr(kIllKey) + "-", 6) +
               "      P/T    RR" + PadLeft(ConfidenceLabel(settings) + " CI", 12) + "\n" + Replicate("-", 54) + "\n");

  MantelHaenszelRate mh;
  long double ta = 0, tpt1 = 0, tc = 0, tpt0 = 0;
  for (int i = 1; i <= k; ++i) {
    const auto& row = values.rows[static_cast<std::size_t>(i - 1)];
    const long double a = row.at(0), pt1 = row.at(1), c = row.at(2), pt0 = row.at(3);
    if (pt1 * c == 0) {
      report.Write(GetStr(kInvalidDataKey) + "\n");
      return ComputeOutcome::Reported;
    }
    const Estimate ratio = SetRow(g, i, a, pt1, c, pt0, settings.ZValue);
    ta += a, tpt1 += pt1, tc += c, tpt0 += pt0;
    mh.Add(a, pt1, c, pt0);
    RecordEstimate(report, "stratum_" + IntToStr(i) + "_rate_ratio", ratio);
    // The stratum's weight in the Mantel-Haenszel summary: c PT1 / PT.
    if (pt1 + pt0 > 0) report.Number("stratum_" + IntToStr(i) + "_mh_weight", c * pt1 / (pt1 + pt0));
    report.Write(PadRight("# " + IntToStr(i), 5) + NumberColumn(Whole(a), 6) + NumberColumn(RealToStr(pt1, 2, 2), 9) +
                 NumberColumn(Whole(c), 6) + NumberColumn(RealToStr(pt0, 2, 2), 9) + NumberColumn(g[StrataSlot(i, kStrataRatio)], 6) +
                 NumberColumn(StratumLimits(g, i, ratio, LimitsSeparator(false)), 12) +
                 "\n");
  }

  const int pooled = kPooledRow;
  const Estimate crude = SetRow(g, pooled, ta, tpt1, tc, tpt0, settings.ZValue);
  report.Write(Replicate("-", 54) + "\nTotal" + NumberColumn(Whole(ta), 6) + NumberColumn(Whole(tpt1), 9) + NumberColumn(Whole(tc), 6) +
               NumberColumn(Whole(tpt0), 9) + "\n\n");

  // The summary: 0 when no stratum has an exposed case (its limits then
  // undefined), and without limits when the chi-square is 0 or has no
  // variance.
  const Estimate ratio = mh.TestBased(settings.ZValue);
  SetSummarySlots(g, ratio);

  report.Write(GetStr(kPointEstimatesKey) + ConfidenceLabel(settings) + GetStr(kConfidenceLimitsKey) + "\n\n");
  report.Write(PadRight(GetStr(kCrudeRelativeRiskKey), kSummaryLabelWidth) +
               NumberColumn(g[StrataSlot(pooled, kStrataRatio)], 12) +
               NumberColumn(StratumLimits(g, pooled, crude, LimitsSeparator()), 15) + "\n");
  RecordEstimate(report, "crude_rate_ratio", crude, &kMethodRateRatioLog);
  report.Write(PadRight(GetStr(kMantelHaenszelKey), kSummaryLabelWidth) + NumberColumn(g[kSummarySlot], 12) +
               NumberColumn(LimitsText(ratio, g[kSummaryLowerSlot], g[kSummaryUpperSlot], LimitsSeparator()), 15) +
               "\n");
  RecordEstimate(report, "mh_rate_ratio", ratio, &kMethodSummaryTestBased);

  // Beyond the summary: limits from the variance of ln IRmh, which need no
  // chi-square (Greenland and Robins 1985).
  const Estimate gr = mh.GreenlandRobins(settings.ZValue);
  report.Write(
      PadRight(GetStr(kGreenlandRobinsLimitsKey), kSummaryLabelWidth) + PadLeft("", 12) +
      NumberColumn(LimitsText(gr, RealToStr(gr.lower, 4, 2), RealToStr(gr.upper, 4, 2), LimitsSeparator()), 15) + "\n");
  if (gr.limits) {
    report.Method(kMethodRatioGreenlandRobins);
    report.Number("mh_rate_ratio_gr_lower", gr.lower);
    report.Number("mh_rate_ratio_gr_upper", gr.upper);
  }
  WriteRateStrataTestsBlock(values.rows, report);
  return ComputeOutcome::Reported;
}
