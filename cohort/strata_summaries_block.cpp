/*
 * Appends a block of summaries to a stratified report: crude and Mantel-Haenszel odds ratios, the
 * risk difference with two kinds of limits, the change from adjusted to crude ratios, and Woolf's
 * homogeneity test. One pass over the rows feeds the list of strata, the risk difference's sums
 * and the pooled totals. The line helpers write rounded text and record the unrounded number under
 * a fixed name; a main value that was not computed is written as undefined and not recorded.
 */
#include "cohort/strata_summaries_block.h"

#include <string>

#include "numeric/mantel_haenszel_odds.h"
#include "numeric/mantel_haenszel_risk_difference.h"
#include "numeric/two_by_two.h"
#include "numeric/woolf_homogeneity.h"
#include "ui/conversions.h"
#include "ui/estimate_slots.h"
#include "ui/language_strings.h"
#include "ui/report_method.h"
#include "ui/report_sink.h"
#include "ui/settings.h"

namespace {

// Text keys of the block.
constexpr int kHeading = 2320;
constexpr int kCrudeOdds = 2321;
constexpr int kMantelHaenszelOdds = 2322;
constexpr int kMantelHaenszelDifference = 2323;
constexpr int kGreenlandRobinsLimits = 804;
constexpr int kSatoLimits = 2324;
constexpr int kRatioChange = 2325;
constexpr int kOddsChange = 2326;
constexpr int kWoolfHeading = 2327;
constexpr int kChiSquare = 200, kProbability = 623, kDegrees = 806;

// The methods of the block's lines; the odds ratios' texts are those the
// case-control reports name.
constexpr ReportMethod kMethodCrudeOddsLogit{"crude_odds_ratio", "woolf_logit", 1459};
constexpr ReportMethod kMethodMantelHaenszelOddsRbg{"mh_odds_ratio", "robins_breslow_greenland", 1464};
constexpr ReportMethod kMethodDifferenceGreenlandRobins{"mh_risk_difference", "greenland_robins", 2330};
constexpr ReportMethod kMethodDifferenceSato{"mh_risk_difference", "sato", 2331};
constexpr ReportMethod kMethodChangeInEstimate{"risk_ratio_change_percent", "crude_vs_adjusted", 2332};
constexpr ReportMethod kMethodWoolfHomogeneity{"woolf_chi_square", "woolf_haldane", 2333};

// The widths of label, value and limits. Lines that carry only limits leave the value column
// blank, so that all limits stand under each other.
constexpr int kLabelWidth = 35, kValueWidth = 7, kLimitsWidth = 14;

// The undefined text is padded to the same width as a pair of limits, which keeps the columns in
// line.
std::string Limits(const Estimate& e) {
  if (!e.limits) return PadLeft(UndefinedText(), kLimitsWidth);
  return NumberColumn(RealToStr(e.lower, 4, 2) + LimitsSeparator() + RealToStr(e.upper, 4, 2), kLimitsWidth);
}

// An uncomputed ratio ends the line early and records nothing. A computed ratio without limits
// still shows its value, with the undefined text in the limits column.
void RatioLine(int label, const Estimate& e, const char* name, const ReportMethod& method, ReportSink& report) {
  std::string line = PadRight(GetStr(label), kLabelWidth);
  if (!e.computed) {
    report.Write(line + PadLeft(UndefinedText(), kValueWidth) + "\n");
    return;
  }
  report.Write(line + NumberColumn(RealToStr(e.value, 4, 2), kValueWidth) + Limits(e) + "\n");
  RecordEstimate(report, name, e, &method);
}

// Turns a proportion into a figure per 100, so 0.125 becomes 12.5. The flags pass through
// unchanged, and callers must still test them before using the numbers.
Estimate Per100(const Estimate& e) { return {e.value * 100, e.lower * 100, e.upper * 100, e.computed, e.limits}; }

void DifferenceLines(const MantelHaenszelRiskDifference& mh, ReportSink& report) {
  const Settings& settings = CurrentSettings();
  // The value line and the test for a computed result use `gr` alone; `sato` supplies only its
  // limits. If `gr` was not computed, neither pair of limits is written.
  const Estimate gr = Per100(mh.GreenlandRobins(settings.ZValue)), sato = Per100(mh.Sato(settings.ZValue));
  std::string line = PadRight(GetStr(kMantelHaenszelDifference), kLabelWidth);
  if (!gr.computed) {
    report.Write(line + PadLeft(UndefinedText(), kValueWidth) + "\n");
    return;
  }
  // The digits stand under the ratios' and "/100" runs past them.
  report.Write(line + NumberColumn(RealToStr(gr.value, 4, 2), kValueWidth) + "/100\n");
  // Recorded per 100, as displayed, not as a proportion.
  report.Number("mh_risk_difference", gr.value);
  auto limits = [&](int label, const Estimate& e, const char* name, const ReportMethod& method) {
    report.Write(PadRight(GetStr(label), kLabelWidth) + PadLeft("", kValueWidth) + Limits(e) + "\n");
    // The line has already been written with the undefined text; only the method and the two
    // numbers are left out.
    if (!e.limits) return;
    report.Method(method);
    report.Number(std::string("mh_risk_difference_") + name + "_lower", e.lower);
    report.Number(std::string("mh_risk_difference_") + name + "_upper", e.upper);
  };
  limits(kGreenlandRobinsLimits, gr, "gr", kMethodDifferenceGreenlandRobins);
  limits(kSatoLimits, sato, "sato", kMethodDifferenceSato);
}

// 100 (crude - adjusted) / adjusted, signed.
void ChangeLine(int label, const Estimate& crude, const Estimate& adjusted, const char* name, ReportSink& report) {
  std::string line = PadRight(GetStr(label), kLabelWidth);
  // Written as !(x > 0) so that a NaN is turned away along with zero and negative values before
  // the division.
  if (!crude.computed || !adjusted.computed || !(adjusted.value > 0)) {
    report.Write(line + PadLeft(UndefinedText(), kValueWidth) + "\n");
    return;
  }
  // Positive when the crude ratio is the larger: crude 3 and adjusted 2.5 give 0.5 / 2.5 * 100 =
  // 20, shown as +20.00%.
  const long double change = (crude.value - adjusted.value) / adjusted.value * 100;
  // A change that rounds to 0 reads 0.00%, without a sign.
  std::string text = RealToStr(change, 1, 2);
  // Compares the rounded texts, not the numbers: 0.004 is above 0 but gets no plus sign.
  if (change > 0 && text != RealToStr(0, 1, 2)) text = "+" + text;
  report.Write(line + NumberColumn(text + "%", kValueWidth) + "\n");
  report.Method(kMethodChangeInEstimate);
  report.Number(name, change);
}

void WoolfLines(const std::vector<OddsStratum>& strata, ReportSink& report) {
  report.Write("\n" + GetStr(kWoolfHeading) + "\n");
  HomogeneityTest woolf;
  // Any status other than kComputed ends the section after one undefined line, without degrees of
  // freedom or a probability.
  if (WoolfOddsHomogeneity(strata, woolf) != kComputed) {
    report.Write(PadRight("  " + GetStr(kChiSquare), kLabelWidth) + PadLeft(UndefinedText(), 14) + "\n");
    return;
  }
  const std::string df = IntToStr(static_cast<std::int32_t>(woolf.df));
  report.Write(PadRight("  " + GetStr(kChiSquare) + " (" + df + " " + GetStr(kDegrees) + ")", kLabelWidth) +
               PadLeft(RealToStr(woolf.chi, 6, 6), 14) + "\n");
  report.Write(PadRight("  " + GetStr(kProbability), kLabelWidth) + NumberColumn(PValueToStr(woolf.p, 6, 6), 14) + "\n");
  report.Method(kMethodWoolfHomogeneity);
  report.Number("woolf_chi_square", woolf.chi);
  report.Number("woolf_df", woolf.df);
  report.Number("woolf_p", woolf.p);
}

}  // namespace

