/*
 * Compares the directly standardised rates of one or two groups that share the same strata and
 * standard population. DirectStandardReport echoes the rows while it splits each into one stratum
 * per group, then checks the input and computes the rates before it prints an estimate. Rates stay
 * per unit of person-time inside the calculation and are multiplied by the scale k only for the
 * page, the recorded numbers and the slots. With a second group, the rate ratio and the rate
 * difference follow.
 */
#include "cohort/direct_standard_report.h"

#include <cstdint>
#include <string>
#include <vector>

#include "cohort/smr_lines.h"
#include "cohort/standard_texts.h"
#include "numeric/exact_limits.h"
#include "numeric/standardised_rates.h"
#include "ui/conversions.h"
#include "ui/estimate_slots.h"
#include "ui/graph_text.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

constexpr int kLabelWidth = 30;
constexpr int kValueWidth = 11;

// Multiplies by k itself, so it takes an unscaled estimate; passing the result of Scaled would
// apply the scale twice.
std::string Limits(const Estimate& e, long double k) {
  return "[" + RealToStr(e.lower * k, 1, 2) + LimitsSeparator() + RealToStr(e.upper * k, 1, 2) + "]";
}

// The copy is built with Estimate::With, the form for an estimate that has limits, so e should
// have both of its own.
Estimate Scaled(const Estimate& e, long double k) { return Estimate::With(e.value * k, e.lower * k, e.upper * k); }

// One group's crude rate with the exact Poisson limits of its cases, and
// its standardised rate with Fay and Feuer's limits.
void GroupLines(int group, const std::vector<StandardStratum>& strata, const DirectRate& rate, long double k,
                long double alpha, ReportSink& report) {
  const std::string suffix = "_" + std::to_string(group);
  report.Write(GetStr(group == 1 ? kGroupOne : kGroupTwo) + "\n");
  long double cases = 0, time = 0;
  // The crude rate ignores the standard weights, so cases and time are summed over all strata,
  // including those of weight 0.
  for (const StandardStratum& s : strata) {
    cases += s.cases;
    time += s.time;
  }
  long double lower = 0, upper = 0;
  std::string crude_limits;
  // The limits are found for the number of cases and then divided by the person-time. At 95%, 10
  // cases have limits of about 4.80 and 18.39; over 2000 units of time and per 1000 that is 2.40
  // to 9.20. If they cannot be computed, the crude rate is still printed, but without limits and
  // without being recorded.
  if (PoissonLimits(static_cast<std::int32_t>(cases), alpha, lower, upper) == kComputed) {
    const Estimate crude = Estimate::With(rate.crude, lower / time, upper / time);
    crude_limits = Limits(crude, k);
    RecordEstimate(report, "crude_rate" + suffix, Scaled(crude, k), &kMethodGroupCrudeRateExact);
  }
  report.Write(NumberColumnLeft("  " + GetStr(kCrudeRate), kLabelWidth) +
               NumberColumnLeft(RealToStr(rate.crude * k, 1, 2), kValueWidth) + crude_limits + "\n");
  report.Write(NumberColumnLeft("  " + GetStr(kDirectRateLine), kLabelWidth) +
               NumberColumnLeft(RealToStr(rate.gamma.value * k, 1, 2), kValueWidth) + Limits(rate.gamma, k) + "\n");
  RecordEstimate(report, "standard_rate" + suffix, Scaled(rate.gamma, k), &kMethodDirectGamma);
}

}  // namespace

