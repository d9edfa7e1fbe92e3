/*
 * Writes three independent tests of the same strata under one heading. The corrected chi-square
 * and the homogeneity test are computed here from the strata, whereas the exact test arrives
 * already solved, or empty when there is none. Each part prints its label with an undefined value
 * when it has no result, and then records neither method nor numbers, so a failure in one part
 * does not stop the others.
 */
#include "casecontrol/odds_strata_tests_block.h"

#include <cmath>
#include <string>

#include "numeric/distributions.h"
#include "numeric/woolf_homogeneity.h"
#include "ui/conversions.h"
#include "ui/estimate_slots.h"
#include "ui/language_strings.h"
#include "ui/report_method.h"
#include "ui/report_sink.h"

namespace {

// Text keys of the block.
constexpr int kHeading = 2340;
constexpr int kCorrected = 2341;
constexpr int kExactOneSided = 2342;
constexpr int kExactTwoSided = 2343;
constexpr int kWoolfHeading = 2327;
constexpr int kChiSquare = 200, kProbability = 623, kDegrees = 806;

constexpr ReportMethod kMethodCorrectedMantelHaenszel{"mh_chi_square_corrected", "mantel_haenszel_corrected", 2344};
constexpr ReportMethod kMethodExactConditional{"exact_test_two_sided", "exact_conditional_mantel", 2345};
constexpr ReportMethod kMethodWoolfHomogeneity{"woolf_chi_square", "woolf_haldane", 2333};

// Labels and values are padded to these widths in all three parts. The two-space indent of the
// homogeneity lines counts as part of the label, so their values stay in the same column.
constexpr int kLabelWidth = 35, kValueWidth = 14;

std::string Value(long double x) { return NumberColumn(RealToStr(x, 6, 6), kValueWidth); }
std::string Prob(long double p) { return NumberColumn(PValueToStr(p, 6, 6), kValueWidth); }

void Line(const std::string& label, const std::string& value, ReportSink& report) {
  report.Write(PadRight(label, kLabelWidth) + value + "\n");
}

void CorrectedLines(const std::vector<OddsStratum>& strata, ReportSink& report) {
  const MantelHaenszelOddsSums sums = SumOddsStrata(strata);
  const long double delta = std::fabs(sums.O - sums.E);
  long double p = 0;
  // V is the divisor below, so a variance of zero, or NaN, which the negated test also catches,
  // ends here with the undefined line and no probability line.
  if (!(sums.V > 0)) {
    Line(GetStr(kCorrected), PadLeft(UndefinedText(), kValueWidth), report);
    return;
  }
  // The half is taken off only where the gap stays non-negative. With O = 12, E = 9.5 and V = 4,
  // delta is 2.5, the gap 2 and chi 4 / 4 = 1. A delta of 0.3 is kept as it is, since subtracting
  // would give -0.2, whose square is still a positive chi.
  const long double gap = delta >= 0.5L ? delta - 0.5L : delta;
  const long double chi = gap * gap / sums.V;
  if (ChiSquareProb(chi, 1, p) != kComputed) {
    Line(GetStr(kCorrected), PadLeft(UndefinedText(), kValueWidth), report);
    return;
  }
  Line(GetStr(kCorrected), Value(chi), report);
  Line(GetStr(kProbability), Prob(p), report);
  report.Method(kMethodCorrectedMantelHaenszel);
  report.Number("mh_chi_square_corrected", chi);
  report.Number("mh_chi_square_corrected_p", p);
}

void ExactLines(const std::optional<ExactConditionalTest>& exact, ReportSink& report) {
  if (!exact) {
    Line(GetStr(kExactOneSided), PadLeft(UndefinedText(), kValueWidth), report);
    Line(GetStr(kExactTwoSided), PadLeft(UndefinedText(), kValueWidth), report);
    return;
  }
  Line(GetStr(kExactOneSided), Prob(exact->one_sided()), report);
  Line(GetStr(kExactTwoSided), Prob(exact->two_sided), report);
  report.Method(kMethodExactConditional);
  report.Number("exact_test_one_sided", exact->one_sided());
  report.Number("exact_test_two_sided", exact->two_sided);
}

void WoolfLines(const std::vector<OddsStratum>& strata, ReportSink& report) {
  report.Write("\n" + GetStr(kWoolfHeading) + "\n");
  HomogeneityTest woolf;
  // A failed test writes one line without degrees of freedom or probability, as woolf holds no
  // result to print.
  if (WoolfOddsHomogeneity(strata, woolf) != kComputed) {
    Line("  " + GetStr(kChiSquare), PadLeft(UndefinedText(), kValueWidth), report);
    return;
  }
  // The cast serves only the label, which shows the degrees of freedom as a whole number; the
  // recorded woolf_df is passed on without it.
  Line("  " + GetStr(kChiSquare) + " (" + IntToStr(static_cast<std::int32_t>(woolf.df)) + " " + GetStr(kDegrees) + ")",
       Value(woolf.chi), report);
  Line("  " + GetStr(kProbability), Prob(woolf.p), report);
  report.Method(kMethodWoolfHomogeneity);
  report.Number("woolf_chi_square", woolf.chi);
  report.Number("woolf_df", woolf.df);
  report.Number("woolf_p", woolf.p);
}

}  // namespace

void WriteOddsStrataTestsBlock(const std::vector<OddsStratum>& strata, const std::optional<ExactConditionalTest>& exact,
                               ReportSink& report) {
  report.Write("\n" + GetStr(kHeading) + "\n\n");
  CorrectedLines(strata, report);
  ExactLines(exact, report);
  WoolfLines(strata, report);
}
