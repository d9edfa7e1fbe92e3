#include "cohort/person_time_report.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "cohort/rate_difference_line.h"
#include "numeric/binomial.h"
#include "numeric/distributions.h"
#include "numeric/exact_limits.h"
#include "numeric/two_by_two.h"
#include "platform/utf8.h"
#include "ui/conversions.h"
#include "ui/estimate_slots.h"
#include "ui/language_strings.h"
#include "ui/rate_scale.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kCohortStudyPersonTimeKey = 394;  // "Cohort study, person-time"
constexpr int kUncorrectedKey = 527;            // "Uncorrected"

// Heads of the table echo.
constexpr int kExposedKey = 462, kUnexposedKey = 571, kTotalKey = 522, kCasesKey = 1505, kPersonTimeKey = 1526;

const std::string& NotComputed() { return GetStr(kUndefKey); }

std::string Bracket(const std::string& lower, const std::string& upper) { return "[" + lower + LimitsSeparator() + upper + "]"; }

// The fraction line: the fraction in percent and its limits, each reading
// GetStr(kUndefKey) when the ratio behind it was not computed.
std::string FractionLine(int label, const GraphText& g, const Estimate& e, int limits_width) {
  const std::string value = e.computed ? g[kPtFraction] + "%" : NotComputed();
  const std::string limits = e.limits ? Bracket(g[kPtFractionLower], g[kPtFractionUpper]) : NotComputed();
  return PadRight(GetStr(label), 25) + NumberColumnLeft(value, 12) + NumberColumnLeft(limits, limits_width) + "\n";
}

// A line of limits alone, in the columns of the estimate lines.
std::string LimitsLine(int label, const std::string& value, const std::string& lower, const std::string& upper) {
  return NumberColumnLeft(GetStr(label) + " ", 25) + NumberColumnLeft(value, 12) + NumberColumnLeft(Bracket(lower, upper), 15) + "\n";
}

std::string Ratio(long double v) { return std::isinf(v) ? "∞" : RealToStr(v, 1, 2); }

// Exact and mid-p limits of the rate ratio given the A + C cases: the limits
// pl, pu of the binomial proportion A / (A + C), turned into ratios
// p / (1 - p) PT0 / PT1 (Rothman and Greenland, Modern Epidemiology, 2nd ed.
// (1998), chapter 14; Rothman and Boice, 1979). Without unexposed cases the
// upper limit is infinite.
void ExactRatioLines(long double a, long double pt1, long double c, long double pt0, long double alpha,
                     ReportSink& report) {
  const auto cases = static_cast<std::int32_t>(a + c);
  if (cases <= 0 || pt1 <= 0 || pt0 <= 0) return;
  const long double odds_to_ratio = pt0 / pt1;
  for (const bool mid_p : {false, true}) {
    // complement = 1 - pu, kept at full precision: pu / (1 - pu) = (1 - complement) / complement.
    long double lower = 0, complement = 0;
    if (BinomialLowerLimit(static_cast<std::int32_t>(a), cases, alpha, mid_p, lower) != kComputed ||
        BinomialLowerLimit(static_cast<std::int32_t>(c), cases, alpha, mid_p, complement) != kComputed) {
      continue;
    }
    const long double lo = lower / (1 - lower) * odds_to_ratio;
    const long double hi = complement > 0 ? (1 - complement) / complement * odds_to_ratio : INFINITY;
    report.Write(LimitsLine(mid_p ? 801 : 800, "", Ratio(lo), Ratio(hi)));
    report.Method(kMethodRateRatioExact);
    const std::string name = mid_p ? "rate_ratio_mid_p" : "rate_ratio_exact";
    report.Number(name + "_lower", lo);
    if (std::isfinite(hi)) report.Number(name + "_upper", hi);
  }
}

