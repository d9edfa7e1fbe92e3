#include "cohort/cohort_report.h"

#include <string>

#include "cohort/risk_comparison_block.h"
#include "numeric/estimate.h"
#include "numeric/fisher_exact.h"
#include "numeric/two_by_two.h"
#include "ui/chi_square_line.h"
#include "ui/conversions.h"
#include "ui/estimate_slots.h"
#include "ui/interaction.h"
#include "ui/language_strings.h"
#include "ui/rate_scale.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"
#include "ui/unconditional_lines.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kCohortStudyTwoTwoKey = 393;     // "Cohort study, two-by-two table"
constexpr int kCohortStudyKey = 459;           // "cohort study"
constexpr int kPreventiveFractionKey = 516;    // "Preventive fraction "
constexpr int kAttributableFractionKey = 517;  // "Attributable fraction "
constexpr int kPopAttributableRiskKey = 594;   // "Pop. attributable risk"
constexpr int kPopAttributableFractKey = 595;  // "Pop. attributable fract."
constexpr int kPopPreventedFractionKey = 596;  // "Pop. prevented fraction"
constexpr int kVaccinePreventedPopKey = 597;   // "Vaccine-prevented (pop.)"

const std::string& NotComputed() { return GetStr(kUndefKey); }

// The table as every section reads it: the counts, their total and the
// scale K of rates and differences.
struct CohortTable {
  std::int32_t a32, b32, c32, d32;
  long double a, b, c, d, n, k;
  bool vaccine;
};

// The attributable fraction in percent of a risk ratio; a ratio of 0 (not
// computed) gives 0 rather than a division by zero.
long double Attributable(long double ratio) { return ratio == 0 ? 0 : (1 - 1 / ratio) * 100; }

// "12.50/100": a value per K, right-justified.
std::string PerScale(const std::string& value, const GraphText& g, int width) {
  return NumberColumn(value + "/" + g[kSlotScale], width);
}

std::string Limits(const std::string& lower, const std::string& upper, int width) {
  return NumberColumn(lower + LimitsSeparator() + upper, width);
}

// An estimate line: the label (25 wide), the value with `unit` (12 wide)
// and the limits (15 wide), from the estimate's slots.
std::string EstimateLine(const std::string& label, const GraphText& g, int slot, const Estimate& e,
                         const std::string& unit) {
  return PadRight(label, 25) + ValueColumn(g, slot, e, unit, 12) + LimitsColumn(g, slot, e, 15) + "\n";
}

// The same estimate scaled by `factor` (a fraction of the exposed carried
// to the population).
Estimate Scaled(const Estimate& e, long double factor) {
  return {e.value * factor, e.lower * factor, e.upper * factor, e.computed, e.limits};
}

// Attack rates: of the exposed, the unexposed and the whole table, per K.
void AttackRates(const CohortTable& t, ReportSink& report, GraphText& g) {
  // The rate of an empty row reads GetStr(kUndefKey) alone in the report (not
  // ":  undef./100"); its chart slot keeps the ": " the chart caption needs.
  auto attack_rate = [&](int slot, long double ill, long double total, const char* name) {
    if (total == 0) {
      g.Set(slot, ": " + NotComputed());
      return PadLeft(NotComputed(), 15);
    }
    g.SetReal(slot, ill * t.k / total, 5, 2);
    report.Number(name, ill * t.k / total);
    return PerScale(g[slot], g, 15);
  };
  const std::string exposed = attack_rate(kSlotAttackRateExposed, t.a, t.a + t.b, "attack_rate_exposed");
  const std::string unexposed = attack_rate(kSlotAttackRateUnexposed, t.c, t.c + t.d, "attack_rate_unexposed");

  report.Write(GetStr(kAttackRatesKey) + "\n\n");
  report.Write(PadRight(StripTilde(GetStr(kExposedKey)), 25) + exposed + "\n");
  report.Write(PadRight(StripTilde(GetStr(kUnexposedKey)), 25) + unexposed + "\n\n");
  // An empty table has no overall rate: the line shows GetStr(kUndefKey) alone.
  std::string total = PadLeft(NotComputed(), 15);
  if (t.n > 0) {
    total = PerScale(RealToStr((t.a + t.c) * t.k / t.n, 5, 2), g, 15);
    report.Number("attack_rate_total", (t.a + t.c) * t.k / t.n);
  }
  report.Write(PadRight("Global", 25) + total + "\n\n");
}

