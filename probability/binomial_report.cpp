/*
 * Turns the entered successes, trials and expected percentage into a report of binomial
 * probabilities. BinomialTerms does the arithmetic; refused input is shown as a list of problems
 * and ends the run before anything is written. Otherwise the inputs, the tails, the two-sided
 * value and a range of counts go out, as text lines and as named numbers.
 */
#include "probability/binomial_report.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "numeric/binomial.h"
#include "ui/conversions.h"
#include "ui/interaction.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kBinomialProbabilitiesKey = 156;     // "~B~inomial probabilities"
constexpr int kExpectedPercentageKey = 442;        // "E~x~pected percentage"
constexpr int kBinomialProbabilities444Key = 444;  // "Binomial probabilities:"
constexpr int kObservedPercentageKey = 445;        // "Observed percentage"
constexpr int kDenominatorKey = 606;               // "~D~enominator"

// A probability rounded at 7 decimals, 9 wide.
std::string Probability(long double p) { return ProbToStr(p, 9, 7); }

// The problems of refused data, one per flag.
std::vector<std::string> Problems(NumericStatus status) {
  // The status is a set of bits, so one refusal can list several problems, in the order of these
  // tests.
  std::vector<std::string> list;
  if (status & kBinomialBadAlpha) list.push_back(StripTilde(GetStr(kConfidenceLevelKey)) + " >0%, <100%");
  if (status & kBinomialAboveTrials)
    list.push_back(StripTilde(GetStr(kNumeratorKey)) + " ≤ " + StripTilde(GetStr(kDenominatorKey)));
  if (status & kBinomialBadProportion) list.push_back(StripTilde(GetStr(kExpectedPercentageKey)) + " >0.0, <100.0");
  if (status & kBinomialNoTrials) list.push_back(StripTilde(GetStr(kDenominatorKey)) + " >0");
  return list;
}

}  // namespace

ComputeOutcome BinomialReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText&) {
  const Settings& settings = CurrentSettings();
  const auto k = static_cast<std::int32_t>(values.fields.at(0));
  const auto n = static_cast<std::int32_t>(values.fields.at(1));
  const long double percent = values.fields.at(2);

  BinomialProbabilities b;
  // BinomialTerms takes a proportion, so 12.5 percent goes in as 0.125. The alpha comes from the
  // settings, which is why a refusal can name the confidence level as well as the fields.
  const NumericStatus status = BinomialTerms(n, k, settings.AlphaRisk, percent / 100, b);
  if (status != kComputed) {
    ShowDataErrors(ui, Problems(status));
    return ComputeOutcome::DataError;
  }

  report.Write("\n\n" + StripTilde(GetStr(kBinomialProbabilitiesKey)) + "\n\n");
  report.Write(ValueLine(GetStr(kDenominatorKey), IntToStr(n), 30, 10));
  report.Write(ValueLine(GetStr(kNumeratorKey), IntToStr(k), 30, 10));
  report.Write(ValueLine(GetStr(kExpectedPercentageKey), RealToStr(percent, 1, 2), 30, 10));
  // The cast makes this a floating division: 1 success in 8 trials gives 12.5, where integers
  // would give 12. It divides by n, so it must stay after the status check.
  const long double observed = static_cast<long double>(k) * 100 / n;
  report.Write(ValueLine(GetStr(kObservedPercentageKey), RealToStr(observed, 1, 2), 30, 10) + "\n");
  report.Number("trials", n);
  report.Number("successes", k);
  report.Number("expected_percent", percent);
  report.Number("observed_percent", observed);

  // Each tail from its own sum: P(X < k) is not 1 - P(X >= k) rounded.
  const std::string count = IntToStr(k);
  // le and ge both include k itself, so taking eq away leaves the strict tails: for k = 1, n = 2
  // at 50 percent, 0.75 - 0.5 = 0.25 on each side. The max keeps a rounding error from showing as
  // a negative probability.
  const long double less = std::max<long double>(0, b.le - b.eq), more = std::max<long double>(0, b.ge - b.eq);
  const struct {
    const char* sign;
    long double p;
    const char* name;
  } lines[] = {{"<", less, "p_less"},      {"≤", b.le, "p_at_most"}, {"=", b.eq, "p_equal"},
               {"≥", b.ge, "p_at_least"}, {">", more, "p_more"}};
  report.Write(GetStr(kBinomialProbabilities444Key) + "\n");
  for (const auto& line : lines) {
    report.Write(std::string("  ") + line.sign + " " + count + " = " + Probability(line.p) + "\n");
    report.Number(line.name, line.p);
  }
  report.Write("\n" + TrimRight(GetStr(kTwoSidedTestKey)) + ": " + PValueToStr(b.two, 1, 8) + "\n");
  report.Number("p_two_sided", b.two);
  report.Method(kMethodBinomialRange);

  // The range at the observed proportion; with no success it is 0 to 0
  // (a proportion of 0 has every count at 0).
  std::int32_t low = 0, high = 0;
  BinomialProbabilities at_observed;
  // A second run, at k / n instead of the expected proportion, used only for low and high; 3 of 12
  // is run at 0.25. The k > 0 test comes first, so zero successes need no run.
  if (k > 0 && BinomialTerms(n, k, settings.AlphaRisk, static_cast<long double>(k) / n, at_observed) == kComputed) {
    low = at_observed.low;
    high = at_observed.high;
  }
  report.Write(ConfidenceLabel(settings) + GetStr(kConfidenceLimitsKey) + ": " + IntToStr(low) + "-" + IntToStr(high) +
               "\n");
  report.Number("range_low", low);
  report.Number("range_high", high);
  return ComputeOutcome::Reported;
}
