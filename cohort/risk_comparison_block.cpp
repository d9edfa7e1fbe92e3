#include "cohort/risk_comparison_block.h"

#include <string>

#include "numeric/binomial_limits.h"
#include "numeric/estimate.h"
#include "numeric/number_needed.h"
#include "numeric/risk_score_limits.h"
#include "numeric/two_by_two.h"
#include "ui/conversions.h"
#include "ui/estimate_slots.h"
#include "ui/language_strings.h"
#include "ui/report_method.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

// Text keys of the block.
constexpr int kHeading = 2050;
constexpr int kRiskExposedWilson = 2051;
constexpr int kRiskExposedExact = 2052;
constexpr int kRiskUnexposedWilson = 2053;
constexpr int kRiskUnexposedExact = 2054;
constexpr int kDifferenceNewcombe = 2055;
constexpr int kRatioKoopman = 2056;
constexpr int kNeededToHarm = 2057;
constexpr int kNeededToTreat = 2058;
constexpr int kNeeded = 2059;
constexpr int kHarmAbbrev = 2060;
constexpr int kBenefitAbbrev = 2061;
constexpr int kTo = 2062;
constexpr int kInfinityWord = 2063;

// The methods of the block's lines, for the report's Methods block and the
// JSON. They stand here rather than in ui/report_methods.h because only this
// block names them; their texts are keys of its own range.
constexpr ReportMethod kMethodRiskWilson{"risk_exposed_wilson", "wilson_score", 2080};
constexpr ReportMethod kMethodRiskExact{"risk_exposed_exact", "clopper_pearson", 2081};
constexpr ReportMethod kMethodDifferenceNewcombe{"risk_difference_newcombe", "newcombe_hybrid_score", 2082};
constexpr ReportMethod kMethodRatioKoopman{"risk_ratio_koopman", "koopman_score", 2083};
// One text for the number needed, under the name of the side it lies on.
constexpr ReportMethod kMethodNeededToHarmAltman{"nnt_harm", "altman_reciprocal_wald", 2084};
constexpr ReportMethod kMethodNeededToTreatAltman{"nnt_benefit", "altman_reciprocal_wald", 2084};

constexpr int kLabelWidth = 25;
constexpr int kValueWidth = 12;
constexpr int kLimitsWidth = 15;
constexpr long double kInfinite = 1e99L;

std::string Infinity() { return GetStr(kInfinityWord); }

// An infinite ratio or limit reads "inf.", as the exact limits do; the
// number needed's interval spells the word out.
std::string Number(long double x) { return x >= kInfinite ? "inf." : RealToStr(x, 4, 2); }

// A line: the label, the value (with `unit`), the limits; GetStr(kUndefKey) in
// place of what was not computed.
void Line(const std::string& label, const Estimate& e, const std::string& unit, ReportSink& report) {
  std::string line = PadRight(label, kLabelWidth);
  if (!e.computed) {
    report.Write(line + PadLeft(UndefinedText(), kValueWidth) + "\n");
    return;
  }
  line += NumberColumn(Number(e.value) + unit, kValueWidth);
  line += e.limits ? NumberColumn(Number(e.lower) + LimitsSeparator() + Number(e.upper), kLimitsWidth)
                   : PadLeft(UndefinedText(), kLimitsWidth);
  report.Write(line + "\n");
}

// Records the value and the finite limits, and names the limits' method.
void Record(ReportSink& report, const std::string& name, const Estimate& e, const ReportMethod& method) {
  if (!e.computed) return;
  if (e.value < kInfinite) report.Number(name, e.value);
  if (!e.limits) return;
  report.Method(method);
  report.Number(name + "_lower", e.lower);
  if (e.upper < kInfinite) report.Number(name + "_upper", e.upper);
}

Estimate Times(const Estimate& e, long double k) {
  return {e.value * k, e.lower * k, e.upper * k, e.computed, e.limits};
}

void RiskLines(std::int32_t x, std::int32_t n, int wilson_key, int exact_key, const std::string& name,
               long double k, ReportSink& report) {
  const Settings& settings = CurrentSettings();
  const std::string unit = "/" + RealToStr(k, 1, 0);
  Estimate wilson, exact;
  if (n >= 1) {
    wilson = WilsonInterval(x, n, settings.ZValue);
    long double lower = 0, upper = 0;
    auto go_on = [] { return true; };
    exact = Estimate::Of(static_cast<long double>(x) / n);
    if (BinomialLimit(true, false, x, n, settings.AlphaRisk, go_on, lower) == kLimitFound &&
        BinomialLimit(false, false, x, n, settings.AlphaRisk, go_on, upper) == kLimitFound)
      exact = Estimate::With(exact.value, lower, upper);
  }
  Line(GetStr(wilson_key), Times(wilson, k), unit, report);
  Record(report, name + "_wilson", Times(wilson, k), kMethodRiskWilson);
  Line(GetStr(exact_key), Times(exact, k), unit, report);
  Record(report, name + "_exact", Times(exact, k), kMethodRiskExact);
}