// Fisher's exact test, run first: its ruler shows while nothing else is.
struct ExactTest {
  bool computed = false;
  long double one_sided = 0, two_sided = 0;
};

ExactTest RunExactTest(const CohortTable& t, Interaction& ui, GraphText& g) {
  ExactTest exact;
  exact.computed = OnRuler(ui, GetStr(kComputingKey), [&](const auto& progress) {
                     return FisherExact2x2(t.a32, t.b32, t.c32, t.d32, exact.one_sided, exact.two_sided, progress);
                   }) == kFisherComputed;
  if (exact.computed) {
    g.SetPValue(kSlotFisherTwoSided, exact.two_sided, 1, 6);
    g.SetPValue(kSlotFisherOneSided, exact.one_sided, 1, 6);
  } else {
    g.Set(kSlotFisherTwoSided, NotComputed());
    g.Set(kSlotFisherOneSided, NotComputed());
  }
  return exact;
}

// Statistical tests: the exact test's two probabilities, the uncorrected
// and the Yates chi-square.
void Tests(const CohortTable& t, const ExactTest& exact, ReportSink& report, GraphText& g) {
  report.Write(GetStr(kStatisticalTestsKey) + "\n\n");
  report.Write(PadRight(GetStr(kOneSidedTestKey) + "(Fisher):", 33) + "p:" + g[kSlotFisherOneSided] + "\n");
  report.Write(PadRight(GetStr(kTwoSidedTestKey) + "(Fisher):", 33) + "p:" + g[kSlotFisherTwoSided] + "\n");
  if (exact.computed) {
    report.Method(kMethodFisherExact);
    report.Number("fisher_one_sided", exact.one_sided);
    report.Number("fisher_two_sided", exact.two_sided);
  }
  long double chi = 0;
  const NumericStatus chi_status = ChiSquareUncorrected(t.a, t.b, t.c, t.d, chi);
  ChiSquareLine(chi_status, chi, 527, kSlotChiSquare, "chi_square", "chi_square_p", report, g);
  if (chi_status == kComputed) report.Method(kMethodPearsonChiSquare);
  long double yates = 0;
  const NumericStatus yates_status = ChiSquareYates(t.a, t.b, t.c, t.d, yates);
  ChiSquareLine(yates_status, yates, 528, kSlotYatesChiSquare, "yates_chi_square", "yates_p", report, g);
  if (yates_status == kComputed) report.Method(kMethodYatesChiSquare);
  report.Write("\n");
}

// The fractions of a fraction line: among the exposed in the chart's slots
// 11 to 13, in the population in slots of its own (the chart does not show
// it).
void FractionLine(const std::string& label, const std::string& name, const Estimate& e, GraphText& slots, int slot,
                  ReportSink& report, const ReportMethod& limits) {
  SetEstimateSlots(slots, slot, e, 4, 1);
  report.Write(EstimateLine(label, slots, slot, e, "%"));
  RecordEstimate(report, name, e, &limits);
}

