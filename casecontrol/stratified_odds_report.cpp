#include "casecontrol/stratified_odds_report.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "casecontrol/exact_limits.h"
#include "casecontrol/odds_strata_tests_block.h"
#include "numeric/distributions.h"
#include "numeric/exact_odds_ratio.h"
#include "numeric/mantel_haenszel_odds.h"
#include "numeric/two_by_two.h"
#include "ui/conversions.h"
#include "ui/estimate_slots.h"
#include "ui/interaction.h"
#include "ui/language_strings.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kStratifiedCaseControlAnalysisKey = 494;  // "Stratified case-control analysis"
constexpr int kStratumIllIllIllKey = 499;               // "Stratum Ill+    Ill-    Ill+    Ill-"
constexpr int kCrudeOddsRatioKey = 525;                 // "Crude odds ratio"
constexpr int kConditionalMLEOddsRatioKey = 566;        // "Conditional MLE of odds ratio"
constexpr int kExactComputationMayTakeKey = 598;        // "Exact computation (may take a while) ?"
constexpr int kRobinsBreslowGreenlandLimitsKey = 850;   // "Robins-Breslow-Greenland limits"
constexpr int kBreslowDayTaroneHomogeneityKey = 851;    // "Breslow-Day-Tarone homogeneity X²"
constexpr int kDegreesFreedomKey = 852;                 // "Degrees of freedom"

// A percentage of `part` in `total` into `slot`, GetStr(kUndefKey) when total = 0.
void Percent(GraphText& g, int slot, long double part, long double total) {
  if (total > 0)
    g.SetReal(slot, 100 * part / total, 1, 1);
  else
    g.Set(slot, GetStr(kUndefKey));
}

// The odds ratio of one table with its logit limits, into `slot` (ratio),
// `slot` + 1 (upper) and `slot` + 2 (lower), as the chart reads them.
Estimate TableOddsRatio(const OddsStratum& s, long double z, GraphText& g, int slot) {
  OddsRatioResult woolf;
  const NumericStatus status = OddsRatioCI(s.a, s.b, s.c, s.d, z, woolf);
  Estimate e;
  if (status != kMainNotComputed) e = Estimate::Of(woolf.OR);
  if (status == kComputed) e = Estimate::With(woolf.OR, woolf.Lower, woolf.Upper);
  if (e.computed)
    g.SetReal(slot, e.value, 1, 2);
  else
    g.Set(slot, GetStr(kUndefKey));
  if (e.limits) {
    g.SetReal(slot + 1, e.upper, 1, 2);
    g.SetReal(slot + 2, e.lower, 1, 2);
  } else {
    g.Set(slot + 1, GetStr(kUndefKey));
    g.Set(slot + 2, GetStr(kUndefKey));
  }
  return e;
}

// A summary line: the label in 35, the value in 12, "lower, upper" in 15.
std::string SummaryLine(const std::string& label, const std::string& value, const Estimate& e,
                        const std::string& lower, const std::string& upper) {
  return PadRight(label, 35) + NumberColumnLeft(e.computed ? value : UndefinedText(), 12) +
         NumberColumnLeft(e.limits ? lower + LimitsSeparator() + upper : UndefinedText(), 15) + "\n";
}

// The exact part: the conditional estimate and the exact and mid-p limits,
// or GetStr(kExactLimitsNotComputedKey) when the user declines or the strata cannot be handled.
void ExactPart(const std::vector<OddsStratum>& strata, ReportSink& report, Interaction& ui,
               std::optional<ExactConditionalTest>& test) {
  std::vector<TExactStratum> exact_strata;
  for (const OddsStratum& s : strata)
    exact_strata.push_back(ExactStratumFromCells(static_cast<std::int32_t>(s.a), static_cast<std::int32_t>(s.b),
                                                 static_cast<std::int32_t>(s.c), static_cast<std::int32_t>(s.d)));
  const bool wanted = ui.Ask("exact", GetStr(kExactComputationMayTakeKey), true);
  ExactOddsRatio exact;
  SetUpExactForReport(exact);
  const int check = wanted ? exact.ExactCheck(exact_strata) : kExactChecked;
  if (!wanted || check != kExactChecked) {
    report.Write(ExactNotComputedLine(check));
    return;
  }
  int step = 0;
  ui.ShowProgress(++step, 7);
  exact.ExactBuild(exact_strata);
  ui.ShowProgress(++step, 7);
  long double cmle = 0;
  const int cmle_err = exact.ExactCMLE(1, cmle);
  const ExactLimitsResult limits = SolveExactLimits(exact, cmle_err == 0 ? cmle : 1, 1 - CurrentSettings().AlphaRisk,
                                                    [&] { ui.ShowProgress(++step, 7); });
  ui.ShowProgress(7, 7);
  if (ExactConditionalTest t; ExactConditionalTestOf(exact, t) == kComputed) test = t;
  exact.Release();
  std::string estimate = RealToStr(cmle, 0, 4);
  if (cmle_err != 0) estimate = UndefinedText();
  else if (cmle >= ExactOddsRatio::kDefaultInfinity) estimate = "inf.";
  else report.Number("cmle_odds_ratio", cmle);
  if (cmle_err == 0) report.Method(kMethodOddsRatioCmle);
  report.Write(PadRight(GetStr(kConditionalMLEOddsRatioKey), 35) + NumberColumn(estimate, 12) + "\n");
  WriteExactLimits(limits, report);
}

