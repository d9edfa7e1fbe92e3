/*
 * Computes and writes the report of one unmatched two-by-two table, and along the way fills the
 * graph texts and records the numbers behind them. Most values go into their graph slot first and
 * are read back from it for the printed line, so a slot has to be set before the text that uses it
 * is built. The asymptotic results come first: Fisher's test, Woolf's odds ratio, the fraction,
 * the exposures and the two chi-squares. The exact limits and the conditional estimate follow from
 * one ExactOddsRatio object, which is checked, built, solved and released in that order. The slot
 * lists at the end give the same slot numbers names for callers outside.
 */
#include "casecontrol/case_control_report.h"

#include "casecontrol/exact_limits.h"
#include "casecontrol/mid_p_block.h"
#include "numeric/exact_odds_ratio.h"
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
constexpr int kCaseControlStudyKey = 395;    // "Case-control study"
constexpr int kCasesVaccinatedKey = 531;     // "Cases vaccinated"
constexpr int kControlsVaccinatedKey = 532;  // "Controls vaccinated"
constexpr int kCasesExposedKey = 642;        // "Cases exposed"
constexpr int kControlsExposedKey = 643;     // "Controls exposed"

// Exposure among `exposed` of `total` per K into `slot`, or GetStr(kUndefKey) for
// an empty column; returns the report's value column.
std::string Exposure(int slot, long double exposed, long double total, long double k, const char* name,
                     ReportSink& report, GraphText& g) {
  // Guards the division below. An empty column puts the undefined text in its slot and records no
  // number under `name`.
  if (total <= 0) {
    g.Set(slot, GetStr(kUndefKey));
    return PadLeft(GetStr(kUndefKey), 15);
  }
  // With 30 exposed of 100 and K = 100 the slot holds 30.00 and the returned column reads
  // 30.00/100. The K printed is the text of slot 10, so the caller sets that slot first.
  g.SetReal(slot, exposed * k / total, 5, 2);
  // The recorded number is the unrounded rate; the two decimals apply to the slot's text alone.
  report.Number(name, exposed * k / total);
  return NumberColumn(g[slot] + "/" + g[10], 15);
}

}  // namespace

std::string VaccineEfficacy() {
  // The loop tests for an empty string before back(), which is undefined on one. A language text
  // made of spaces alone therefore ends as an empty string.
  std::string vaccine = GetStr(kVaccineEfficacyKey);
  while (!vaccine.empty() && vaccine.back() == ' ') vaccine.pop_back();
  return vaccine;
}

std::string VaccineTitle(int key) { return VaccineEfficacy() + " " + GetStr(key); }

std::string CaseControlTitle(Reading reading) {
  return reading == Reading::Vaccine ? VaccineTitle(395) : GetStr(kCaseControlStudyKey);
}

