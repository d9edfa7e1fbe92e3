#include "casecontrol/matched_report.h"

#include <cstdint>
#include <string>

#include "numeric/binomial.h"
#include "numeric/distributions.h"
#include "numeric/matched_pairs.h"
#include "numeric/proportion.h"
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
constexpr int kMatchedPairs11Key = 396;         // "Matched pairs (1:1)"
constexpr int kMatchedSets1CaseKey = 397;       // "Matched sets, 1 case : 2 controls"
constexpr int kMcnemarKey = 590;                // "McNemar "
constexpr int kExactMcnemarBinomialPKey = 853;  // "Exact McNemar (binomial) p"

std::int32_t Count(const AnalysisValues& values, std::size_t i) {
  return static_cast<std::int32_t>(values.fields.at(i));
}

// "value, [lower, upper]" or, for a value or limits not computed, GetStr(kUndefKey)
// in their place.
// What stands between an estimate and its bracketed limits: ", [" with a
// decimal point, " [" with a decimal comma ("2,00 [0,89 ; 4,57]").
std::string BeforeLimits() { return DecimalMark() == ',' ? " [" : ", ["; }

std::string Bracketed(const GraphText& g, int slot, const Estimate& e, const std::string& unit) {
  return (e.computed ? g[slot] + unit : UndefinedText()) + BeforeLimits() +
         (e.computed && e.limits ? g[slot + 1] + LimitsSeparator() + g[slot + 2] : UndefinedText()) + "]";
}

// "value, [lower, upper]" below each other, as the 1:2 report sets them.
std::string Stacked(const std::string& label, const GraphText& g, int slot, const Estimate& e,
                    const std::string& unit) {
  return PadRight(label, 24) + NumberColumn(e.computed ? g[slot] + unit : UndefinedText(), 10) + "\n" +
         NumberColumn("[" + (e.computed && e.limits ? g[slot + 1] + LimitsSeparator() + g[slot + 2] : UndefinedText()) + "]", 34) +
         "\n";
}

// Shows the reason and ends the report text; the caller must still return DataError itself.
void Refuse(const std::string& what, const BoxBounds& bounds, ReportSink& report, Interaction& ui) {
  ui.MessageBox(what, mfError | mfOKButton, &bounds);
  report.Write("\n");
}

}  // namespace

ComputeOutcome MatchedPairsReport(const AnalysisValues& values, Reading reading, ReportSink& report,
                                  Interaction& ui, GraphText& g) {
  const Settings& settings = CurrentSettings();
  const std::int32_t b = Count(values, 1), c = Count(values, 2);
  report.Write("\n\n" + GetStr(kMatchedPairs11Key) + "\n\n");
  long double ratio = 0, chi = 0;
  if (MatchedPairsOR(b, c, ratio, chi) != kComputed) {
    Refuse("\x03" + GetStr(kInvalidDataKey) + "b+c <> 0", {10, 5, 70, 13}, report, ui);
    return ComputeOutcome::DataError;
  }
  long double p = 1;
  ChiSquareProb(chi, 1, p);

  // Limits of the odds b/c from the Wilson limits with continuity
  // correction of the proportion b/(b + c): an odds limit is p/(1 - p) of a
  // proportion limit.
  long double p_lower = 0, p_upper = 1;
  ProportionCI(b, b + c, 1, settings.ZValue, p_lower, p_upper);
  Estimate odds;
  std::string ratio_text;
  if (c == 0) {
    // An infinite ratio: the lower limit alone is finite.
    const long double lower = p_lower / (1 - p_lower);
    g.Set(1, GetStr(kUndefKey));
    g.SetReal(2, lower, 4, 2);
    g.Set(3, "∞");
    ratio_text = UndefinedText() + BeforeLimits() + g[2] + LimitsSeparator() + g[3] + "]";
    report.Number("odds_ratio_lower", lower);
    report.Method(kMethodMatchedWilson);
  } else {
    const long double lower = b == 0 ? 0 : p_lower / (1 - p_lower);
    odds = Estimate::With(ratio, lower, p_upper / (1 - p_upper));
    SetEstimateSlots(g, 1, odds, 4, 2);
    if (b == 0) g.Set(2, RealToStr(0, 1, 1));
    ratio_text = Bracketed(g, 1, odds, "");
  }
  const OddsFraction fraction = FractionOfOddsRatio(odds, reading);
  SetEstimateSlots(g, 4, fraction.fraction, 4, 1);

  report.Write(GetStr(kStatisticalTestsKey) + "\n\n" + PadRight(GetStr(kMcnemarKey) + GetStr(kChiSquareKey), 35) +
               NumberColumn(RealToStr(chi, 10, 2), 14) + "\n" + PadRight(GetStr(kProbabilityKey), 35) +
               NumberColumn(PValueToStr(p, 10, 8), 14) + "\n\n" + GetStr(kPointEstimatesKey) +
               ConfidenceLabel(settings) + GetStr(kConfidenceLimitsKey) + "\n\n");
  // Without control-exposed pairs (C = 0) the ratio has no value, and so
  // no fraction: its line is left out rather than printed undefined.
  report.Write(PadRight(GetStr(kOddsRatioKey), 25) + NumberColumn(ratio_text, 24) + "\n");
  if (c != 0)
    report.Write(PadRight(GetStr(fraction.label_key), 25) + NumberColumn(Bracketed(g, 4, fraction.fraction, "%"), 24) +
                 "\n");
  report.Write("\n\n");
  report.Method(kMethodMcNemar);
  report.Number("mcnemar_chi_square", chi);
  report.Number("mcnemar_p", p);
  RecordEstimate(report, "odds_ratio", odds, &kMethodMatchedWilson);
  RecordEstimate(report, fraction.name, fraction.fraction, &kMethodFractionFromRatio);

  // The exact McNemar test: given the b + c discordant pairs, b is binomial
  // with probability one half under no association (McNemar, Psychometrika
  // 12 (1947) 153-157; Agresti, Categorical Data Analysis, 2nd ed. (2002),
  // 10.1.4).
  BinomialProbabilities exact;
  if (BinomialTerms(b + c, b, 0.05L, 0.5L, exact) == kComputed) {
    report.Write(PadRight(GetStr(kExactMcnemarBinomialPKey), 35) + NumberColumn(PValueToStr(exact.two, 10, 8), 14) +
                 "\n");
    report.Method(kMethodExactMcNemar);
    report.Number("exact_mcnemar_p", exact.two);
  } else {
    report.Write(PadRight(GetStr(kExactMcnemarBinomialPKey), 35) + PadLeft(UndefinedText(), 14) + "\n");
  }
  return ComputeOutcome::Reported;
}

