#include "probability/proportion_report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "numeric/binomial.h"
#include "numeric/binomial_limits.h"
#include "numeric/proportion.h"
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
constexpr int kProportionKey = 440;               // "Proportion"
constexpr int kWilsonScoreKey = 490;              // "Wilson score"
constexpr int kExactComputationMayTakeKey = 598;  // "Exact computation (may take a while) ?"
constexpr int kDenominatorKey = 606;              // "~D~enominator"
constexpr int kEffectiveSampleSizeKey = 618;      // "Effective sample size"
constexpr int kBlakerKey = 1965;                  // "Blaker"
constexpr int kExpectedPercentTestKey = 1966;     // "E~x~pected % to test"
constexpr int kExactBinomialTestPKey = 1967;      // "Exact binomial test, p"
constexpr int kMidPTestKey = 1968;                // "Mid-p of the test"

std::string Percent(long double fraction) { return RealToStr(fraction * 100, 5, 4); }

// "Exact 95% CI                [ 3.3275, 21.8135]"
std::string LimitsLine(const std::string& method, const std::string& lower, const std::string& upper) {
  return PadRight(method + " " + ConfidenceLabel(CurrentSettings()) + " CI", 28) + "[" + lower + LimitsSeparator() + upper + "]\n";
}

void Record(ReportSink& report, const std::string& name, long double lower, long double upper) {
  report.Number(name + "_lower", lower * 100);
  report.Number(name + "_upper", upper * 100);
}

// The marker of the progress ruler, three columns a move over its 49.
class RulerSteps {
 public:
  explicit RulerSteps(ProgressRuler& ruler) : ruler_(ruler) {}
  // Five moves per evaluation of the tails; false once cancel was pressed.
  bool Next() {
    for (int i = 0; i < 5; ++i) {
      // From 1 the marker goes to 4, 7 and so on up to 49; the next move would reach 52, so it
      // restarts at 1. It shows that work goes on, not how much is left.
      marker_ = marker_ + 3 > 49 ? 1 : marker_ + 3;
      if (!ruler_.Step(marker_)) return false;
    }
    return true;
  }

 private:
  ProgressRuler& ruler_;
  int marker_ = 1;
};

// The exact and mid-p lines, or GetStr(kExactLimitsNotComputedKey) when the user stopped a search
// (and false).
bool ExactLines(std::int32_t x, std::int32_t n, ReportSink& report, Interaction& ui) {
  const Settings& settings = CurrentSettings();
  std::string title = GetStr(kExactComputationMayTakeKey);
  if (title.size() >= 2) title.erase(title.size() - 2);
  const std::unique_ptr<ProgressRuler> ruler = ui.OpenRuler(title);
  RulerSteps steps(*ruler);
  const auto go_on = [&] { return steps.Next(); };
  std::string text;
  for (const bool mid_p : {false, true}) {
    long double limits[2] = {0, 0};
    bool found[2] = {false, false};
    for (int side = 0; side < 2; ++side) {
      const int status = BinomialLimit(side == 0, mid_p, x, n, settings.AlphaRisk, go_on, limits[side]);
      if (status == kLimitStopped) {
        report.Write("\n" + GetStr(kExactLimitsNotComputedKey) + "\n");
        return false;
      }
      found[side] = status == kLimitFound;
    }
    text += LimitsLine(GetStr(mid_p ? 569 : 570), found[0] ? Percent(limits[0]) : GetStr(kUndefKey),
                       found[1] ? Percent(limits[1]) : GetStr(kUndefKey));
    const std::string name = mid_p ? "mid_p" : "exact";
    if (found[0]) report.Number(name + "_lower", limits[0] * 100);
    if (found[1]) report.Number(name + "_upper", limits[1] * 100);
  }
  report.Write(text);
  report.Method(kMethodProportionOthers);
  return true;
}

// A probability to 6 decimals, or "<0.000001" below what they show.
std::string Probability(long double p) { return PValueToStr(p, 10, 6); }

// Blaker's limits, searched under their own ruler (the exact and mid-p
// searches have closed theirs); GetStr(kExactLimitsNotComputedKey) when the user stops them.
void BlakerLine(std::int32_t x, std::int32_t n, ReportSink& report, Interaction& ui) {
  std::string title = GetStr(kExactComputationMayTakeKey);
  if (title.size() >= 2) title.erase(title.size() - 2);
  const std::unique_ptr<ProgressRuler> ruler = ui.OpenRuler(title);
  RulerSteps steps(*ruler);
  // The scan evaluates the acceptability some hundred times: the marker
  // moves every tenth time, so that drawing it does not cost more than the
  // search.
  int evaluations = 0;
  const auto go_on = [&] { return ++evaluations % 10 != 0 || steps.Next(); };
  long double limits[2] = {0, 0};
  for (int side = 0; side < 2; ++side) {
    if (BlakerLimit(side == 0, x, n, CurrentSettings().AlphaRisk, go_on, limits[side]) != kLimitFound) {
      report.Write("\n" + GetStr(kExactLimitsNotComputedKey) + "\n");
      return;
    }
  }
  report.Write(LimitsLine(GetStr(kBlakerKey), Percent(limits[0]), Percent(limits[1])));
  Record(report, "blaker", limits[0], limits[1]);
  report.Method(kMethodBlaker);
}