void WriteStrataSummariesBlock(const std::vector<std::vector<long double>>& rows, const Estimate& crude_rr,
                               const Estimate& mh_rr, ReportSink& report) {
  const Settings& settings = CurrentSettings();
  std::vector<OddsStratum> strata;
  MantelHaenszelRiskDifference difference;
  long double ta = 0, tb = 0, tc = 0, td = 0;
  for (const auto& row : rows) {
    // Columns are taken in the order a, b, c, d. at() throws std::out_of_range for a row with
    // fewer than four numbers.
    const OddsStratum s{row.at(0), row.at(1), row.at(2), row.at(3)};
    strata.push_back(s);
    difference.Add(s.a, s.b, s.c, s.d);
    // Summing the cells ignores the strata, which is what makes the odds ratio from these totals
    // the crude one.
    ta += s.a, tb += s.b, tc += s.c, td += s.d;
  }
  report.Write("\n" + GetStr(kHeading) + "\n\n");

  OddsRatioResult crude;
  const NumericStatus crude_status = OddsRatioCI(ta, tb, tc, td, settings.ZValue, crude);
  // One status becomes two flags: kComputed gives value and limits, kMainNotComputed gives
  // neither, and any other status gives the value without limits.
  const Estimate crude_or{crude.OR, crude.Lower, crude.Upper, crude_status != kMainNotComputed,
                          crude_status == kComputed};
  RatioLine(kCrudeOdds, crude_or, "crude_odds_ratio", kMethodCrudeOddsLogit, report);
  const Estimate mh_or = RobinsBreslowGreenland(SumOddsStrata(strata), settings.ZValue);
  RatioLine(kMantelHaenszelOdds, mh_or, "mh_odds_ratio", kMethodMantelHaenszelOddsRbg, report);

  DifferenceLines(difference, report);
  // The risk ratios come from the caller, while the odds ratios compared next are those worked out
  // above.
  ChangeLine(kRatioChange, crude_rr, mh_rr, "risk_ratio_change_percent", report);
  ChangeLine(kOddsChange, crude_or, mh_or, "odds_ratio_change_percent", report);
  WoolfLines(strata, report);
}