// The strata's table, each with its odds ratio, and their total; the
// total's cells and crude odds ratio go to the chart's slots after the
// strata's (5 a stratum from 1).
OddsStratum StrataTable(const std::vector<OddsStratum>& strata, long double z, ReportSink& report, GraphText& g) {
  const int n = static_cast<int>(strata.size());
  report.Write("\n" + GetStr(kStratifiedCaseControlAnalysisKey) + "\n\n" + GetStr(kExposedUnexposedKey) + "\n" +
               GetStr(kStratumIllIllIllKey) + "    OR " + PadRight(ConfidenceLabel(CurrentSettings()) + " CI", 10) +
               "\n" + Replicate("-", 57) + "\n");
  g.Set(kSlotStrata, IntToStr(n));
  OddsStratum total;
  for (int i = 0; i < n; ++i) {
    const OddsStratum& s = strata[i];
    const int slot = 5 * i + 1;
    Percent(g, slot, s.a, s.a + s.c);
    Percent(g, slot + 1, s.b, s.b + s.d);
    const Estimate odds = TableOddsRatio(s, z, g, slot + 2);
    total.a += s.a;
    total.b += s.b;
    total.c += s.c;
    total.d += s.d;
    report.Write(PadRight(" # " + IntToStr(i + 1), 7) + NumberColumn(IntToStr(static_cast<std::int32_t>(s.a)), 5) +
                 NumberColumn(IntToStr(static_cast<std::int32_t>(s.b)), 8) +
                 NumberColumn(IntToStr(static_cast<std::int32_t>(s.c)), 8) +
                 NumberColumn(IntToStr(static_cast<std::int32_t>(s.d)), 8) +
                 NumberColumn(odds.computed ? g[slot + 2] : UndefinedText(), 7) +
                 (odds.limits ? NumberColumn(g[slot + 4], 6) + LimitsSeparator(false) + NumberColumn(g[slot + 3], 7) : NumberColumn(UndefinedText(), 14)) +
                 "\n");
    RecordEstimate(report, "stratum_" + IntToStr(i + 1) + "_odds_ratio", odds, &kMethodOddsRatioLogit);
    // The stratum's weight in the Mantel-Haenszel summary: b c / n.
    if (const long double size = s.a + s.b + s.c + s.d; size > 0)
      report.Number("stratum_" + IntToStr(i + 1) + "_mh_weight", s.b * s.c / size);
  }
  const int t = 5 * n;
  const long double cells[] = {total.a, total.b, total.c, total.d};
  for (int k = 0; k < 4; ++k) g.Set(t + 6 + k, IntToStr(static_cast<std::int32_t>(cells[k])));
  report.Write(Replicate("-", 57) + "\n" + "Total  " + NumberColumn(g[t + 6], 5) + NumberColumn(g[t + 7], 8) +
               NumberColumn(g[t + 8], 8) + NumberColumn(g[t + 9], 8) + "\n\n");
  return total;
}