ComputeOutcome Matched12Report(const AnalysisValues& values, Reading reading, ReportSink& report,
                               Interaction& ui, GraphText& g) {
  const Settings& settings = CurrentSettings();
  report.Write("\n\n" + GetStr(kMatchedSets1CaseKey) + "\n\n");
  Matched12Result sets;
  if (Matched12OR(Count(values, 1), Count(values, 2), Count(values, 3), Count(values, 4), settings.ZValue, sets) !=
      kComputed) {
    Refuse(GetStr(kInvalidDataKey) + "d + e <> 0", {10, 5, 70, 20}, report, ui);
    return ComputeOutcome::DataError;
  }
  const long double chi = sets.ZStat * sets.ZStat;
  long double p = 1;
  ChiSquareProb(chi, 1, p);
  // Without a test (T = 0) or with a ratio of 0 there are no test-based limits.
  const bool limits = sets.Upper != 0 || sets.Lower != 0;
  const Estimate odds = limits ? Estimate::With(sets.OR, sets.Lower, sets.Upper) : Estimate::Of(sets.OR);
  SetEstimateSlots(g, 1, odds, 4, 2);
  const OddsFraction fraction = FractionOfOddsRatio(odds, reading);
  SetEstimateSlots(g, 4, fraction.fraction, 4, 1);

  report.Write(GetStr(kStatisticalTestsKey) + "\n\n" + PadRight(GetStr(kMcnemarKey) + GetStr(kChiSquareKey), 24) +
               NumberColumn(RealToStr(chi, 10, 2), 10) + "\n" + PadRight(GetStr(kProbabilityKey), 24) +
               NumberColumn(PValueToStr(p, 10, 8), 10) + "\n\n");
  report.Write(GetStr(kPointEstimatesKey) + ConfidenceLabel(settings) + GetStr(kConfidenceLimitsKey) + "\n\n" +
               Stacked(GetStr(kOddsRatioKey), g, 1, odds, "") +
               Stacked(GetStr(fraction.label_key), g, 4, fraction.fraction, "%"));
  report.Method(kMethodMatchedSetsChiSquare);
  report.Number("chi_square", chi);
  report.Number("chi_square_p", p);
  RecordEstimate(report, "odds_ratio", odds, &kMethodMatchedSetsTestBased);
  RecordEstimate(report, fraction.name, fraction.fraction, &kMethodFractionFromRatio);
  return ComputeOutcome::Reported;
}
