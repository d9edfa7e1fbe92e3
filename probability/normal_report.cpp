/*
 * Checks the four entered values, computes the areas that x1 and x2 cut from a normal
 * distribution, and hands them on in three forms: report lines, recorded numbers and short texts
 * for the curve. The curve is drawn later from those texts alone, so the slots set here are its
 * whole input. Refused data return before any of the three is touched, which leaves earlier chart
 * texts in place.
 */
#include "probability/normal_report.h"

#include <string>

#include "numeric/normal_area.h"
#include "ui/conversions.h"
#include "ui/interaction.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kNormalDistributionKey = 158;     // "~N~ormal distribution"
constexpr int kValueX1Key = 454;                // "Value x~1~"
constexpr int kValueX2Key = 455;                // "Value x~2~"
constexpr int kAreasUnderNormalCurveKey = 456;  // "Areas under the normal curve:"

// Takes its argument by value because RemoveSpaces edits the string in place.
std::string NoSpaces(std::string text) {
  RemoveSpaces(text);
  return text;
}

}  // namespace

ComputeOutcome NormalReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph) {
  const long double mean = values.fields.at(0), sd = values.fields.at(1);
  const long double x1 = values.fields.at(2), x2 = values.fields.at(3);
  std::string problems;
  if (x2 < x1) problems += "\n" + StripTilde(GetStr(kValueX1Key)) + " <= " + StripTilde(GetStr(kValueX2Key));
  // Written as a negation so that a NaN is refused along with zero and negative values.
  if (!(sd > 0)) problems += "\n" + StripTilde(GetStr(kStandardDeviationKey)) + " >0";
  if (!problems.empty()) {
    ShowDataError(ui, problems);
    return ComputeOutcome::DataError;
  }

  report.Write("\n\n" + StripTilde(GetStr(kNormalDistributionKey)) + "\n\n");
  // These keys run parallel to values.fields: labels[i] names fields[i], so the two orders must
  // change together.
  const int labels[] = {452, 453, 454, 455};
  for (int i = 0; i < 4; ++i)
    report.Write(PadRight(StripTilde(GetStr(labels[i])), 30) + NumberColumn(RealToStr(values.fields[i], 6, 2), 10) + "\n");

  // The areas are whole: nothing far out in either tail is left uncounted.
  const NormalAreas areas = NormalAreasOf(sd, mean, x1, x2);
  const std::string x1Text = NoSpaces(RealToStr(x1, 0, 2)), x2Text = NoSpaces(RealToStr(x2, 0, 2));
  auto line = [&](const std::string& label, long double area, const char* name) {
    // The label holds the bounds: it widens for long ones rather than cut them.
    report.Write(NumberColumnLeft(label, 25) + "= " + NumberColumn(ProbToStr(area, 6, 5), 10) + "\n");
    report.Number(name, area);
  };
  report.Write(GetStr(kAreasUnderNormalCurveKey) + "\n\n");
  line(" ≤ " + x1Text, areas.below, "area_below");
  // With equal cuts the middle interval is empty, so neither its line nor area_between appears.
  // For x1 = x2 = 1.96, only "≤ 1.96" and "> 1.96" are written.
  if (x1 != x2) line(" > " + x1Text + " & ≤ " + x2Text, areas.middle, "area_between");
  line(" > " + x2Text, areas.above, "area_above");

  graph.Set(kNormalMean, NoSpaces(RealToStr(mean, 0, 2)));
  graph.Set(kNormalSd, NoSpaces(RealToStr(sd, 0, 2)));
  graph.Set(kNormalX1, x1Text);
  graph.Set(kNormalX2, x2Text);
  // The areas are fractions, so 0.025 is stored as "2.5%". The middle text is set even for equal
  // cuts, and the chart decides whether to show it.
  graph.Set(kNormalBelow, NoSpaces(RealToStr(areas.below * 100, 0, 1)) + "%");
  graph.Set(kNormalMiddle, NoSpaces(RealToStr(areas.middle * 100, 0, 1)) + "%");
  graph.Set(kNormalAbove, NoSpaces(RealToStr(areas.above * 100, 0, 1)) + "%");
  return ComputeOutcome::Reported;
}

std::vector<ChartSlot> NormalChartSlots() {
  // The recorded name of the middle area is "area_between", and its slot is likewise listed as
  // "between".
  return {{"mean", kNormalMean},   {"sd", kNormalSd},          {"x1", kNormalX1},      {"x2", kNormalX2},
          {"below", kNormalBelow}, {"between", kNormalMiddle}, {"above", kNormalAbove}};
}