// The Mantel-Haenszel chi-square and summary ratio beside the crude one.
// Each summary value stands on its own: the chi-square needs no finite
// summary ratio (Σ b·c = 0 makes it infinite), and the crude ratio needs
// neither. Only what is defined is printed; nothing at all is the data
// error. `t` is the first chart slot after the strata's.
void SummaryLines(const MantelHaenszelOddsSums& sums, const Estimate& crude, long double z, int t,
                  ReportSink& report, GraphText& g) {
  const Settings& settings = CurrentSettings();
  long double chi = 0, p = 1;
  const bool tested = MantelHaenszelChi(sums, chi) == kComputed;
  if (tested) ChiSquareProb(chi, 1, p);
  Estimate mh;
  if (sums.S > 0) mh = tested ? TestBasedLimits(sums.R / sums.S, chi, z) : Estimate::Of(sums.R / sums.S);
  if (mh.computed)
    g.SetReal(t + 10, mh.value, 4, 2);
  else
    g.Set(t + 10, GetStr(kUndefKey));
  if (mh.limits) {
    g.SetReal(t + 11, mh.lower, 4, 2);
    g.SetReal(t + 12, mh.upper, 4, 2);
  } else {
    g.Set(t + 11, GetStr(kUndefKey));
    g.Set(t + 12, GetStr(kUndefKey));
  }
  if (!tested && !mh.computed && !crude.computed)
    report.Write(GetStr(kInvalidDataKey) + (sums.S > 0 ? "Var(Σ a) = 0" : "Σ b·c = 0") + "\n\n");
  if (tested) {
    report.Write(GetStr(kStatisticalTestsKey) + "\n\n" +
                 PadRight(GetStr(kMantelHaenszelKey) + " " + GetStr(kChiSquareKey), 35) +
                 NumberColumn(RealToStr(chi, 6, 6), 14) + "\n" + PadRight(GetStr(kProbabilityKey), 35) +
                 NumberColumn(PValueToStr(p, 6, 6), 14) + "\n\n");
    report.Method(kMethodMantelHaenszelChiSquare);
    report.Number("mh_chi_square", chi);
    report.Number("mh_chi_square_p", p);
  }
  if (crude.computed || mh.computed) {
    report.Write(GetStr(kPointEstimatesKey) + ConfidenceLabel(settings) + GetStr(kConfidenceLimitsKey) + "\n\n");
    if (crude.computed) report.Write(SummaryLine(GetStr(kCrudeOddsRatioKey), g[t + 3], crude, g[t + 5], g[t + 4]));
    if (mh.computed)
      report.Write(
          SummaryLine(GetStr(kMantelHaenszelKey) + " " + GetStr(kOddsRatioKey), g[t + 10], mh, g[t + 11], g[t + 12]));
    report.Write("\n");
    RecordEstimate(report, "crude_odds_ratio", crude, &kMethodOddsRatioLogit);
    RecordEstimate(report, "mh_odds_ratio", mh, &kMethodSummaryTestBased);
  }
}

// Beyond the summary: limits from the estimator's variance, defined where
// the test-based ones are not (chi-square 0), and whether one common odds
// ratio fits the strata at all.
void VarianceAndHomogeneityLines(const std::vector<OddsStratum>& strata, const MantelHaenszelOddsSums& sums,
                                 long double z, ReportSink& report) {
  const Estimate rbg = RobinsBreslowGreenland(sums, z);
  report.Write(
      "\n" + PadRight(GetStr(kRobinsBreslowGreenlandLimitsKey), 35) +
      NumberColumnLeft(rbg.computed ? RealToStr(rbg.value, 4, 2) : UndefinedText(), 12) +
      (rbg.limits ? RealToStr(rbg.lower, 4, 2) + LimitsSeparator() + RealToStr(rbg.upper, 4, 2) : UndefinedText()) +
      "\n");
  if (rbg.limits) {
    report.Method(kMethodOddsRatioRbg);
    report.Number("rbg_odds_ratio_lower", rbg.lower);
    report.Number("rbg_odds_ratio_upper", rbg.upper);
  }
  HomogeneityTest homogeneity;
  if (rbg.computed && BreslowDayTarone(strata, rbg.value, homogeneity) == kComputed) {
    report.Write(PadRight(GetStr(kBreslowDayTaroneHomogeneityKey), 35) +
                 NumberColumn(RealToStr(homogeneity.chi, 6, 6), 14) + "\n" + PadRight(GetStr(kDegreesFreedomKey), 35) +
                 NumberColumn(IntToStr(static_cast<std::int32_t>(homogeneity.df)), 14) + "\n" +
                 PadRight(GetStr(kProbabilityKey), 35) + NumberColumn(PValueToStr(homogeneity.p, 6, 6), 14) + "\n");
    report.Method(kMethodBreslowDayTarone);
    report.Number("homogeneity_chi_square", homogeneity.chi);
    report.Number("homogeneity_df", static_cast<long double>(homogeneity.df));
    report.Number("homogeneity_p", homogeneity.p);
  } else {
    report.Write(PadRight(GetStr(kBreslowDayTaroneHomogeneityKey), 35) + PadLeft(UndefinedText(), 14) + "\n");
  }
}

}  // namespace

ComputeOutcome StratifiedOddsReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                    GraphText& g) {
  const long double z = CurrentSettings().ZValue;
  std::vector<OddsStratum> strata;
  for (const auto& row : values.rows) strata.push_back({row.at(0), row.at(1), row.at(2), row.at(3)});
  const OddsStratum total = StrataTable(strata, z, report, g);

  const int t = 5 * static_cast<int>(strata.size());
  Percent(g, t + 1, total.a, total.a + total.c);
  Percent(g, t + 2, total.b, total.b + total.d);
  const Estimate crude = TableOddsRatio(total, z, g, t + 3);
  const MantelHaenszelOddsSums sums = SumOddsStrata(strata);
  SummaryLines(sums, crude, z, t, report, g);

  std::optional<ExactConditionalTest> exact_test;
  ExactPart(strata, report, ui, exact_test);
  VarianceAndHomogeneityLines(strata, sums, z, report);
  WriteOddsStrataTestsBlock(strata, exact_test, report);
  return ComputeOutcome::Reported;
}