// A rate per K with the exact Poisson limits of its count (Garwood,
// Biometrika 28 (1936) 437-442); `rate` is the rate as the report shows it.
void ExactRateLine(long double count, long double pt, long double k, int label, const std::string& rate,
                   const char* name, long double alpha, ReportSink& report) {
  long double lower = 0, upper = 0;
  if (pt <= 0 || PoissonLimits(static_cast<std::int32_t>(count), alpha, lower, upper) != kComputed) return;
  report.Write(LimitsLine(label, rate, RealToStr(lower * k / pt, 1, 2), RealToStr(upper * k / pt, 1, 2)));
  RecordEstimate(report, name, Estimate::With(count * k / pt, lower * k / pt, upper * k / pt), &kMethodPoissonExact);
}

// The two rows of the table and the scale of their rates.
struct PersonTime {
  long double a = 0, pt1 = 0;  // exposed: cases, person-time
  long double c = 0, pt0 = 0;  // unexposed
  long double k = 100;         // rates per k units of person-time
  std::string per;             // "/k" as the rates show it

  long double Time() const { return pt1 + pt0; }
};

// The table: cases and person-time of each row and of both, under their
// heads; a wide value widens its column.
std::string TableEcho(const PersonTime& t) {
  const std::string labels[3] = {GetStr(kExposedKey), GetStr(kUnexposedKey), GetStr(kTotalKey)};
  const long double cells[3][2] = {{t.a, t.pt1}, {t.c, t.pt0}, {t.a + t.c, t.Time()}};
  std::string texts[3][2];
  int label_width = 0, cases_width = static_cast<int>(Utf8Length(GetStr(kCasesKey))) + 2,
      time_width = static_cast<int>(Utf8Length(GetStr(kPersonTimeKey))) + 2;
  for (int i = 0; i < 3; ++i) {
    texts[i][0] = IntToStr(static_cast<std::int32_t>(cells[i][0]));
    texts[i][1] = RealToStr(cells[i][1], 1, 2);
    label_width = Max(label_width, static_cast<int>(Utf8Length(labels[i])));
    cases_width = Max(cases_width, static_cast<int>(texts[i][0].size()) + 1);
    time_width = Max(time_width, static_cast<int>(texts[i][1].size()) + 1);
  }
  std::string table = "\n" + PadRight("", label_width) + PadLeft(GetStr(kCasesKey), cases_width) +
                      PadLeft(GetStr(kPersonTimeKey), time_width) + "\n";
  for (int i = 0; i < 3; ++i)
    table += PadRight(labels[i], label_width) + PadLeft(texts[i][0], cases_width) + PadLeft(texts[i][1], time_width) +
             "\n";
  return table;
}

// The rate of each row and of both.
void RateLines(const PersonTime& t, ReportSink& report, GraphText& g) {
  report.Write(GetStr(kIncidenceRatesKey) + "\n\n");
  auto rate_line = [&](long double cases, long double pt, int label, int missing_label, int slot, const char* name) {
    if (pt == 0) {
      g.Set(slot, ": " + NotComputed());
      return PadRight(StripTilde(GetStr(missing_label)), 25) + NotComputed() + "\n";
    }
    g.SetReal(slot, cases * t.k / pt, 5, 2);
    report.Number(name, cases * t.k / pt);
    return PadRight(StripTilde(GetStr(label)), 25) + NumberColumn(g[slot] + t.per, 15) + "\n";
  };
  report.Write(rate_line(t.a, t.pt1, 462, 409, kPtExposedRate, "rate_exposed"));
  report.Write(rate_line(t.c, t.pt0, 571, 410, kPtUnexposedRate, "rate_unexposed") + "\n");
  std::string total = PadLeft(NotComputed(), 15);
  if (t.Time() != 0) {
    total = NumberColumn(RealToStr((t.a + t.c) * t.k / t.Time(), 5, 2) + t.per, 15);
    report.Number("rate_total", (t.a + t.c) * t.k / t.Time());
  }
  report.Write(PadRight("Global", 25) + total + "\n\n");
}