ComputeOutcome CaseControlReport(std::int32_t a32, std::int32_t b32, std::int32_t c32, std::int32_t d32,
                                 Reading reading, ReportSink& report, Interaction& ui, GraphText& g) {
  const Settings& settings = CurrentSettings();
  // As long double the column sums a + c and b + d, and the products in the odds ratio and
  // chi-squares, are not bound by the range of std::int32_t. Fisher's test and the exact stratum
  // take the integer cells.
  const long double a = a32, b = b32, c = c32, d = d32;
  report.Write("\n\n" + GetStr(kCaseControlStudyKey) + "\n\n");

  long double one = 0, two = 0;
  // FisherExact2x2 delivers both probabilities through `one` and `two`; the status that OnRuler
  // hands back decides whether they may be used. On any other status than kFisherComputed the
  // zeros they start with must not reach the report as probabilities.
  const bool fisher = OnRuler(ui, GetStr(kComputingKey), [&](const auto& progress) {
                        return FisherExact2x2(a32, b32, c32, d32, one, two, progress);
                      }) == kFisherComputed;
  if (fisher) {
    g.SetPValue(kSlotFisherTwoSided, two, 1, 6);
    g.SetPValue(kSlotFisherOneSided, one, 1, 6);
  } else {
    g.Set(kSlotFisherTwoSided, GetStr(kUndefKey));
    g.Set(kSlotFisherOneSided, GetStr(kUndefKey));
  }

  OddsRatioResult woolf;
  // The status has three outcomes here: no odds ratio at all, an odds ratio without limits, or
  // both. For the cells 30, 20, 70, 80 the ratio is 30 * 80 / (20 * 70) = 1.71.
  const NumericStatus or_status = OddsRatioCI(a, b, c, d, settings.ZValue, woolf);
  Estimate odds;
  if (or_status != kMainNotComputed) odds = Estimate::Of(woolf.OR);
  // Replaces the estimate of the line above when the limits exist too; with any other status the
  // limits stay unset and are not printed as zeros.
  if (or_status == kComputed) odds = Estimate::With(woolf.OR, woolf.Lower, woolf.Upper);

  // One K serves both columns, so that the exposure of the cases and of the controls can be
  // compared directly.
  const long double k = RateScale(a, a + c, b, b + d);
  // Has to come before the two Exposure calls, which read this slot's text.
  g.SetReal(10, k, 1, 0);
  report.Number("scale", k);
  SetEstimateSlots(g, kSlotOddsRatio, odds, 4, 2);
  const OddsFraction fraction = FractionOfOddsRatio(odds, reading);
  SetEstimateSlots(g, kSlotFraction, fraction.fraction, 4, 1);
  // The two estimate lines are put together here from slots 1 to 6 but written after the tests.
  // Whatever changes those slots in between would not show in this text.
  const std::string estimates = PadRight(GetStr(kOddsRatioKey) + ":", 25) + ValueColumn(g, 1, odds, "", 12) +
                                LimitsColumn(g, 1, odds, 15) + "\n" + PadRight(GetStr(fraction.label_key), 25) +
                                ValueColumn(g, 4, fraction.fraction, "%", 12) +
                                LimitsColumn(g, 4, fraction.fraction, 15) + "\n";

  const bool vaccine = reading == Reading::Vaccine;
  const std::string cases_line = Exposure(7, a, a + c, k, "exposure_cases", report, g);
  const std::string controls_line = Exposure(8, b, b + d, k, "exposure_controls", report, g);
  report.Write(PadRight(GetStr(kProportionExposedKey), 25) + "\n\n");
  report.Write(PadRight(vaccine ? GetStr(kCasesVaccinatedKey) : StripTilde(GetStr(kCasesExposedKey)), 28) + cases_line +
               "\n");
  report.Write(PadRight(vaccine ? GetStr(kControlsVaccinatedKey) : GetStr(kControlsExposedKey), 28) + controls_line +
               "\n\n");

  report.Write(GetStr(kStatisticalTestsKey) + "\n\n");
  // Both probabilities are printed from their slots, so an uncomputed test shows the undefined
  // text without a branch here.
  report.Write(PadRight(GetStr(kOneSidedTestKey) + "(Fisher):", 35) + g[kSlotFisherOneSided] + "\n");
  report.Write(PadRight(GetStr(kTwoSidedTestKey) + "(Fisher):", 35) + g[9] + "\n");
  // Method and numbers are recorded only for a computed test; otherwise `one` and `two` would go
  // out as probabilities of 0.
  if (fisher) {
    report.Method(kMethodFisherExact);
    report.Number("fisher_one_sided", one);
    report.Number("fisher_two_sided", two);
  }
  long double chi = 0, yates = 0;
  const NumericStatus chi_status = ChiSquareUncorrected(a, b, c, d, chi);
  // The status goes along with the value, because `chi` is still 0 when nothing could be computed.
  // For the cells 30, 20, 70, 80 Pearson's chi-square is 2.67, and 2.16 with Yates's correction.
  ChiSquareLine(chi_status, chi, 527, kSlotChiSquare, "chi_square", "chi_square_p", report, g);
  if (chi_status == kComputed) report.Method(kMethodPearsonChiSquare);
  const NumericStatus yates_status = ChiSquareYates(a, b, c, d, yates);
  ChiSquareLine(yates_status, yates, 528, 15, "yates_chi_square", "yates_p", report, g);
  if (yates_status == kComputed) report.Method(kMethodYatesChiSquare);
  report.Write("\n" + GetStr(kPointEstimatesKey) + ConfidenceLabel(settings) + GetStr(kConfidenceLimitsKey) + "\n\n");
  report.Write(estimates);
  RecordEstimate(report, "odds_ratio", odds, &kMethodOddsRatioLogit);
  RecordEstimate(report, fraction.name, fraction.fraction, &kMethodFractionFromRatio);

  // Exact limits of the one table; the odds ratio, when there is one,
  // places the first trial point.
  const TExactStratum stratum[] = {ExactStratumFromCells(a32, b32, c32, d32)};
  ExactOddsRatio exact;
  SetUpExactForReport(exact);
  // Beyond Fisher's conditional test: the cases and the controls as two
  // binomial samples (Barnard 1947, Boschloo 1970), after every other line.
  const auto unconditional = [&] { UnconditionalLines(a32, a32 + c32, b32, b32 + d32, report); };
  // A table that fails the check still gets a full report: the reason, the conditional estimate
  // marked as not computed by the error -1, and the tests that do not use `exact`. This path
  // returns before ExactBuild and so has nothing to solve.
  if (const int check = exact.ExactCheck(stratum); check != kExactChecked) {
    report.Write(ExactNotComputedLine(check));
    WriteConditionalEstimate(-1, 0, report);
    WriteMidPTest(a32, b32, c32, d32, report);
    unconditional();
    return ComputeOutcome::Reported;
  }
  // The counter is shared with the callback below: the build is step 1, and each call from
  // SolveExactLimits moves the display on by one.
  int step = 0;
  ui.ShowProgress(++step, 6);
  exact.ExactBuild(stratum);
  // Without an odds ratio the search starts from 1. The level is the complement of the risk, so an
  // AlphaRisk of 0.05 asks for 0.95 limits.
  const ExactLimitsResult limits = SolveExactLimits(exact, odds.computed ? odds.value : 1,
                                                    1 - settings.AlphaRisk, [&] { ui.ShowProgress(++step, 6); });
  // Ends the display at 6 of 6 however many times the callback ran.
  ui.ShowProgress(6, 6);
  long double cmle = 0;
  // Works on the distribution built above, so it has to run before Release. Its error code is
  // passed on with the value, which keeps a failed estimate apart from a real 0.
  const int cmle_err = exact.ExactCMLE(1, cmle);
  exact.Release();
  WriteExactLimits(limits, report);
  WriteConditionalEstimate(cmle_err, cmle, report);
  WriteMidPTest(a32, b32, c32, d32, report);
  unconditional();
  return ComputeOutcome::Reported;
}

