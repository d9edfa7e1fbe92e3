#include "casecontrol/screening_report.h"

#include <cmath>
#include <string>
#include <tuple>

#include "numeric/exact_limits.h"
#include "numeric/proportion.h"
#include "numeric/true_prevalence.h"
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
constexpr int kScreeningTestEvaluationKey = 398;     // "Screening test evaluation"
constexpr int kPredictiveValuesPrevalenceKey = 858;  // "Predictive values at a prevalence of "

struct Measure {
  int key;               // label
  int slot;              // graph slot of the value
  NumericStatus flag;    // TestAccuracy's flag of its denominator
  std::int32_t x, n;     // the proportion x/n
  const char* name;
};

// The ratio of two proportions x1/n1 over y2/n2 with its log limits
// exp(ln r -+ z sqrt(1/x1 - 1/n1 + 1/y2 - 1/n2)) (Simel, Samsa and Matchar,
// J Clin Epidemiol 44 (1991) 763-770): LR+ = sensitivity/(1 - specificity)
// = (a/(a+c)) / (b/(b+d)), LR- = (1 - sensitivity)/specificity =
// (c/(a+c)) / (d/(b+d)). Not computed when a denominator is 0; no limits
// when x1 is 0.
Estimate LikelihoodRatio(long double x1, long double n1, long double y2, long double n2, long double z) {
  // y2 is a divisor as well as the two totals: a test without false positives (b = 0) has no
  // finite LR+.
  if (n1 <= 0 || n2 <= 0 || y2 <= 0) return {};
  const long double ratio = (x1 / n1) / (y2 / n2);
  // A ratio of 0 has no logarithm and 1/x1 below would divide by 0, so the value goes out alone.
  if (x1 <= 0) return Estimate::Of(ratio);
  // With a = 90, b = 20, c = 10, d = 180 and z = 1.96, LR+ is 0.9/0.1 = 9, the root is about 0.215
  // and half about 0.42, which gives limits of about 5.9 and 13.7.
  const long double half = z * std::sqrt(1 / x1 - 1 / n1 + 1 / y2 - 1 / n2);
  return Estimate::With(ratio, ratio * std::exp(-half), ratio * std::exp(half));
}

std::string LineOf(int key, const std::string& value, const std::string& limits) {
  return PadRight(GetStr(key), 28) + NumberColumn(value, 7) + (limits.empty() ? "" : NumberColumn(limits, 15)) + "\n";
}

// Exact (Clopper-Pearson) limits of x/n in percent, beside the score ones.
void ExactLine(int key, std::int32_t x, std::int32_t n, const char* name, long double alpha, ReportSink& report) {
  long double lower = 0, complement = 0;
  if (n <= 0 || BinomialLowerLimit(x, n, alpha, false, lower) != kComputed ||
      BinomialLowerLimit(n - x, n, alpha, false, complement) != kComputed) {
    report.Write(LineOf(key, "", UndefinedText()));
    return;
  }
  report.Write(LineOf(key, "", RealToStr(lower * 100, 1, 1) + LimitsSeparator() + RealToStr((1 - complement) * 100, 1, 1)));
  report.Number(std::string(name) + "_lower", lower * 100);
  report.Number(std::string(name) + "_upper", (1 - complement) * 100);
  report.Method(kMethodScreeningExact);
}

// The diagnostic odds ratio ad/bc with Woolf's log limits
// exp(ln DOR -+ z sqrt(1/a + 1/b + 1/c + 1/d)) (Glas and others, J Clin
// Epidemiol 56 (2003) 1129-1135). Not computed when b or c is 0 (no
// correction is added to the cells); 0 without limits when a or d is.
Estimate DiagnosticOddsRatio(long double a, long double b, long double c, long double d, long double z) {
  if (b <= 0 || c <= 0) return {};
  const long double ratio = a * d / (b * c);
  if (a <= 0 || d <= 0) return Estimate::Of(ratio);
  const long double half = z * std::sqrt(1 / a + 1 / b + 1 / c + 1 / d);
  return Estimate::With(ratio, ratio * std::exp(-half), ratio * std::exp(half));
}