// The exact test: given the A + C cases, A is binomial with the exposed
// share of the person-time. Without person-time on one side there is
// nothing to test (the share would be 0 or 1).
void ExactTestLines(const PersonTime& t, long double alpha, ReportSink& report) {
  BinomialProbabilities exact;
  const bool has_exact = t.pt1 > 0 && t.pt0 > 0 &&
                         BinomialTerms(static_cast<std::int32_t>(t.a + t.c), static_cast<std::int32_t>(t.a), alpha,
                                       t.pt1 / t.Time(), exact) == kComputed;
  const long double one_sided = exact.ge < exact.le ? exact.ge : exact.le;  // the smaller tail
  const std::string one_text = has_exact ? PValueText(one_sided, 6) : "p=" + NotComputed();
  const std::string two_text = has_exact ? PValueText(exact.two, 6) : "p=" + NotComputed();
  report.Write(PadRight(TrimRight(GetStr(kOneSidedTestKey)) + ", exact", 29) + one_text + "\n");
  report.Write(PadRight(TrimRight(GetStr(kTwoSidedTestKey)) + ", exact", 29) + two_text + "\n");
  if (has_exact) {
    report.Method(kMethodRateExactTest);
    report.Number("exact_one_sided", one_sided);
    report.Number("exact_two_sided", exact.two);
  }
}

// The chi-square, which exists only with cases and person-time on both
// sides.
void ChiSquareLine(const RateRatioDiffResult& rate, NumericStatus flags, ReportSink& report) {
  std::string chi_text = NotComputed(), p_text = "p=" + NotComputed();
  long double p = 0;
  if ((flags & kNoRateDifference) == 0 && ChiSquareProb(rate.ZStat * rate.ZStat, 1, p) == kComputed) {
    chi_text = RealToStr(rate.ZStat * rate.ZStat, 1, 2);
    p_text = PValueText(p, 6);
    report.Method(kMethodRateChiSquare);
    report.Number("chi_square", rate.ZStat * rate.ZStat);
    report.Number("chi_square_p", p);
  }
  report.Write(PadRight(GetStr(kUncorrectedKey), 20) + NumberColumnLeft(" X²=" + chi_text, 8) +
               NumberColumn(p_text, 11) + "\n\n");
}

// The rate ratio and the rate difference with their limits.
void RatioAndDifferenceLines(const PersonTime& t, const RateRatioDiffResult& rate, NumericStatus flags,
                             const Estimate& ratio, ReportSink& report, GraphText& g) {
  g.SetReal(kPtDifference, rate.RD * t.k, 1, 2);
  g.SetReal(kPtDifferenceLower, rate.RDLower * t.k, 1, 2);
  g.SetReal(kPtDifferenceUpper, rate.RDUpper * t.k, 1, 2);
  if (!ratio.computed) {
    report.Write(GetStr(kRelativeRiskKey) + NotComputed() + "\n");
  } else {
    report.Write(PadRight(GetStr(kRelativeRiskKey), 25) + PadRight(g[kPtRatio], 12) +
                 (ratio.limits ? NumberColumnLeft(Bracket(g[kPtRatioLower], g[kPtRatioUpper]), 15) : NotComputed()) +
                 "\n");
    RecordEstimate(report, "rate_ratio", ratio, &kMethodRateRatioLog);
  }
  if (rate.RD == 0) {
    report.Write(GetStr(kRiskDifferenceKey) + NotComputed() + "\n");
    return;
  }
  report.Write(PadRight(GetStr(kRiskDifferenceKey), 25) + NumberColumnLeft(g[kPtDifference] + t.per, 12) +
               NumberColumnLeft(Bracket(g[kPtDifferenceLower], g[kPtDifferenceUpper]), 15) + "\n");
  const bool diff_limits = (flags & kNoRateDifferenceLimits) == 0;
  RecordEstimate(report, "rate_difference",
                 diff_limits ? Estimate::With(rate.RD * t.k, rate.RDLower * t.k, rate.RDUpper * t.k)
                             : Estimate::Of(rate.RD * t.k),
                 &kMethodRateDifferenceTestBased);
}

