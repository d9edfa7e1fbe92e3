/*
 * Prints three results from the same stratum rows: the rate difference, the chi-square with its
 * probability, and the exact test. Each helper loads the rows afresh and shares no state with the
 * others, so one that cannot be computed writes the undefined text and the next still runs.
 * Methods and numbers reach the sink only on the computed path.
 */
#include "cohort/rate_strata_tests_block.h"

#include <string>

#include "numeric/distributions.h"
#include "numeric/exact_rate_test.h"
#include "numeric/mantel_haenszel_rate.h"
#include "numeric/mantel_haenszel_rate_difference.h"
#include "ui/conversions.h"
#include "ui/estimate_slots.h"
#include "ui/language_strings.h"
#include "ui/report_method.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/settings.h"

namespace {

// Text keys of the block; the exact test's lines are the stratified odds
// ratio's.
constexpr int kHeading = 2350;
constexpr int kRateDifference = 2351;
constexpr int kExactOneSided = 2342;
constexpr int kExactTwoSided = 2343;
constexpr int kMantelHaenszel = 526, kChiSquare = 200, kProbability = 623;

// The first text of each of these entries matches the name of a number recorded below, so the two
// must change together.
constexpr ReportMethod kMethodRateDifferenceGreenlandRobins{"mh_rate_difference", "greenland_robins", 2352};
constexpr ReportMethod kMethodRateChiSquareStrata{"mh_chi_square", "exposed_cases_given_stratum_cases", 2353};
constexpr ReportMethod kMethodExactRateTest{"exact_test_two_sided", "exact_conditional_binomial", 2354};

// 57 characters with the limits: the width of the window's output pane.
constexpr int kLabelWidth = 30, kValueWidth = 12, kLimitsWidth = 15, kTestWidth = 17;

void Line(const std::string& label, const std::string& value, ReportSink& report) {
  report.Write(PadRight(label, kLabelWidth) + value + "\n");
}

// Also formats the chi-square itself, so that the statistic and the p-values share six decimals
// and one 17-character column.
std::string Probability(long double p) { return NumberColumn(PValueToStr(p, 6, 6), kTestWidth); }

void DifferenceLine(const std::vector<std::vector<long double>>& rows, ReportSink& report) {
  MantelHaenszelRateDifference mh;
  // Each row must hold at least four values in the order a, pt1, c, pt0; at() throws on a shorter
  // row instead of reading past its end.
  for (const auto& row : rows) mh.Add(row.at(0), row.at(1), row.at(2), row.at(3));
  const Estimate e = mh.Limits(CurrentSettings().ZValue);
  if (!e.computed) {
    Line(GetStr(kRateDifference), PadLeft(UndefinedText(), kValueWidth), report);
    return;
  }
  // All three figures take the same factor before printing and recording: a difference of 0.0044
  // per unit is shown as 0.44/100 and recorded as 0.44.
  const Estimate per100{e.value * 100, e.lower * 100, e.upper * 100, true, true};
  Line(GetStr(kRateDifference),
       NumberColumn(RealToStr(per100.value, 4, 2) + "/100", kValueWidth) +
           NumberColumn(RealToStr(per100.lower, 4, 2) + LimitsSeparator() + RealToStr(per100.upper, 4, 2), kLimitsWidth),
       report);
  RecordEstimate(report, "mh_rate_difference", per100, &kMethodRateDifferenceGreenlandRobins);
}

void ChiSquareLines(const std::vector<std::vector<long double>>& rows, ReportSink& report) {
  MantelHaenszelRate mh;
  for (const auto& row : rows) mh.Add(row.at(0), row.at(1), row.at(2), row.at(3));
  const std::string label = GetStr(kMantelHaenszel) + " " + GetStr(kChiSquare);
  long double chi = 0, p = 0;
  // The order matters: ChiSquare fills chi, and only if it succeeds does the right side of || read
  // it to fill p. One degree of freedom holds for any number of strata, because they are pooled
  // into a single statistic.
  if (!mh.ChiSquare(chi) || ChiSquareProb(chi, 1, p) != kComputed) {
    Line(label, PadLeft(UndefinedText(), kTestWidth), report);
    return;
  }
  Line(label, Probability(chi), report);
  Line(GetStr(kProbability), Probability(p), report);
  report.Method(kMethodRateChiSquareStrata);
  report.Number("mh_chi_square", chi);
  report.Number("mh_chi_square_p", p);
}

void ExactLines(const std::vector<std::vector<long double>>& rows, ReportSink& report) {
  std::vector<RateStratum> strata;
  for (const auto& row : rows) strata.push_back({row.at(0), row.at(1), row.at(2), row.at(3)});
  ExactConditionalTest test;
  // A failure still writes both lines, each with the undefined text, so the block keeps its
  // layout, but neither p-value is recorded.
  if (ExactRateTest(strata, test) != kComputed) {
    Line(GetStr(kExactOneSided), PadLeft(UndefinedText(), kTestWidth), report);
    Line(GetStr(kExactTwoSided), PadLeft(UndefinedText(), kTestWidth), report);
    return;
  }
  Line(GetStr(kExactOneSided), Probability(test.one_sided()), report);
  Line(GetStr(kExactTwoSided), Probability(test.two_sided), report);
  report.Method(kMethodExactRateTest);
  report.Number("exact_test_one_sided", test.one_sided());
  report.Number("exact_test_two_sided", test.two_sided);
}

}  // namespace

void WriteRateStrataTestsBlock(const std::vector<std::vector<long double>>& rows, ReportSink& report) {
  report.Write("\n" + GetStr(kHeading) + "\n\n");
  DifferenceLine(rows, report);
  ChiSquareLines(rows, report);
  ExactLines(rows, report);
}