FieldSpec PercentOption(const char* option, const char* description, int key, const char* mask, long double max,
                        bool integer, int y) {
  FieldSpec f;
  f.name = option;
  f.option = option;
  f.description = description;
  f.label_key = key;
  f.mask = mask;
  f.min = 0;
  f.max = max;
  f.integer = integer;
  f.x = 51;
  f.y = y;
  f.label_x = 25;
  return f;
}

}  // namespace

std::vector<FieldSpec> ApparentPrevalenceFields() {
  return {PercentOption("apparent", "an apparent prevalence in percent for the true prevalence (0: none)",
                        kApparentPrevalenceLabel, "##.##", 99.99L, false, 4),
          PercentOption("tested", "the number tested behind the apparent prevalence (0: known exactly)", kTestedLabel,
                        "#######", 9999999, true, 5)};
}

ComputeOutcome ScreeningReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& g) {
  (void)ui;
  const Settings& settings = CurrentSettings();
  auto count = [&](std::size_t i) { return static_cast<std::int32_t>(values.fields.at(i)); };
  const std::int32_t a = count(0), b = count(1), c = count(2), d = count(3);
  const long double prevalence = values.fields.size() > 4 ? values.fields[4] : 0;
  report.Write("\n\n" + GetStr(kScreeningTestEvaluationKey) + "\n\n" + GetStr(kPointEstimatesKey) +
               ConfidenceLabel(settings) + GetStr(kConfidenceLimitsKey) + "\n\n");

  TestAccuracyResult accuracy;
  const NumericStatus flags = TestAccuracy(a, b, c, d, accuracy);
  const Measure measures[] = {
      {468, kSlotSensitivity, kNoSensitivity, a, a + c, "sensitivity"},
      {469, kSlotSpecificity, kNoSpecificity, d, b + d, "specificity"},
      {470, kSlotPositivePredictive, kNoPositivePredictive, a, a + b, "positive_predictive_value"},
      {471, kSlotNegativePredictive, kNoNegativePredictive, d, c + d, "negative_predictive_value"},
  };
  for (const Measure& m : measures) {
    if ((flags & m.flag) != 0) {
      for (int k = 0; k < 3; ++k) g.Set(m.slot + k, GetStr(kUndefKey));
      report.Write(GetStr(m.key) + GetStr(kUndefKey) + "\n");
      continue;
    }
    long double lower = 0, upper = 1;
    ProportionCI(m.x, m.n, 1, settings.ZValue, lower, upper);
    const long double share = static_cast<long double>(m.x) / m.n;
    g.SetReal(m.slot, share * 100, 4, 1);
    g.SetReal(m.slot + 1, lower * 100, 1, 1);
    g.SetReal(m.slot + 2, upper * 100, 1, 1);
    report.Write(LineOf(m.key, g[m.slot] + "%", g[m.slot + 1] + LimitsSeparator() + g[m.slot + 2]));
    RecordEstimate(report, m.name, Estimate::With(share * 100, lower * 100, upper * 100),
                   &kMethodProportionWilsonCorrected);
  }

  // How much a result moves the odds of disease, and the test's overall
  // worth (Youden, Cancer 3 (1950) 32-35: sensitivity + specificity - 1).
  report.Write("\n");
  const Estimate positive = LikelihoodRatio(a, a + c, b, b + d, settings.ZValue);
  const Estimate negative = LikelihoodRatio(c, a + c, d, b + d, settings.ZValue);
  for (const auto& [key, e, name] : {std::tuple{854, positive, "positive_likelihood_ratio"},
                                     std::tuple{855, negative, "negative_likelihood_ratio"}}) {
    report.Write(LineOf(key, e.computed ? RealToStr(e.value, 4, 2) : UndefinedText(),
                        e.limits ? RealToStr(e.lower, 1, 2) + LimitsSeparator() + RealToStr(e.upper, 1, 2) : UndefinedText()));
    RecordEstimate(report, name, e, &kMethodLikelihoodRatioLog);
  }
  const bool both = (flags & (kNoSensitivity | kNoSpecificity)) == 0;
  const long double youden = both ? accuracy.Sens + accuracy.Spec - 1 : 0;
  report.Write(LineOf(856, both ? RealToStr(youden, 4, 3) : UndefinedText(), ""));
  if (both) report.Number("youden_index", youden);

  // Exact limits beside the score ones; the share of correct results; the
  // odds of a positive result among the diseased over the healthy.
  report.Write("\n");
  ExactLine(kSensitivityExact, a, a + c, "sensitivity_exact", settings.AlphaRisk, report);
  ExactLine(kSpecificityExact, d, b + d, "specificity_exact", settings.AlphaRisk, report);
  const std::int32_t total = a + b + c + d;
  if (total > 0) {
    long double lower = 0, upper = 1;
    ProportionCI(a + d, total, 1, settings.ZValue, lower, upper);
    const long double share = static_cast<long double>(a + d) / total;
    report.Write(LineOf(kAccuracy, RealToStr(share * 100, 4, 1) + "%",
                        RealToStr(lower * 100, 1, 1) + LimitsSeparator() + RealToStr(upper * 100, 1, 1)));
    RecordEstimate(report, "accuracy", Estimate::With(share * 100, lower * 100, upper * 100),
                   &kMethodProportionWilsonCorrected);
  } else {
    report.Write(LineOf(kAccuracy, UndefinedText(), ""));
  }
  const Estimate dor = DiagnosticOddsRatio(a, b, c, d, settings.ZValue);
  report.Write(LineOf(kDiagnosticOddsRatio, dor.computed ? RealToStr(dor.value, 4, 2) : UndefinedText(),
                      dor.limits ? RealToStr(dor.lower, 1, 2) + LimitsSeparator() + RealToStr(dor.upper, 1, 2) : UndefinedText()));
  RecordEstimate(report, "diagnostic_odds_ratio", dor, &kMethodDiagnosticOddsRatio);

  // Predictive values at another prevalence, by Bayes' theorem.
  if (prevalence > 0) {
    const long double pi = prevalence / 100;
    report.Write("\n" + GetStr(kPredictiveValuesPrevalenceKey) + RealToStr(prevalence, 1, 2) + "%\n\n");
    const long double pos = both ? accuracy.Sens * pi + (1 - accuracy.Spec) * (1 - pi) : 0;
    const long double neg = both ? accuracy.Spec * (1 - pi) + (1 - accuracy.Sens) * pi : 0;
    const long double ppv = pos > 0 ? accuracy.Sens * pi / pos * 100 : 0;
    const long double npv = neg > 0 ? accuracy.Spec * (1 - pi) / neg * 100 : 0;
    report.Write(LineOf(470, pos > 0 ? RealToStr(ppv, 4, 1) + "%" : UndefinedText(), ""));
    report.Write(LineOf(471, neg > 0 ? RealToStr(npv, 4, 1) + "%" : UndefinedText(), ""));
    if (pos > 0) report.Number("predictive_value_positive_at_prevalence", ppv);
    if (neg > 0) report.Number("predictive_value_negative_at_prevalence", npv);
  }

  // The true prevalence behind an apparent one, with this table's
  // sensitivity and specificity.
  const long double apparent = values.fields.size() > 5 ? values.fields[5] : 0;
  const auto tested = static_cast<std::int32_t>(values.fields.size() > 6 ? values.fields[6] : 0);
  if (apparent > 0) {
    report.Write("\n" + GetStr(kTruePrevalenceHead) + RealToStr(apparent, 1, 2) + "%" +
                 (tested > 0 ? " (" + IntToStr(tested) + GetStr(kTestedWord) + ")" : std::string()) + "\n\n");
    Estimate truth;
    long double unclipped = 0;
    if (both && RoganGladen({apparent / 100, tested, accuracy.Sens, a + c, accuracy.Spec, b + d}, settings.ZValue,
                            truth, unclipped) == kComputed) {
      report.Write(LineOf(kTruePrevalence, RealToStr(truth.value * 100, 4, 1) + "%",
                          RealToStr(truth.lower * 100, 1, 1) + LimitsSeparator() + RealToStr(truth.upper * 100, 1, 1)));
      RecordEstimate(report, "true_prevalence", Estimate::With(truth.value * 100, truth.lower * 100, truth.upper * 100),
                     &kMethodTruePrevalence);
    } else {
      report.Write(GetStr(kNoTruePrevalence) + "\n");
    }
  }
  return ComputeOutcome::Reported;
}

std::vector<ChartSlot> ScreeningChartSlots() {
  return {{"sensitivity", kSlotSensitivity},
          {"specificity", kSlotSpecificity},
          {"positive_predictive_value", kSlotPositivePredictive},
          {"negative_predictive_value", kSlotNegativePredictive}};
}