// The attributable (or preventive) fraction from the ratio. The fraction of
// a ratio not computed is not computed either (an infinite ratio is not a
// fraction of 0).
void FractionLines(const RateRatioDiffResult& rate, const Estimate& ratio, ReportSink& report, GraphText& g) {
  if (rate.RD == 0) {
    SetEstimateSlots(g, kPtFraction, {}, 1, 2);
    return;
  }
  Estimate fraction;
  const bool harmful = rate.RD > 0;
  if (ratio.computed) {
    fraction = harmful ? Estimate::Of((1 - 1 / ratio.value) * 100) : Estimate::Of((1 - ratio.value) * 100);
    if (ratio.limits) {
      fraction = harmful ? Estimate::With(fraction.value, (1 - 1 / ratio.lower) * 100, (1 - 1 / ratio.upper) * 100)
                         : Estimate::With(fraction.value, (1 - ratio.upper) * 100, (1 - ratio.lower) * 100);
    }
  }
  SetEstimateSlots(g, kPtFraction, fraction, 1, 2);
  report.Write(harmful ? FractionLine(517, g, fraction, 19) : FractionLine(516, g, fraction, 15));
  RecordEstimate(report, harmful ? "attributable_fraction" : "preventive_fraction", fraction,
                 &kMethodFractionFromRatio);
}

}  // namespace

ComputeOutcome PersonTimeReport(const AnalysisValues& values, ReportSink& report, Interaction&, GraphText& g) {
  const Settings& settings = CurrentSettings();
  PersonTime t;
  t.a = values.fields.at(0);
  t.pt1 = values.fields.at(1);
  t.c = values.fields.at(2);
  t.pt0 = values.fields.at(3);
  report.Write(TableEcho(t) + "\n\n" + GetStr(kCohortStudyPersonTimeKey) + "\n\n");

  t.k = t.pt0 * t.a * t.c * t.pt1 != 0 ? RateScale(t.a / t.pt1, t.c / t.pt0) : 100;
  g.SetReal(kPtScale, t.k, 1, 0);
  report.Number("scale", t.k);
  t.per = "/" + g[kPtScale];
  RateLines(t, report, g);

  report.Write(GetStr(kStatisticalTestsKey) + "\n\n");
  ExactTestLines(t, settings.AlphaRisk, report);
  RateRatioDiffResult rate;
  const NumericStatus flags = RateRatioDiff(t.a, t.pt1, t.c, t.pt0, settings.ZValue, rate);
  Estimate ratio;
  if ((flags & kNoRateRatio) == 0) {
    ratio = (flags & kNoRateRatioLimits) == 0 ? Estimate::With(rate.RR, rate.RRLower, rate.RRUpper)
                                              : Estimate::Of(rate.RR);
  }
  SetEstimateSlots(g, kPtRatio, ratio, 1, 2);
  ChiSquareLine(rate, flags, report);

  report.Write(GetStr(kPointEstimatesKey) + ConfidenceLabel(settings) + GetStr(kConfidenceLimitsKey) + "\n\n");
  RatioAndDifferenceLines(t, rate, flags, ratio, report, g);
  FractionLines(rate, ratio, report, g);
  ExactRatioLines(t.a, t.pt1, t.c, t.pt0, settings.AlphaRisk, report);
  ExactRateLine(t.a, t.pt1, t.k, 802, g[kPtExposedRate] + t.per, "rate_exposed_exact", settings.AlphaRisk, report);
  ExactRateLine(t.c, t.pt0, t.k, 803, g[kPtUnexposedRate] + t.per, "rate_unexposed_exact", settings.AlphaRisk, report);
  WriteRateDifferenceLine(t.a, t.pt1, t.c, t.pt0, t.k, t.per.c_str(), report);
  return ComputeOutcome::Reported;
}

std::vector<ChartSlot> PersonTimeChartSlots() {
  return {{"rate_ratio", kPtRatio},
          {"rate_ratio_lower", kPtRatioLower},
          {"rate_ratio_upper", kPtRatioUpper},
          {"rate_difference", kPtDifference},
          {"rate_difference_lower", kPtDifferenceLower},
          {"rate_difference_upper", kPtDifferenceUpper},
          {"rate_exposed", kPtExposedRate},
          {"rate_unexposed", kPtUnexposedRate},
          {"scale", kPtScale},
          {"fraction", kPtFraction},
          {"fraction_lower", kPtFractionLower},
          {"fraction_upper", kPtFractionUpper}};
}