namespace {

// An estimate's slot and its limits' (the two after it), named.
std::vector<ChartSlot> EstimateSlots(const std::string& name, int slot) {
  // Relies on the enum keeping an estimate's value, lower and upper limit in consecutive slots;
  // for the fraction these are 4, 5 and 6.
  return {{name, slot}, {name + "_lower", slot + 1}, {name + "_upper", slot + 2}};
}

}  // namespace

std::vector<ChartSlot> OddsAndFractionChartSlots() {
  std::vector<ChartSlot> slots = EstimateSlots("odds_ratio", kSlotOddsRatio);
  for (const ChartSlot& s : EstimateSlots("fraction", kSlotFraction)) slots.push_back(s);
  return slots;
}

std::vector<ChartSlot> CaseControlChartSlots() {
  std::vector<ChartSlot> slots = OddsAndFractionChartSlots();
  // Appended after the shared six, so a matched analysis and this table begin their lists alike.
  slots.insert(slots.end(), {{"exposure_cases", kSlotExposureCases},
                             {"exposure_controls", kSlotExposureControls},
                             {"fisher_two_sided", kSlotFisherTwoSided},
                             {"scale", kSlotScale},
                             {"chi_square", kSlotChiSquare},
                             {"chi_square_p", kSlotChiSquareP},
                             {"yates_chi_square", kSlotYatesChiSquare},
                             {"yates_p", kSlotYatesP},
                             {"fisher_one_sided", kSlotFisherOneSided}});
  return slots;
}
