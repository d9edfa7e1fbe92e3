#include "cohort/cohort_report.h"

#include <string>

#include "numeric/distributions.h"
#include "numeric/two_by_two.h"
#include "ui/chi_square_line.h"
#include "ui/fisher_exact.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/rate_scale.h"
#include "ui/report_sink.h"
#include "ui/settings.h"

namespace {

const std::string& NotComputed() { return GetStr(513); }

// An estimate with its limits, as the report shows it.
struct Estimate {
  long double value = 0, lower = 0, upper = 0;
};

void RecordEstimate(ReportSink& report, const std::string& name, const Estimate& e, bool with_limits) {
  report.Number(name, e.value);
  if (!with_limits) return;
  report.Number(name + "_lower", e.lower);
  report.Number(name + "_upper", e.upper);
}

// The attributable fraction in percent of a risk ratio; a ratio of 0 (not
// computed) gives 0 rather than a division by zero.
long double Attributable(long double ratio) { return ratio == 0 ? 0 : (1 - 1 / ratio) * 100; }

// "12.50/100": a value per K, right-justified.
std::string PerScale(const std::string& value, const GraphText& g, int width) {
  return PadLeft(value + "/" + g[10], width);
}

std::string Limits(const std::string& lower, const std::string& upper, int width) {
  return PadLeft(lower + ", " + upper, width);
}

// An estimate and its limits in slots `slot` to `slot` + 2 (width 4); a part
// that was not computed reads GetStr(513).
void SetEstimate(GraphText& g, int slot, const Estimate& e, bool has_value, bool has_limits, int decimals) {
  if (has_value) g.SetReal(slot, e.value, 4, decimals); else g.Set(slot, NotComputed());
  if (has_limits) {
    g.SetReal(slot + 1, e.lower, 4, decimals);
    g.SetReal(slot + 2, e.upper, 4, decimals);
  } else {
    g.Set(slot + 1, NotComputed());
    g.Set(slot + 2, NotComputed());
  }
}

// The value column (12 wide, the value followed by `unit`) and the limits
// column (15 wide) of an estimate line, from its slots.
std::string EstimateColumns(const GraphText& g, int slot, bool has_value, bool has_limits, const std::string& unit) {
  return PadLeft(has_value ? g[slot] + unit : NotComputed(), 12) +
         (has_limits ? Limits(g[slot + 1], g[slot + 2], 15) : PadLeft(NotComputed(), 15));
}

}  // namespace

std::string CohortTitle(char Mode) { return Mode == kOrdinaryMode ? GetStr(393) : GetStr(421) + GetStr(459); }