// "NNTH 8.15 to infinity" or "NNTH 3.20 to 8.15": one side's piece.
std::string Piece(int abbrev_key, const NumberNeeded::Piece& p) {
  const std::string to = " " + GetStr(kTo) + " ";
  return GetStr(abbrev_key) + " " + RealToStr(p.nearest, 1, 2) + to +
         (p.to_infinity ? Infinity() : RealToStr(p.farthest, 1, 2));
}

void NumberNeededLines(const Estimate& difference, ReportSink& report) {
  const NumberNeeded nn = NumberNeededOf(difference);
  const int label = nn.side == NumberNeeded::Side::Harm      ? kNeededToHarm
                    : nn.side == NumberNeeded::Side::Benefit ? kNeededToTreat
                                                             : kNeeded;
  std::string line = PadRight(GetStr(label), kLabelWidth);
  if (!difference.computed) {
    report.Write(line + PadLeft(UndefinedText(), kValueWidth) + "\n");
    return;
  }
  line += NumberColumn(nn.side == NumberNeeded::Side::None ? Infinity() : RealToStr(nn.value, 4, 2), kValueWidth);
  if (nn.side == NumberNeeded::Side::Harm) report.Number("nnt_harm", nn.value);
  if (nn.side == NumberNeeded::Side::Benefit) report.Number("nnt_benefit", nn.value);
  if (!nn.limits) {
    report.Write(line + PadLeft(UndefinedText(), kLimitsWidth) + "\n");
    return;
  }
  // One side alone: the two ends in the limits column. Both sides: Altman's
  // "NNTH x to infinity to NNTB y" on a line of its own, ending where the
  // limits column ends.
  const NumberNeeded::Piece& only = nn.harm.present ? nn.harm : nn.benefit;
  if (nn.harm.present != nn.benefit.present) {
    const int abbrev = nn.harm.present ? kHarmAbbrev : kBenefitAbbrev;
    const std::string limits = only.to_infinity ? Piece(abbrev, only)
                                                : RealToStr(only.nearest, 1, 2) + LimitsSeparator() +
                                                      RealToStr(only.farthest, 1, 2);
    report.Write(line + NumberColumn(limits, kLimitsWidth) + "\n");
  } else {
    // The difference's limits lie on both sides of 0, so each piece runs
    // to infinity.
    const std::string to = " " + GetStr(kTo) + " ";
    const std::string limits = GetStr(kHarmAbbrev) + " " + RealToStr(nn.harm.nearest, 1, 2) + to + Infinity() +
                               to + GetStr(kBenefitAbbrev) + " " + RealToStr(nn.benefit.nearest, 1, 2);
    report.Write(line + "\n" + PadLeft(limits, kLabelWidth + kValueWidth + kLimitsWidth) + "\n");
  }
  report.Method(nn.side == NumberNeeded::Side::Benefit ? kMethodNeededToTreatAltman : kMethodNeededToHarmAltman);
  auto record = [&](const char* name, const NumberNeeded::Piece& p) {
    if (!p.present) return;
    report.Number(std::string(name) + "_lower", p.nearest);
    if (!p.to_infinity) report.Number(std::string(name) + "_upper", p.farthest);
  };
  record("nnt_harm", nn.harm);
  record("nnt_benefit", nn.benefit);
}

}  // namespace

void WriteRiskComparisonBlock(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, long double k,
                              ReportSink& report) {
  const Settings& settings = CurrentSettings();
  const std::int32_t n1 = a + b, n2 = c + d;
  report.Write("\n" + GetStr(kHeading) + ConfidenceLabel(settings) + "\n\n");
  RiskLines(a, n1, kRiskExposedWilson, kRiskExposedExact, "risk_exposed", k, report);
  RiskLines(c, n2, kRiskUnexposedWilson, kRiskUnexposedExact, "risk_unexposed", k, report);

  const Estimate newcombe = Times(NewcombeDifference(a, n1, c, n2, settings.ZValue), k);
  Line(GetStr(kDifferenceNewcombe), newcombe, "/" + RealToStr(k, 1, 0), report);
  Record(report, "risk_difference_newcombe", newcombe, kMethodDifferenceNewcombe);

  const Estimate koopman = KoopmanRatio(a, n1, c, n2, settings.ZValue, kInfinite);
  Line(GetStr(kRatioKoopman), koopman, "", report);
  Record(report, "risk_ratio_koopman", koopman, kMethodRatioKoopman);

  // Altman's number rests on the report's own (Wald) limits of the
  // difference, as his paper's does.
  Estimate difference;
  RiskRatioDiffResult risk;
  if ((RiskRatioDiff(a, b, c, d, settings.ZValue, risk) & kNoRiskDifference) == 0)
    difference = Estimate::With(risk.RD, risk.RDLower, risk.RDUpper);
  NumberNeededLines(difference, report);
}
