/*
 * Finds the power that a study of given size has, for a cohort or a case-control design. The
 * entries are checked, the effect and the percentage in group 2 are turned into two proportions,
 * and the deviate found from them is converted to percent. The same calculation then runs for the
 * typed ratio and for the whole ratios 1 to 5. A power that cannot be computed does not fail the
 * report: its line shows the undefined text and no number is recorded.
 */
#include "samplesize/power_report.h"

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
constexpr int kGroupRatioKey = 460;                 // "Group ratio "
constexpr int kRelativeRiskPercentAmongKey = 1000;  // "Relative risk × % among the unexposed <100%"

// The power of n subjects in group 1 at ratio r, into `percent`; false
// when the study is too small for the continuity correction. The
// case-control power is the exact inverse of the case-control sample size
// (the same design and Fleiss' corrected formula), so the size found for a
// power has that power.
bool Power(PowerDesign design, long double n, long double r, long double effect, long double p0, long double za,
           long double& percent) {
  long double zb = 0;
  if (design == PowerDesign::CaseControl) {
    // The proportion exposed among the cases follows from the odds ratio. With p0 = 0.2 and an
    // odds ratio of 2 it is 0.4 / 1.2 = 0.333, whose odds of 0.5 are twice the 0.25 of the
    // controls. The denominator stays positive for p0 between 0 and 1 and a positive effect.
    const TwoGroups groups{p0 * effect / ((effect - 1) * p0 + 1), p0, r};
    if (FleissCorrectedPowerDeviate(groups, n, za, zb) != kComputed) return false;
    percent = PowerPercent(zb);
    return true;
  }
  // For a cohort the effect is a relative risk and multiplies p0 directly, so the caller must have
  // made sure that the product is below 1.
  if (FleissPowerDeviate({effect * p0, p0, r}, n, za, zb) != kComputed) return false;
  percent = PowerPercent(zb);
  return true;
}

}  // namespace

std::string PowerTitle(PowerDesign design) {
  return StripTilde(GetStr(kPowerKey)) + ", " + GetStr(design == PowerDesign::Cohort ? 459 : 395);
}

// Lines count from 1 and index the tables at line - 1. There is no range check here, so the caller
// must pass 1 to 4.
int PowerLabelKey(PowerDesign design, int line) {
  static const int kCohort[4] = {409, 406, 407, 408};
  static const int kCaseControl[4] = {411, 413, 414, 415};
  return (design == PowerDesign::Cohort ? kCohort : kCaseControl)[line - 1];
}

ComputeOutcome PowerReport(PowerDesign design, const AnalysisValues& values, ReportSink& report,
                           Interaction& ui) {
  const bool cohort = design == PowerDesign::Cohort;
  const long double n = values.fields.at(0), r = values.fields.at(1), effect = values.fields.at(2),
                    percent = values.fields.at(3);
  const long double p0 = percent / 100;
  const auto label = [&](int line) { return StripTilde(GetStr(PowerLabelKey(design, line))); };

  // Every input is checked before anything is computed from it.
  std::vector<std::string> problems;
  if (!cohort && n < 3) problems.push_back(label(1) + " >1");
  if (effect == 1 || effect < 0.05L || effect > 50) problems.push_back(label(3) + " >0.05, <>1.0, <50.0");
  if (r < 0.1L || r > 10) problems.push_back(label(2) + (cohort ? " >0.1, <10.0" : " >0.1, <10.0 "));
  if (p0 <= 0 || p0 >= 1) problems.push_back(label(4) + " >0.0%, <100.0%");
  // The product is tested only when the single entries are valid. A relative risk of 6 with 20%
  // among the unexposed would give a risk of 1.2, which is no proportion.
  if (cohort && problems.empty() && effect * p0 >= 1) problems.push_back(GetStr(kRelativeRiskPercentAmongKey));
  if (!problems.empty()) {
    ShowDataErrors(ui, problems);
    return ComputeOutcome::DataError;
  }

  // Only the level is read from the choices, because the power is the result here.
  const auto [alpha, za, confidence] = ChosenLevelOf(values);
  const auto power_text = [](bool computed, long double power) {
    return computed ? RealToStr(power, 4, 1) + "%" : GetStr(kUndefKey);
  };

  report.Write("\n" + PowerTitle(design) + "\n\n\n");
  report.Write(SizeLine(label(1), RealToStr(n, 1, 0)));
  report.Write(SizeLine(label(2), TypedValue(r)));
  report.Write(SizeLine(label(3), TypedValue(effect)));
  report.Write(SizeLine(label(4), TypedValue(percent)));
  report.Write(SizeLine(GetStr(kConfidenceLevelKey), confidence));
  report.Number("group_1", n);
  report.Number("ratio", r);
  report.Number(cohort ? "relative_risk" : "odds_ratio", effect);
  report.Number(cohort ? "percent_unexposed" : "percent_controls", percent);
  report.Number("confidence", 100 * (1 - alpha));

  long double power = 0;
  const bool computed = Power(design, n, r, effect, p0, za, power);
  report.Write(SizeLine(GetStr(kPowerKey), power_text(computed, power)) + "\n");
  if (computed) report.Number("power", power);
  if (computed) report.Method(design == PowerDesign::CaseControl ? kMethodPowerFleissInverse : kMethodPowerFleiss);
  for (int j = 1; j <= 5; ++j) {
    // Group 1 keeps its n while group 2 grows with j: for n = 50 and j = 3 it has 150 subjects.
    // The variable power is reused in each pass, so its value counts only when at_ratio is true.
    const bool at_ratio = Power(design, n, j, effect, p0, za, power);
    report.Write(SizeLine(GetStr(kGroupRatioKey) + std::to_string(j) + ", " + StripTilde(GetStr(kPowerKey)),
                          power_text(at_ratio, power)));
    if (at_ratio) report.Number("power_ratio_" + std::to_string(j), power);
  }
  return ComputeOutcome::Reported;
}