ComputeOutcome CohortReport(std::int32_t a32, std::int32_t b32, std::int32_t c32, std::int32_t d32, char Mode,
                            ReportSink& report, Interaction& ui, GraphText& g) {
  const Settings& settings = CurrentSettings();
  const long double a = a32, b = b32, c = c32, d = d32, n = a + b + c + d;
  const bool vaccine = Mode != kOrdinaryMode;
  report.Write("\n" + GetStr(393) + "\n\n");

  long double one = 0, two = 0;
  const bool exact = FisherExact2x2(a32, b32, c32, d32, one, two, ui) == kFisherComputed;
  if (exact) {
    g.SetReal(9, two, 1, 6);
    g.SetReal(70, one, 1, 6);
  } else {
    g.Set(9, NotComputed());
    g.Set(70, NotComputed());
  }

  // Risk ratio and difference. A ratio that was not computed, or its
  // limits, read GetStr(513) in the slots as in the report.
  RiskRatioDiffResult risk;
  const NumericStatus flags = RiskRatioDiff(a32, b32, c32, d32, settings.ZValue, risk);
  const bool has_ratio = (flags & kNoRiskRatio) == 0;
  const bool has_ratio_limits = has_ratio && (flags & kNoRiskRatioLimits) == 0;
  const Estimate rr{risk.RR, risk.RRLower, risk.RRUpper};
  SetEstimate(g, 1, rr, has_ratio, has_ratio_limits, 2);

  const long double k = RateScale(a, a + b, c, c + d);
  g.SetReal(10, k, 1, 0);
  report.Number("scale", k);
  // The rate of an empty row reads GetStr(513) alone in the report (not
  // ":  undef./100"); its chart slot keeps the ": " the chart caption needs.
  auto attack_rate = [&](int slot, long double ill, long double total, const char* name) {
    if (total == 0) {
      g.Set(slot, ": " + NotComputed());
      return PadLeft(NotComputed(), 15);
    }
    g.SetReal(slot, ill * k / total, 5, 2);
    report.Number(name, ill * k / total);
    return PerScale(g[slot], g, 15);
  };
  const std::string exposed_rate = attack_rate(7, a, a + b, "attack_rate_exposed");
  const std::string unexposed_rate = attack_rate(8, c, c + d, "attack_rate_unexposed");

  report.Write(GetStr(521) + "\n\n");
  report.Write(PadRight(StripTilde(GetStr(462)), 25) + exposed_rate + "\n");
  report.Write(PadRight(StripTilde(GetStr(571)), 25) + unexposed_rate + "\n\n");
  // An empty table has no overall rate: the line shows GetStr(513) alone.
  std::string total_rate = PadLeft(NotComputed(), 15);
  if (n > 0) {
    total_rate = PerScale(RealToStr((a + c) * k / n, 5, 2), g, 15);
    report.Number("attack_rate_total", (a + c) * k / n);
  }
  report.Write(PadRight("Global", 25) + total_rate + "\n\n");

  report.Write(GetStr(624) + "\n\n");
  report.Write(PadRight(GetStr(464) + "(Fisher):", 33) + "p:" + g[70] + "\n");
  report.Write(PadRight(GetStr(465) + "(Fisher):", 33) + "p:" + g[9] + "\n");
  if (exact) {
    report.Number("fisher_one_sided", one);
    report.Number("fisher_two_sided", two);
  }

  long double chi = 0;
  const NumericStatus chi_status = ChiSquareUncorrected(a, b, c, d, chi);
  ChiSquareLine(chi_status, chi, 527, 14, "chi_square", "chi_square_p", report, g);
  long double yates = 0;
  const NumericStatus yates_status = ChiSquareYates(a, b, c, d, yates);
  ChiSquareLine(yates_status, yates, 528, 16, "yates_chi_square", "yates_p", report, g);
  report.Write("\n");

  report.Write(GetStr(529) + settings.ConfidenceText + GetStr(530) + "\n\n");

  const Estimate rd{risk.RD * k, risk.RDLower * k, risk.RDUpper * k};
  g.SetReal(4, rd.value, 4, 2);
  g.SetReal(5, rd.lower, 4, 2);
  g.SetReal(6, rd.upper, 4, 2);

  report.Write(PadRight(GetStr(514), 25) + EstimateColumns(g, 1, has_ratio, has_ratio_limits, "") + "\n");
  if (has_ratio) RecordEstimate(report, "risk_ratio", rr, has_ratio_limits);

  // Fractions from the ratio: a fraction reads GetStr(513) when the ratio
  // was not computed, its limits when the ratio's limits were not. The
  // fraction among the exposed goes to slots 11 to 13; the population's,
  // which the chart does not show, through slots of its own.
  const long double share_of_ill_exposed = a + c > 0 ? a / (a + c) : 0;  // Pc
  const long double share_exposed = n > 0 ? (a + b) / n : 0;              // Pe
  GraphText population;
  auto fraction_line = [&](const std::string& label, const std::string& name, const Estimate& e, GraphText& slots) {
    const int slot = &slots == &g ? 11 : 1;
    SetEstimate(slots, slot, e, has_ratio, has_ratio_limits, 1);
    report.Write(PadRight(label, 25) + EstimateColumns(slots, slot, has_ratio, has_ratio_limits, "%") + "\n");
    if (has_ratio) RecordEstimate(report, name, e, has_ratio_limits);
  };

  if ((flags & kNoRiskDifference) != 0 || risk.RD == 0) {
    // No fraction either: its slots must not keep an earlier table's.
    SetEstimate(g, 11, {}, false, false, 1);
    report.Write(PadRight(GetStr(515), 25) + PadLeft(NotComputed(), 15) + "\n");
  } else if (risk.RD > 0) {
    // Harmful exposure: the fraction of the exposed's illness due to the
    // exposure, and of the population's illness (Miettinen: times the
    // share of the ill who are exposed).
    report.Write(PadRight(GetStr(515), 25) + PerScale(g[4], g, 12) + Limits(g[5], g[6], 15) + "\n");
    RecordEstimate(report, "risk_difference", rd, true);
    // 1 - 1/RR formed exactly as (AD - BC)/(A (C + D)), which keeps its
    // digits near the null where 1 - 1/RR of a rounded ratio does not.
    const long double af_value = a > 0 ? (a * d - b * c) / (a * (c + d)) * 100 : Attributable(rr.value);
    const Estimate af{af_value, Attributable(rr.lower), Attributable(rr.upper)};
    fraction_line(GetStr(517), "attributable_fraction", af, g);
    const Estimate prd{rd.value * share_exposed, rd.lower * share_exposed, rd.upper * share_exposed};
    report.Write(PadRight(GetStr(594), 25) + PadLeft(RealToStr(prd.value, 4, 1) + "/" + g[10], 12) +
                 Limits(RealToStr(prd.lower, 4, 1), RealToStr(prd.upper, 4, 1), 15) + "\n");
    RecordEstimate(report, "population_risk_difference", prd, true);
    const Estimate paf{af.value * share_of_ill_exposed, af.lower * share_of_ill_exposed,
                       af.upper * share_of_ill_exposed};
    fraction_line(GetStr(595), "population_attributable_fraction", paf, population);
  } else {
    // Protective exposure or vaccine: the prevented fraction among the
    // exposed (vaccine efficacy), lower limit first, and in the population
    // (times the share of the population exposed).
    // 1 - RR formed exactly as (BC - AD)/(C (A + B)).
    const long double pf_value = c > 0 ? (b * c - a * d) / (c * (a + b)) * 100 : (1 - rr.value) * 100;
    const Estimate pf{pf_value, (1 - rr.upper) * 100, (1 - rr.lower) * 100};
    fraction_line(vaccine ? GetStr(421) : GetStr(516), vaccine ? "vaccine_efficacy" : "preventive_fraction", pf, g);
    const Estimate ppf{pf.value * share_exposed, pf.lower * share_exposed, pf.upper * share_exposed};
    fraction_line(vaccine ? GetStr(597) : GetStr(596), "population_preventive_fraction", ppf, population);
  }

  OddsRatioResult odds;
  const NumericStatus or_status = OddsRatioCI(a, b, c, d, settings.ZValue, odds);
  const bool has_odds = or_status != kMainNotComputed, has_odds_limits = or_status == kComputed;
  const Estimate oddsratio{odds.OR, odds.Lower, odds.Upper};
  SetEstimate(g, 20, oddsratio, has_odds, has_odds_limits, 2);
  report.Write(PadRight(GetStr(519), 25) + EstimateColumns(g, 20, has_odds, has_odds_limits, "") + "\n");
  if (has_odds) RecordEstimate(report, "odds_ratio", oddsratio, has_odds_limits);
  return ComputeOutcome::Reported;
}
