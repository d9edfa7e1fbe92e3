/*
 * Sizes two groups for a cohort study, a case-control study or a comparison of two percentages,
 * through one common path. A table of texts per design supplies the labels, range messages and
 * names of the recorded numbers, so that the checks and the output loop can be shared. The three
 * entries are reduced to a pair of proportions and a ratio, and a single formula sizes them.
 * Refused entries end the report before anything is written.
 */
#include "samplesize/sample_size_report.h"

#include <cmath>
#include <string>
#include <vector>

#include "numeric/two_group_size.h"
#include "samplesize/design_choices.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kPercentageGroupKey = 230;            // "Percentage in group "
constexpr int kGroupKey = 634;                      // "Group "
constexpr int kTwoPercentagesKey = 635;             // "~T~wo percentages"
constexpr int kRelativeRiskPercentAmongKey = 1000;  // "Relative risk × % among the unexposed <100%"
constexpr int kPercentage2Percentage1Key = 1001;    // "Percentage 2 : percentage 1 >0.05, <>1.0, <50.0"

// The arrays follow the order of the entry lines and of the groups, both counted from 1 by the
// callers and so read at index - 1.
struct DesignTexts {
  int title;
  int labels[3];
  int outputs[2];
  const char* effect_range;  // after the effect's label, when it is refused
  const char* ratio_range;
  const char* names[3];  // recorded numbers of the three inputs
};

// The tables are static, so the returned reference stays valid after the call.
const DesignTexts& Texts(SizeDesign design) {
  static const DesignTexts kCohort{402, {406, 407, 408}, {409, 410}, " >0.05, <>1.0, <50.0", " >0.1, <10.0 ",
                                   {"ratio", "relative_risk", "percent_unexposed"}};
  static const DesignTexts kCaseControl{403, {413, 414, 415}, {411, 412}, " >0.05, <> 1, <50.0", " >0.1, <10.0",
                                        {"ratio", "odds_ratio", "percent_controls"}};
  // The zero keys are placeholders that are not looked up: the title and the group labels of this
  // design are composed from other texts before these members would be read.
  static const DesignTexts kPercentages{0, {633, 1008, 1009}, {0, 0}, "", " >0.1, <10.0 ",
                                        {"ratio", "percent_group_1", "percent_group_2"}};
  switch (design) {
    case SizeDesign::Cohort: return kCohort;
    case SizeDesign::CaseControl: return kCaseControl;
    default: return kPercentages;
  }
}

std::string GroupLabel(SizeDesign design, int group) {
  if (design == SizeDesign::Percentages) return GetStr(kGroupKey) + std::to_string(group);
  return GetStr(Texts(design).outputs[group - 1]);
}

}  // namespace

std::string SampleSizeTitle(SizeDesign design) {
  if (design == SizeDesign::Percentages) return StripTilde(GetStr(kSampleSizeKey) + ", " + GetStr(kTwoPercentagesKey));
  return GetStr(Texts(design).title);
}

std::string SampleSizeLabel(SizeDesign design, int line) { return GetStr(Texts(design).labels[line - 1]); }

ComputeOutcome SampleSizeReport(SizeDesign design, const AnalysisValues& values, ReportSink& report,
                                Interaction& ui) {
  const DesignTexts& texts = Texts(design);
  const long double f1 = values.fields.at(0), f2 = values.fields.at(1), f3 = values.fields.at(2);
  const long double r = f1;
  const bool percentages = design == SizeDesign::Percentages;
  // p0 is the proportion of group 2 (the unexposed, the controls) in the
  // ratio designs, of group 1 with two percentages; E the effect.
  const long double p0 = (percentages ? f2 : f3) / 100;
  // Guards the division below. When the first percentage is 0 there is no ratio to judge, so the
  // effect check is skipped and the entry is refused by the percentage check instead.
  const bool has_effect = !percentages || f2 != 0;
  // With two percentages the effect is their ratio, second to first: 20 and 40 give 2. Equal
  // percentages give 1 and are refused as no difference.
  const long double effect = percentages ? (has_effect ? f3 / f2 : 0) : f2;

  std::vector<std::string> problems;
  const auto label = [&](int line) { return StripTilde(SampleSizeLabel(design, line)); };
  if (has_effect && (effect == 1 || effect < 0.05L || effect > 50))
    problems.push_back(percentages ? GetStr(kPercentage2Percentage1Key) : label(2) + texts.effect_range);
  if (r < 0.1L || r > 10) problems.push_back(label(1) + texts.ratio_range);
  const bool p0_valid = p0 > 0 && p0 < 1;
  if (!p0_valid || (percentages && (f3 <= 0 || f3 >= 100)))
    problems.push_back(percentages ? StripTilde(GetStr(kPercentageGroupKey)) + "1 & 2 >0.0%, <100.0%"
                                   : label(3) + " >0.0%, <100.0%");
  // A relative risk that takes the risk of the exposed to 100% or past it
  // leaves no design to size.
  if (design == SizeDesign::Cohort && problems.empty() && effect * p0 >= 1)
    problems.push_back(GetStr(kRelativeRiskPercentAmongKey));
  if (!problems.empty()) {
    ShowDataErrors(ui, problems);
    return ComputeOutcome::DataError;
  }

  const auto [alpha, za, confidence] = ChosenLevelOf(values);
  const auto [zb, power] = ChosenPowerOf(values);

  TwoGroups groups;
  switch (design) {
    case SizeDesign::Cohort:
      groups = {effect * p0, p0, r};
      break;
    case SizeDesign::CaseControl:
      // Turns the odds ratio into the proportion exposed among the cases. With p0 = 0.25 and an
      // odds ratio of 3 this is 0.75 / 1.5 = 0.5; the odds rise from 1/3 to 1.
      groups = {effect * p0 / (1 + p0 * (effect - 1)), p0, r};
      break;
    case SizeDesign::Percentages:
      // Here p0 belongs to group 1 and goes first, while in the two ratio designs it is the second
      // proportion. Swapping them would attach the ratio r to the wrong group.
      groups = {p0, f3 / 100, r};
      break;
  }
  // The deviates come straight from the choice tables, and the sizes are printed and recorded as
  // returned, without further rounding up here.
  const GroupSizes sizes = FleissCorrectedSizes(groups, za, zb);

  report.Write("\n\n" + SampleSizeTitle(design) + "\n\n\n");
  const long double inputs[3] = {f1, f2, f3};
  for (int line = 1; line <= 3; ++line) {
    const std::string unit = percentages && line > 1 ? "%" : "";
    report.Write(SizeLine(SampleSizeLabel(design, line), TypedValue(inputs[line - 1]) + unit));
    report.Number(texts.names[line - 1], inputs[line - 1]);
  }
  report.Write(SizeLine(GetStr(kPowerKey), power));
  report.Write(SizeLine(GetStr(kConfidenceLevelKey), confidence));
  report.Write(SizeLine(GroupLabel(design, 1), RealToStr(sizes.group1, 1, 0)));
  report.Write(SizeLine(GroupLabel(design, 2), RealToStr(sizes.group2, 1, 0)));
  report.Write(SizeLine("Total #", RealToStr(sizes.total, 1, 0)));
  // The caption doubles as the number: stold reads "80%" as 80 and stops at the sign. The
  // confidence is worked back from alpha, 0.05 giving 95.
  report.Number("power", std::stold(power));
  report.Number("confidence", 100 * (1 - alpha));
  report.Number("group_1", sizes.group1);
  report.Method(kMethodSampleSizeFleiss);
  report.Number("group_2", sizes.group2);
  report.Number("total", sizes.total);
  return ComputeOutcome::Reported;
}
