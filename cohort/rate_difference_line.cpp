/*
 * Treats the single table as a one-stratum analysis: it goes into the stratified accumulator, and
 * the estimate that comes back is scaled by k, written and recorded. An estimate that is not
 * computed leaves only the label with the undefined text.
 */
#include "cohort/rate_difference_line.h"

#include <string>

#include "numeric/mantel_haenszel_rate_difference.h"
#include "ui/conversions.h"
#include "ui/estimate_slots.h"
#include "ui/language_strings.h"
#include "ui/report_method.h"
#include "ui/report_sink.h"
#include "ui/settings.h"

namespace {
constexpr int kLabel = 2355;
constexpr ReportMethod kMethodRateDifferenceWald{"rate_difference_wald", "wald_greenland_robins", 2356};
}  // namespace

void WriteRateDifferenceLine(long double a, long double pt1, long double c, long double pt0, long double k,
                             const char* per, ReportSink& report) {
  MantelHaenszelRateDifference one;
  one.Add(a, pt1, c, pt0);
  const Estimate e = one.Limits(CurrentSettings().ZValue);
  const std::string label = PadRight(GetStr(kLabel), 25);
  if (!e.computed) {
    report.Write(label + UndefinedText() + "\n");
    return;
  }
  // The limits come per single unit of person-time, so value and limits share one factor: 0.01
  // with k = 1000 prints as 10.00/1000. `per` must name the same scale as `k`, since nothing here
  // compares them.
  const Estimate scaled{e.value * k, e.lower * k, e.upper * k, true, true};
  report.Write(label + NumberColumnLeft(RealToStr(scaled.value, 1, 2) + per, 12) +
               NumberColumnLeft("[" + RealToStr(scaled.lower, 1, 2) + LimitsSeparator() + RealToStr(scaled.upper, 1, 2) + "]", 15) +
               "\n");
  RecordEstimate(report, "rate_difference_wald", scaled, &kMethodRateDifferenceWald);
}