// Harmful exposure: the risk difference, the fraction of the exposed's
// illness due to the exposure, and the population's difference and
// fraction (Miettinen: times the share of the ill who are exposed).
void HarmfulLines(const CohortTable& t, const Estimate& rr, const Estimate& rd, ReportSink& report, GraphText& g) {
  const long double share_of_ill_exposed = t.a + t.c > 0 ? t.a / (t.a + t.c) : 0;  // Pc
  const long double share_exposed = t.n > 0 ? (t.a + t.b) / t.n : 0;                // Pe
  report.Write(PadRight(GetStr(kRiskDifferenceKey), 25) + PerScale(g[kSlotRiskDifference], g, 12) +
               Limits(g[kSlotRiskDifferenceLower], g[kSlotRiskDifferenceUpper], 15) + "\n");
  RecordEstimate(report, "risk_difference", rd, &kMethodRiskDifferenceWald);
  // 1 - 1/RR formed exactly as (AD - BC)/(A (C + D)), which keeps its
  // digits near the null where 1 - 1/RR of a rounded ratio does not.
  const long double af_value = t.a > 0 ? (t.a * t.d - t.b * t.c) / (t.a * (t.c + t.d)) * 100 : Attributable(rr.value);
  const Estimate af{af_value, Attributable(rr.lower), Attributable(rr.upper), rr.computed, rr.limits};
  FractionLine(GetStr(kAttributableFractionKey), "attributable_fraction", af, g, kSlotFraction, report,
               kMethodFractionFromRatio);
  const Estimate prd = Scaled(rd, share_exposed);
  report.Write(PadRight(GetStr(kPopAttributableRiskKey), 25) +
               NumberColumn(RealToStr(prd.value, 4, 1) + "/" + g[kSlotScale], 12) +
               Limits(RealToStr(prd.lower, 4, 1), RealToStr(prd.upper, 4, 1), 15) + "\n");
  RecordEstimate(report, "population_risk_difference", prd, &kMethodPopulationFixedPrevalence);
  GraphText population;
  FractionLine(GetStr(kPopAttributableFractKey), "population_attributable_fraction", Scaled(af, share_of_ill_exposed),
               population, 1, report, kMethodPopulationFixedPrevalence);
}

// Protective exposure or vaccine: the prevented fraction among the exposed
// (vaccine efficacy), lower limit first, and in the population (times the
// share of the population exposed).
void PreventedLines(const CohortTable& t, const Estimate& rr, ReportSink& report, GraphText& g) {
  const long double share_exposed = t.n > 0 ? (t.a + t.b) / t.n : 0;  // Pe
  // 1 - RR formed exactly as (BC - AD)/(C (A + B)).
  const long double pf_value = t.c > 0 ? (t.b * t.c - t.a * t.d) / (t.c * (t.a + t.b)) * 100 : (1 - rr.value) * 100;
  const Estimate pf{pf_value, (1 - rr.upper) * 100, (1 - rr.lower) * 100, rr.computed, rr.limits};
  FractionLine(t.vaccine ? GetStr(kVaccineEfficacyKey) : GetStr(kPreventiveFractionKey),
               t.vaccine ? "vaccine_efficacy" : "preventive_fraction", pf, g, kSlotFraction, report,
               kMethodFractionFromRatio);
  GraphText population;
  FractionLine(t.vaccine ? GetStr(kVaccinePreventedPopKey) : GetStr(kPopPreventedFractionKey),
               "population_preventive_fraction", Scaled(pf, share_exposed), population, 1, report,
               kMethodPopulationFixedPrevalence);
}

// Point estimates: the risk ratio (Katz limits), the risk difference and
// the fractions it leads to, the odds ratio (logit limits).
void Estimates(const CohortTable& t, ReportSink& report, GraphText& g) {
  const Settings& settings = CurrentSettings();
  report.Write(GetStr(kPointEstimatesKey) + ConfidenceLabel(settings) + GetStr(kConfidenceLimitsKey) + "\n\n");

  // A ratio that was not computed, or its limits, read GetStr(kUndefKey) in the
  // slots as in the report, and so do the fractions made from them.
  RiskRatioDiffResult risk;
  const NumericStatus flags = RiskRatioDiff(t.a32, t.b32, t.c32, t.d32, settings.ZValue, risk);
  const bool has_ratio = (flags & kNoRiskRatio) == 0;
  const Estimate rr{risk.RR, risk.RRLower, risk.RRUpper, has_ratio, has_ratio && (flags & kNoRiskRatioLimits) == 0};
  SetEstimateSlots(g, kSlotRiskRatio, rr, 4, 2);
  const Estimate rd = Estimate::With(risk.RD * t.k, risk.RDLower * t.k, risk.RDUpper * t.k);
  g.SetReal(kSlotRiskDifference, rd.value, 4, 2);
  g.SetReal(kSlotRiskDifferenceLower, rd.lower, 4, 2);
  g.SetReal(kSlotRiskDifferenceUpper, rd.upper, 4, 2);

  report.Write(EstimateLine(GetStr(kRelativeRiskKey), g, kSlotRiskRatio, rr, ""));
  RecordEstimate(report, "risk_ratio", rr, &kMethodRiskRatioTaylor);
  if ((flags & kNoRiskDifference) != 0 || risk.RD == 0) {
    // No fraction either: its slots must not keep an earlier table's.
    SetEstimateSlots(g, kSlotFraction, Estimate(), 4, 1);
    report.Write(PadRight(GetStr(kRiskDifferenceKey), 25) + PadLeft(NotComputed(), 15) + "\n");
  } else if (risk.RD > 0) {
    HarmfulLines(t, rr, rd, report, g);
  } else {
    PreventedLines(t, rr, report, g);
  }

  OddsRatioResult odds;
  const NumericStatus or_status = OddsRatioCI(t.a, t.b, t.c, t.d, settings.ZValue, odds);
  const Estimate oddsratio{odds.OR, odds.Lower, odds.Upper, or_status != kMainNotComputed, or_status == kComputed};
  SetEstimateSlots(g, kSlotOddsRatio, oddsratio, 4, 2);
  report.Write(EstimateLine(GetStr(kOddsRatioKey), g, kSlotOddsRatio, oddsratio, ""));
  RecordEstimate(report, "odds_ratio", oddsratio, &kMethodOddsRatioLogit);
}

}  // namespace

