/*
 * Sizes a two-group comparison against a margin, from checked entries to printed lines and
 * recorded numbers. Entries arrive as percentages and are divided by 100 before the calculation,
 * but are printed and recorded as typed. Nothing is written to the report until both the range
 * checks and the size calculation have succeeded, so a DataError leaves it untouched.
 */
#include "samplesize/margin_size_report.h"

#include <cmath>
#include <string>
#include <vector>

#include "numeric/margin_size.h"
#include "samplesize/design_choices.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kRatioGroup2GroupKey = 633;  // "Ratio gro~u~p 2 : group 1"

}  // namespace

std::string MarginSizeTitle() { return GetStr(kMarginTitleKey); }

ComputeOutcome MarginSizeReport(const AnalysisValues& values, ReportSink& report, Interaction& ui) {
  const long double r = values.fields.at(0), percent1 = values.fields.at(1), percent2 = values.fields.at(2),
                    margin = values.fields.at(3);
  const bool equivalence = values.choices.at(2) == 1;
  const auto label = [](int key) { return StripTilde(GetStr(key)); };
  std::vector<std::string> problems;
  // Problems are gathered and not returned one by one, so a single message names all refused
  // entries. The ratio may equal 0.1 or 10, but the percentages and the margin must lie strictly
  // between 0 and 100.
  if (r < 0.1L || r > 10) problems.push_back(label(633) + " >0.1, <10.0");
  if (percent1 <= 0 || percent1 >= 100) problems.push_back(label(kMarginNewLabelKey) + " >0.0%, <100.0%");
  if (percent2 <= 0 || percent2 >= 100) problems.push_back(label(kMarginReferenceLabelKey) + " >0.0%, <100.0%");
  if (margin <= 0 || margin >= 100) problems.push_back(label(kMarginLabelKey) + " >0.0, <100.0");
  if (!problems.empty()) {
    ShowDataErrors(ui, problems);
    return ComputeOutcome::DataError;
  }

  const auto [alpha, z_table, confidence] = ChosenLevelOf(values);
  const auto [zb_table, power] = ChosenPowerOf(values);
  const MarginDesign design{equivalence ? MarginTest::Equivalence : MarginTest::NonInferiority, percent1 / 100,
                            percent2 / 100, margin / 100, r};
  long double n1 = 0;
  // The size takes half of alpha: a 95% level gives 0.05 / 2 = 0.025. The power is parsed from its
  // caption, where stold stops at the percent sign, so "80%" becomes 80 and then 0.80.
  if (MarginGroup1Size(design, alpha / 2, std::stold(power) / 100, n1) != kComputed) {
    ShowDataErrors(ui, {GetStr(kMarginNothingToShowKey)});
    return ComputeOutcome::DataError;
  }
  // Both groups are rounded up from the unrounded n1. With n1 = 100.2 and r = 1.5 they are 101 and
  // 151; multiplying the rounded 101 by 1.5 would give 152.
  const long double group1 = std::ceil(n1), group2 = std::ceil(r * n1);

  const std::string test = StripTilde(GetStr(equivalence ? kMarginEquivalenceKey : kMarginNonInferiorityKey));
  report.Write("\n\n" + MarginSizeTitle() + "\n" + test + "\n\n");
  report.Write(SizeLine(GetStr(kRatioGroup2GroupKey), TypedValue(r)));
  report.Write(SizeLine(GetStr(kMarginNewLabelKey), TypedValue(percent1)));
  report.Write(SizeLine(GetStr(kMarginReferenceLabelKey), TypedValue(percent2)));
  report.Write(SizeLine(GetStr(kMarginLabelKey), TypedValue(margin)));
  report.Write(SizeLine(GetStr(kPowerKey), power));
  report.Write(SizeLine(GetStr(kConfidenceLevelKey), confidence));
  report.Write(SizeLine(GetStr(kMarginGroup1Key), RealToStr(group1, 1, 0)));
  report.Write(SizeLine(GetStr(kMarginGroup2Key), RealToStr(group2, 1, 0)));
  report.Write(SizeLine("Total #", RealToStr(group1 + group2, 1, 0)));
  report.Number("ratio", r);
  report.Number("percent_group_1", percent1);
  report.Number("percent_group_2", percent2);
  report.Number("margin", margin);
  report.Number("power", std::stold(power));
  report.Number("confidence", 100 * (1 - alpha));
  report.Number("group_1", group1);
  report.Method(kMethodMarginChowShaoWang);
  report.Number("group_2", group2);
  report.Number("total", group1 + group2);
  return ComputeOutcome::Reported;
}