ComputeOutcome DirectStandardReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& g) {
  const Settings& settings = CurrentSettings();
  const long double k = values.fields.at(0);
  report.Write("\n" + GetStr(kDirectTitle) + "\n\n");
  report.Write(PadRight("", 5) + NumberColumn(GetStr(kCasesHead), 7) + NumberColumn(GetStr(kTimeHead), 13) +
               NumberColumn(GetStr(kCasesHead2), 8) + NumberColumn(GetStr(kTimeHead2), 13) +
               NumberColumn(GetStr(kStandardHead), 12) + "\n");
  std::vector<StandardStratum> first, second;
  // In column order: cases and time of the first group, cases and time of the second, and the
  // standard population.
  long double totals[5] = {0, 0, 0, 0, 0};
  bool stratum_without_time = false;
  for (std::size_t r = 0; r < values.rows.size(); ++r) {
    const auto& row = values.rows[r];
    for (int j = 0; j < 5; ++j) totals[j] += row.at(static_cast<std::size_t>(j));
    // Both groups take the same standard weight from the fifth column. This is what makes their
    // standardised rates comparable, as differences in the make-up of the groups no longer count.
    first.push_back({row.at(0), row.at(1), row.at(4)});
    second.push_back({row.at(2), row.at(3), row.at(4)});
    report.Write(PadRight("#" + std::to_string(r + 1), 5) + NumberColumn(RealToStr(row.at(0), 1, 0), 7) +
                 NumberColumn(RealToStr(row.at(1), 1, 2), 13) + NumberColumn(RealToStr(row.at(2), 1, 0), 8) +
                 NumberColumn(RealToStr(row.at(3), 1, 2), 13) + NumberColumn(RealToStr(row.at(4), 1, 2), 12) + "\n");
  }
  // A second group of no person-time at all is not there.
  const bool two_groups = totals[3] > 0;
  for (std::size_t r = 0; r < values.rows.size(); ++r) {
    // A stratum's rate is cases over time, so a stratum that carries weight needs time in each
    // group present. One of weight 0 adds nothing to the standardised rate and may lack time.
    if (first[r].weight > 0 && (first[r].time == 0 || (two_groups && second[r].time == 0))) stratum_without_time = true;
  }
  report.Write(PadRight("Total", 5) + NumberColumn(RealToStr(totals[0], 1, 0), 7) +
               NumberColumn(RealToStr(totals[1], 1, 2), 13) + NumberColumn(RealToStr(totals[2], 1, 0), 8) +
               NumberColumn(RealToStr(totals[3], 1, 2), 13) + NumberColumn(RealToStr(totals[4], 1, 2), 12) + "\n");
  report.Write("(" + StripTilde(GetStr(kRatesPer)) + " " + RealToStr(k, 1, 0) + ")\n\n");
  report.Number("scale", k);
  g.SetReal(kDirectScale, k, 1, 0);

  DirectRate rate1, rate2;
  // The conditions run from left to right, so the rates are computed only after the standard and
  // the times have passed. These calls also fill rate1 and rate2, which everything below relies
  // on; rate2 stays untouched without a second group.
  const bool refused = totals[4] == 0 || stratum_without_time ||
                       DirectStandardRate(first, settings.AlphaRisk, rate1) != kComputed ||
                       (two_groups && DirectStandardRate(second, settings.AlphaRisk, rate2) != kComputed);
  if (refused) {
    // By now the table and the scale have been written, so the user can see the rows that were
    // refused; no estimate has been printed or recorded.
    report.Write(GetStr(kInvalidDataKey) + "\n");
    ShowDataError(ui, "\n" + GetStr(totals[4] == 0 ? kNoStandard : kNoTimeInStratum));
    return ComputeOutcome::DataError;
  }

  report.Write(GetStr(kPointEstimatesKey) + ConfidenceLabel(settings) + GetStr(kConfidenceLimitsKey) + "\n\n");
  GroupLines(1, first, rate1, k, settings.AlphaRisk, report);
  SetEstimateSlots(g, kDirectRate1, Scaled(rate1.gamma, k), 1, 2);
  // With one group there is nothing to compare, and its own rates complete the report.
  if (!two_groups) return ComputeOutcome::Reported;
  GroupLines(2, second, rate2, k, settings.AlphaRisk, report);
  SetEstimateSlots(g, kDirectRate2, Scaled(rate2.gamma, k), 1, 2);

  RateComparison cmp;
  const bool has_ratio = CompareDirectRates(rate1, rate2, settings.ZValue, cmp) == kComputed;
  report.Write("\n");
  // The ratio is stored without k, which would cancel out: 6 over 3 per 1000 is 2 on any scale.
  // The slots are filled first because the line below prints its texts from them.
  SetEstimateSlots(g, kDirectRatio, cmp.ratio, 1, 2);
  if (has_ratio) {
    report.Write(NumberColumnLeft(GetStr(kRateRatioLine), kLabelWidth) + NumberColumnLeft(g[kDirectRatio], kValueWidth) + "[" +
                 g[kDirectRatio + 1] + LimitsSeparator() + g[kDirectRatio + 2] + "]\n");
    report.Write(NumberColumnLeft(GetStr(kRatioTest), kLabelWidth) + NumberColumnLeft("z=" + RealToStr(cmp.z, 1, 2), kValueWidth) +
                 ProbabilityText(cmp.p) + "\n");
    RecordEstimate(report, "rate_ratio", cmp.ratio, &kMethodDirectComparison);
    report.Number("rate_ratio_z", cmp.z);
    report.Number("rate_ratio_p", cmp.p);
  } else {
    report.Write(NumberColumnLeft(GetStr(kRateRatioLine), kLabelWidth) + UndefinedText() + "\n");
  }
  // Unlike the ratio, the difference carries the unit of the rates and needs k: 0.006 less 0.003
  // reads as 3.00 per 1000. It is written whether or not the ratio could be computed.
  report.Write(NumberColumnLeft(GetStr(kRateDifferenceLine), kLabelWidth) +
               NumberColumnLeft(RealToStr(cmp.difference.value * k, 1, 2), kValueWidth) + Limits(cmp.difference, k) + "\n");
  RecordEstimate(report, "rate_difference", Scaled(cmp.difference, k), &kMethodDirectComparison);
  return ComputeOutcome::Reported;
}

std::vector<ChartSlot> DirectStandardChartSlots() {
  // Each estimate takes three slots in a row, value, lower and upper limit, so the base indices
  // must lie at least three apart.
  return {{"standard_rate_1", kDirectRate1},
          {"standard_rate_1_lower", kDirectRate1 + 1},
          {"standard_rate_1_upper", kDirectRate1 + 2},
          {"standard_rate_2", kDirectRate2},
          {"standard_rate_2_lower", kDirectRate2 + 1},
          {"standard_rate_2_upper", kDirectRate2 + 2},
          {"rate_ratio", kDirectRatio},
          {"rate_ratio_lower", kDirectRatio + 1},
          {"rate_ratio_upper", kDirectRatio + 2},
          {"scale", kDirectScale}};
}
