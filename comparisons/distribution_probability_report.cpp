/*
 * Computes and reports the probability of a chi-square or Student t value. Both reports begin with
 * WriteHeading, which checks the degrees of freedom, prints the two entered values and stores them
 * for the chart. Only when it accepts them do the reports work out the probability, print and
 * record it, and store the upper tail in the last chart slot.
 */
#include "comparisons/distribution_probability_report.h"

#include <cstdint>
#include <string>

#include "numeric/distributions.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kTwoSidedPPKey = 957;   // "Two-sided p, P(|T| >= t)"
constexpr int kUpperTailPPKey = 958;  // "Upper tail p, P(T >= t)"

std::string Line(const std::string& label, const std::string& value) { return PadRight(label, 25) + NumberColumn(value, 10) + "\n"; }

// The heading lines of both reports; false (and the error box) when the
// degrees of freedom are below 1.
bool WriteHeading(const AnalysisValues& values, int title, int value_label, ReportSink& report, Interaction& ui,
                  GraphText& graph) {
  // Cleared before the check, so refused input does not leave the previous chart's texts behind.
  graph.Clear();
  // at() throws if either value is absent, which is why the reports can index the fields unchecked
  // after this call.
  const long double value = values.fields.at(0), df = values.fields.at(1);
  if (df < 1) {
    ShowDataError(ui, "\n" + StripTilde(GetStr(kDegreesFreedomKey)) + " >=1 & <256");
    return false;
  }
  report.Write("\n\n" + GetStr(title) + "\n\n" + Line(StripTilde(GetStr(value_label)), RealToStr(value, 8, 2)) +
               Line(StripTilde(GetStr(kDegreesFreedomKey)), RealToStr(df, 1, 0)));
  graph.SetReal(kDistributionValueSlot, value, 1, 2);
  graph.SetReal(kDistributionDfSlot, df, 1, 0);
  return true;
}

}  // namespace

ComputeOutcome ChiSquareProbabilityReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                          GraphText& graph) {
  if (!WriteHeading(values, 199, 191, report, ui, graph)) return ComputeOutcome::DataError;
  long double p = 0;
  ChiSquareProb(values.fields[0], static_cast<long>(values.fields[1]), p);
  report.Write(Line(GetStr(kProbabilityKey), PValueToStr(p, 8, 6)));
  report.Number("p", p);
  graph.SetPValue(kDistributionTailSlot, p, 1, 6);
  return ComputeOutcome::Reported;
}

ComputeOutcome StudentTProbabilityReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                         GraphText& graph) {
  if (!WriteHeading(values, 502, 501, report, ui, graph)) return ComputeOutcome::DataError;
  const long double t = values.fields[0];
  const long double two_sided = StudentTProb(t, static_cast<long>(values.fields[1]));
  // StudentTProb gives both tails together, so the upper one is half of it for t >= 0 and the rest
  // of the distribution for a negative t. With 10 degrees of freedom, t = 2.228 has a two-sided p
  // of about 0.05 and an upper tail of 0.025; t = -2.228 has 0.975.
  const long double upper = t >= 0 ? two_sided / 2 : 1 - two_sided / 2;
  report.Write(Line(GetStr(kTwoSidedPPKey), PValueToStr(two_sided, 8, 6)) +
               Line(GetStr(kUpperTailPPKey), PValueToStr(upper, 8, 6)));
  report.Number("p_two_sided", two_sided);
  report.Number("p_upper", upper);
  // The chart shades only the area to the right of t, so it gets the upper tail and not the
  // two-sided p.
  graph.SetPValue(kDistributionTailSlot, upper, 1, 6);
  return ComputeOutcome::Reported;
}

std::vector<ChartSlot> DistributionProbabilityChartSlots() {
  return {{"value", kDistributionValueSlot}, {"df", kDistributionDfSlot}, {"upper_tail", kDistributionTailSlot}};
}