// The exact binomial test of an expected proportion p0: the two-sided p of
// R's binom.test (every count no more probable than x) and its mid-p, that
// less half the probability of x itself (numeric/binomial.h).
void ExpectedLines(std::int32_t x, std::int32_t n, long double expected_percent, ReportSink& report) {
  BinomialProbabilities b;
  if (BinomialTerms(n, x, 0.05L, expected_percent / 100, b) != kComputed) return;
  const long double mid_p = b.two_mid;
  report.Write("\n" + PadRight(StripTilde(GetStr(kExpectedPercentTestKey)), 30) + ":" +
               PadLeft(Percent(expected_percent / 100), 9) + "%\n");
  report.Write(PadRight(GetStr(kExactBinomialTestPKey), 30) + ":" + Probability(b.two) + "\n");
  report.Write(PadRight(GetStr(kMidPTestKey), 30) + ":" + Probability(mid_p) + "\n");
  report.Number("expected_percent", expected_percent);
  report.Number("binomial_test_p", b.two);
  report.Method(kMethodBinomialTest);
  report.Number("binomial_test_mid_p", mid_p);
}

}  // namespace

std::string ProportionTitle(SurveySampling sampling) {
  return GetStr(kProportionKey) + ", " + StripTilde(GetStr(sampling == SurveySampling::Simple ? 496 : 497));
}

ComputeOutcome ProportionReport(SurveySampling sampling, const AnalysisValues& values, ReportSink& report,
                                Interaction& ui) {
  const Settings& settings = CurrentSettings();
  const bool cluster = sampling == SurveySampling::Cluster;
  const auto x = static_cast<std::int32_t>(values.fields.at(0));
  const auto n = static_cast<std::int32_t>(values.fields.at(1));
  const long double deff = cluster ? values.fields.at(2) : 1;

  // The expected proportion of the simple sample, 0 when no test is asked.
  const long double expected = cluster || values.fields.size() < 3 ? 0 : values.fields.at(2);

  std::vector<std::string> problems;
  if (n <= 0) problems.push_back(StripTilde(GetStr(kDenominatorKey)) + " >0");
  if (n < x) problems.push_back(NumeratorAboveDenominator(x, n));
  if (deff <= 0) problems.push_back(StripTilde(GetStr(kDesignEffectKey)) + " >0");
  if (!problems.empty()) {
    ShowDataErrors(ui, problems);
    return ComputeOutcome::DataError;
  }

  report.Write("\n" + GetStr(kProportionKey) + "," + GetStr(kConfidenceLimitsKey) + "\n" +
               StripTilde(GetStr(cluster ? 497 : 496)) + "\n\n");
  report.Write(ValueLine(GetStr(kNumeratorKey), RealToStr(x, 1, 0), 30, 10));
  report.Write(ValueLine(GetStr(kDenominatorKey), RealToStr(n, 1, 0), 30, 10));
  report.Number("numerator", x);
  report.Number("denominator", n);
  if (cluster) {
    report.Write(ValueLine(GetStr(kDesignEffectKey), RealToStr(deff, 1, 2), 30, 10));
    report.Write(ValueLine(GetStr(kEffectiveSampleSizeKey), RealToStr(std::round(n / deff), 1, 0), 30, 10));
    report.Number("design_effect", deff);
    report.Number("effective_size", std::round(n / deff));
  }
  const long double p = static_cast<long double>(x) / n;
  report.Write(PadRight(GetStr(kProportionKey), 30) + ":" + PadLeftNoCut(Percent(p), 9) + "%\n");
  report.Number("proportion", p * 100);

  long double lower = 0, upper = 0;
  ProportionCI(x, n, deff, settings.ZValue, lower, upper);
  report.Write("\n" + LimitsLine(GetStr(kWilsonScoreKey), Percent(lower), Percent(upper)));
  Record(report, "score", lower, upper);
  report.Method(kMethodProportionWilsonCorrected);
  if (cluster) return ComputeOutcome::Reported;

  const bool exact = ExactLines(x, n, report, ui);
  const std::pair<int, Estimate> approximate[] = {
      {1004, WilsonInterval(x, n, settings.ZValue)},
      {1005, AgrestiCoullInterval(x, n, settings.ZValue)},
      {1006, JeffreysInterval(x, n, settings.AlphaRisk)}};
  const char* names[] = {"wilson", "agresti_coull", "jeffreys"};
  for (int i = 0; i < 3; ++i) {
    const Estimate& e = approximate[i].second;
    report.Write(LimitsLine(GetStr(approximate[i].first), Percent(e.lower), Percent(e.upper)));
    Record(report, names[i], e.lower, e.upper);
  }
  // A user who stopped the exact searches is not kept waiting for another.
  if (exact) BlakerLine(x, n, report, ui);
  if (expected > 0) ExpectedLines(x, n, expected, report);
  return ComputeOutcome::Reported;
}