std::string CohortTitle(char Mode) {
  return Mode == kOrdinaryMode ? GetStr(kCohortStudyTwoTwoKey) : GetStr(kVaccineEfficacyKey) + GetStr(kCohortStudyKey);
}

ComputeOutcome CohortReport(std::int32_t a32, std::int32_t b32, std::int32_t c32, std::int32_t d32, char Mode,
                            ReportSink& report, Interaction& ui, GraphText& g) {
  const long double a = a32, b = b32, c = c32, d = d32;
  const CohortTable t{a32, b32, c32, d32, a, b, c, d, a + b + c + d, RateScale(a, a + b, c, c + d),
                      Mode != kOrdinaryMode};
  report.Write("\n" + GetStr(kCohortStudyTwoTwoKey) + "\n\n");
  const ExactTest exact = RunExactTest(t, ui, g);
  g.SetReal(kSlotScale, t.k, 1, 0);
  report.Number("scale", t.k);
  AttackRates(t, report, g);
  Tests(t, exact, report, g);
  Estimates(t, report, g);
  WriteRiskComparisonBlock(a32, b32, c32, d32, t.k, report);
  // Beyond Fisher's conditional test: the exposed and the unexposed as two
  // binomial samples (Barnard 1947, Boschloo 1970).
  UnconditionalLines(a32, a32 + b32, c32, c32 + d32, report);
  return ComputeOutcome::Reported;
}

std::vector<ChartSlot> CohortChartSlots() {
  return {{"risk_ratio", kSlotRiskRatio},
          {"risk_ratio_lower", kSlotRiskRatioLower},
          {"risk_ratio_upper", kSlotRiskRatioUpper},
          {"risk_difference", kSlotRiskDifference},
          {"risk_difference_lower", kSlotRiskDifferenceLower},
          {"risk_difference_upper", kSlotRiskDifferenceUpper},
          {"attack_rate_exposed", kSlotAttackRateExposed},
          {"attack_rate_unexposed", kSlotAttackRateUnexposed},
          {"fisher_two_sided", kSlotFisherTwoSided},
          {"scale", kSlotScale},
          {"fraction", kSlotFraction},
          {"fraction_lower", kSlotFractionLower},
          {"fraction_upper", kSlotFractionUpper},
          {"chi_square", kSlotChiSquare},
          {"chi_square_p", kSlotChiSquareP},
          {"yates_chi_square", kSlotYatesChiSquare},
          {"yates_p", kSlotYatesP},
          {"odds_ratio", kSlotOddsRatio},
          {"odds_ratio_lower", kSlotOddsRatioLower},
          {"odds_ratio_upper", kSlotOddsRatioUpper},
          {"fisher_one_sided", kSlotFisherOneSided}};
}
