/*
 * Runs four root searches for the limits of one odds ratio and turns the outcome into report text
 * and recorded numbers. Each search after the first takes its start from an earlier result, so
 * their order matters. Every limit travels with its own error code, and the printing and recording
 * code tests that code before it looks at the value, so one failed search leaves the other three
 * usable.
 */
#include "casecontrol/exact_limits.h"

#include <string>

#include "numeric/exact_odds_ratio.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kExactConfidenceLimitsKey = 565;  // "Exact confidence limits"
constexpr int kExactDistributionTheseStrataKey =
    1950;  // "(the exact distribution of these strata is too long to compu"

constexpr long double kInfinity = ExactOddsRatio::kDefaultInfinity;

// The start of a lower limit's bracketing from the estimate and the upper
// limit found before it, as the upper one lies about as far above it.
long double LowerStart(long double estimate, long double upper, int upper_err) {
  // A failed upper limit is no guide, an infinite one would give a start of 0, and 0 would divide
  // by zero, so these cases start from 1.
  if (upper_err != 0 || upper == kInfinity || upper == 0) return 1;
  // Mirrors the upper limit around the estimate on the log scale: an estimate of 3 with upper
  // limit 12 gives 9 / 12 = 0.75, a factor of 4 to either side.
  return estimate * estimate / upper;
}

// The error is tested first because the value means nothing after a failed solve. All three forms
// fill 15 characters, which keeps the columns aligned.
std::string LimitText(long double limit, int err, int width, int decimals) {
  if (err != 0) return PadLeft(GetStr(kUndefKey), 15);
  if (limit >= kInfinity) return PadLeft("inf.", 15);
  return NumberColumn(RealToStr(limit, width, decimals), 15);
}

void Record(ReportSink& report, const char* name, long double limit, int err) {
  if (err == 0 && limit < kInfinity) report.Number(name, limit);
}

}  // namespace

void SetUpExactForReport(ExactOddsRatio& exact) {
  exact.ExactSetup(ExactOddsRatio::kDefaultMaxIter, 1e-10L, kInfinity, ExactOddsRatio::kDefaultMaxStrata,
                   ExactOddsRatio::kDefaultMaxCount);
}

ExactLimitsResult SolveExactLimits(const ExactOddsRatio& exact, long double start, long double conf,
                                   const std::function<void()>& step) {
  ExactLimitsResult r;
  // Written as a negation so that a NaN start is replaced too, along with zero, negative and
  // infinite ones.
  if (!(start > 0) || start >= kInfinity) start = 1;
  step();
  r.exact_upper_err = exact.ExactLimit(false, true, start, conf, r.exact_upper);
  step();
  r.mid_p_upper_err =
      exact.ExactLimit(false, false, r.exact_upper_err == 0 ? r.exact_upper : start, conf, r.mid_p_upper);
  step();
  // By now start is positive and finite, so LowerStart squares a usable estimate even when the
  // caller passed 0 or infinity.
  r.exact_lower_err = exact.ExactLimit(true, true, LowerStart(start, r.exact_upper, r.exact_upper_err), conf,
                                       r.exact_lower);
  step();
  r.mid_p_lower_err = exact.ExactLimit(true, false, LowerStart(start, r.mid_p_upper, r.mid_p_upper_err), conf,
                                       r.mid_p_lower);
  return r;
}

std::string ExactNotComputedLine(int check) {
  if (check == kExactRangeTooWide)
    return GetStr(kExactLimitsNotComputedKey) + " " + GetStr(kExactDistributionTheseStrataKey) + "\n";
  return GetStr(kExactLimitsNotComputedKey) + "\n";
}

void WriteExactLimits(const ExactLimitsResult& r, ReportSink& report) {
  report.Write("\n" + GetStr(kExactConfidenceLimitsKey) + "\n\n");
  report.Write(PadRight("Fisher:", 22) + LimitText(r.exact_lower, r.exact_lower_err, 13, 4) +
               LimitText(r.exact_upper, r.exact_upper_err, 15, 4) + "\n");
  report.Write(PadRight("Mid-p:", 22) + LimitText(r.mid_p_lower, r.mid_p_lower_err, 13, 4) +
               LimitText(r.mid_p_upper, r.mid_p_upper_err, 15, 4) + "\n");
  // One solved limit is enough to name the method, and an infinite limit solved without error
  // counts, although Record leaves its number out.
  if (r.exact_lower_err == 0 || r.exact_upper_err == 0 || r.mid_p_lower_err == 0 || r.mid_p_upper_err == 0)
    report.Method(kMethodOddsRatioExact);
  Record(report, "exact_lower", r.exact_lower, r.exact_lower_err);
  Record(report, "exact_upper", r.exact_upper, r.exact_upper_err);
  Record(report, "mid_p_lower", r.mid_p_lower, r.mid_p_lower_err);
  Record(report, "mid_p_upper", r.mid_p_upper, r.mid_p_upper_err);
}
