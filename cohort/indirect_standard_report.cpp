/*
 * Builds the indirect standardisation report in one pass: the rows are echoed while their sums
 * accumulate, then the observed and expected totals go to Smr, whose status decides whether
 * anything further is reported. The chart's two slots are set only after Smr has succeeded. The
 * crude rate takes its limits from the observed count alone, while the indirect rate reuses the
 * exact limits held in the SMR result.
 */
#include "cohort/indirect_standard_report.h"

#include <cstdint>
#include <string>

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

std::string Bracket(long double lower, long double upper) {
  return "[" + RealToStr(lower, 1, 2) + LimitsSeparator() + RealToStr(upper, 1, 2) + "]";
}

// The limits come last and unpadded, so an undefined rate can pass an empty text without
// disturbing the columns.
std::string RateLine(int label, const std::string& rate, const std::string& limits) {
  return NumberColumnLeft(GetStr(label), 30) + NumberColumnLeft(rate, 11) + limits + "\n";
}

}  // namespace

ComputeOutcome IndirectStandardReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& g) {
  const Settings& settings = CurrentSettings();
  // The order of the fields is fixed: scale first, then the standard's rate. k divides every
  // stratum's product, so it must not be 0.
  const long double k = values.fields.at(0), standard_rate = values.fields.at(1);
  report.Write("\n" + GetStr(kIndirectTitle) + "\n\n");
  report.Write(PadRight("", 5) + NumberColumn(GetStr(kCasesHead), 8) + NumberColumn(GetStr(kTimeHead), 13) +
               NumberColumn(GetStr(kReferenceRateHead), 12) + NumberColumn(GetStr(kExpectedHead), 12) + "\n");
  long double observed = 0, time = 0, expected = 0;
  for (std::size_t r = 0; r < values.rows.size(); ++r) {
    const auto& row = values.rows[r];
    // The reference rate is per k, hence the division: 2000 person-time at 150 per 100000 gives
    // 2000 x 150 / 100000 = 3 expected cases.
    const long double e = row.at(1) * row.at(2) / k;
    observed += row.at(0);
    time += row.at(1);
    expected += e;
    report.Write(PadRight("#" + std::to_string(r + 1), 5) + NumberColumn(RealToStr(row.at(0), 1, 0), 8) +
                 NumberColumn(RealToStr(row.at(1), 1, 2), 13) + NumberColumn(RealToStr(row.at(2), 1, 4), 12) +
                 NumberColumn(RealToStr(e, 1, 3), 12) + "\n");
    report.Number("expected_" + std::to_string(r + 1), e);
  }
  report.Write(PadRight("Total", 5) + NumberColumn(RealToStr(observed, 1, 0), 8) +
               NumberColumn(RealToStr(time, 1, 2), 13) + PadLeft("", 12) + NumberColumn(RealToStr(expected, 1, 3), 12) +
               "\n");
  report.Write("(" + StripTilde(GetStr(kRatesPer)) + " " + RealToStr(k, 1, 0) + ")\n\n");
  report.Number("scale", k);

  report.Write(NumberColumnLeft(GetStr(kObservedTotal), 30) + NumberColumn(RealToStr(observed, 1, 0), 12) + "\n");
  report.Write(NumberColumnLeft(GetStr(kExpectedTotal), 30) + NumberColumn(RealToStr(expected, 1, 3), 12) + "\n\n");
  report.Number("observed", observed);
  report.Number("expected", expected);

  SmrResult smr;
  // The cast is within range: ten rows of at most 999999 cases sum to 9999990. On failure the
  // table and totals written above stay in the report.
  if (Smr(static_cast<std::int32_t>(observed), expected, settings.AlphaRisk, settings.ZValue, smr) != kComputed) {
    report.Write(GetStr(kInvalidDataKey) + "\n");
    ShowDataError(ui, "\n" + GetStr(kNoExpected));
    return ComputeOutcome::DataError;
  }
  g.SetReal(kSmrObserved, observed, 1, 0);
  g.SetReal(kSmrExpected, expected, 1, 2);

  // The crude rate with the exact Poisson limits of the observed count.
  report.Write(GetStr(kPointEstimatesKey) + ConfidenceLabel(settings) + GetStr(kConfidenceLimitsKey) + "\n\n");
  long double lower = 0, upper = 0;
  // Testing time first keeps the divisions below away from 0. PoissonLimits works in cases, so its
  // limits take the same factor k / time as the count: 12 cases in 4000 at k = 100000 give 300.00.
  if (time > 0 && PoissonLimits(static_cast<std::int32_t>(observed), settings.AlphaRisk, lower, upper) == kComputed) {
    const Estimate crude = Estimate::With(observed * k / time, lower * k / time, upper * k / time);
    report.Write(RateLine(kCrudeRate, RealToStr(crude.value, 1, 2), Bracket(crude.lower, crude.upper)));
    RecordEstimate(report, "crude_rate", crude, &kMethodCrudeRateExact);
  } else {
    report.Write(RateLine(kCrudeRate, UndefinedText(), ""));
  }
  // A standard rate of 0 means none was given. An SMR without exact limits also leads to the line
  // saying there is no rate. Otherwise value and limits are scaled alike: an SMR of 1.5 with a
  // standard rate of 80 gives 120.
  if (standard_rate > 0 && smr.exact.limits) {
    const Estimate rate =
        Estimate::With(smr.smr * standard_rate, smr.exact.lower * standard_rate, smr.exact.upper * standard_rate);
    report.Write(RateLine(kIndirectRate, RealToStr(rate.value, 1, 2), Bracket(rate.lower, rate.upper)));
    RecordEstimate(report, "indirect_rate", rate, &kMethodIndirectRate);
  } else {
    report.Write(GetStr(kIndirectRateNone) + "\n");
  }
  report.Write("\n");
  WriteSmrLines(smr, report, g, false);
  return ComputeOutcome::Reported;
}
