/*
 * Sizes a matched case-control study by finding the number of sets and deriving cases, controls
 * and total from it. Data can be refused at two points: first when an entry is out of range, then
 * when the entries are valid singly but the size calculation cannot combine them. Both come before
 * the first write, so a refused design leaves the report untouched.
 */
#include "samplesize/matched_sets_report.h"

#include <cmath>
#include <string>
#include <vector>

#include "numeric/matched_sets_size.h"
#include "numeric/normal_quantile.h"
#include "samplesize/design_choices.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kTooStrongThisExposureKey = 2209;  // "too strong for this exposure"

}  // namespace

std::string MatchedSetsTitle() { return GetStr(kMatchedSetsTitleKey); }

ComputeOutcome MatchedSetsReport(const AnalysisValues& values, ReportSink& report, Interaction& ui) {
  const long double controls = values.fields.at(0), odds_ratio = values.fields.at(1), percent = values.fields.at(2),
                    phi = values.fields.at(3);
  const auto label = [](int key) { return StripTilde(GetStr(key)); };
  std::vector<std::string> problems;
  if (controls < 1 || controls > 20) problems.push_back(label(kMatchedControlsLabelKey) + " 1..20");
  // An odds ratio of 1 means no effect, which no study size could detect, so it is refused though
  // it lies inside the range.
  if (odds_ratio == 1 || odds_ratio < 0.05L || odds_ratio > 50)
    problems.push_back(label(kMatchedOddsRatioLabelKey) + " >0.05, <>1.0, <50.0");
  if (percent <= 0 || percent >= 100) problems.push_back(label(kMatchedExposedLabelKey) + " >0.0%, <100.0%");
  // A correlation of 0 is accepted and stands for exposures unrelated within a set; 1 is refused.
  if (phi < 0 || phi >= 1) problems.push_back(label(kMatchedCorrelationLabelKey) + " >=0, <1");
  if (!problems.empty()) {
    ShowDataErrors(ui, problems);
    return ComputeOutcome::DataError;
  }

  const auto [alpha, z_table, confidence] = ChosenLevelOf(values);
  const auto [zb_table, power] = ChosenPowerOf(values);
  // The deviates are computed from alpha and the power caption, not taken from the choice tables.
  // For 95% the first is the quantile of 1 - 0.05 / 2 = 0.975, about 1.960; for 80% the second is
  // the quantile of 0.80, about 0.842.
  const long double za = NormalQuantile(1 - alpha / 2), zb = NormalQuantile(std::stold(power) / 100);
  const MatchedSetsDesign design{static_cast<int>(controls), odds_ratio, percent / 100, phi};
  long double n = 0;
  if (DupontMatchedSets(design, za, zb, n) != kComputed) {
    // The correlation is too strong for this exposure: a control would be
    // exposed with a probability past 0 or 1.
    ShowDataErrors(ui, {label(kMatchedCorrelationLabelKey) + " " + GetStr(kTooStrongThisExposureKey)});
    return ComputeOutcome::DataError;
  }
  // Sets are rounded up before the controls are counted, so that each set is complete. With n =
  // 45.2 and 3 controls per case there are 46 sets, 138 controls and 184 persons.
  const long double sets = std::ceil(n), matched_controls = sets * controls;

  report.Write("\n\n" + MatchedSetsTitle() + "\n\n\n");
  report.Write(SizeLine(GetStr(kMatchedControlsLabelKey), RealToStr(controls, 1, 0)));
  report.Write(SizeLine(GetStr(kMatchedOddsRatioLabelKey), TypedValue(odds_ratio)));
  report.Write(SizeLine(GetStr(kMatchedExposedLabelKey), TypedValue(percent)));
  report.Write(SizeLine(GetStr(kMatchedCorrelationLabelKey), RealToStr(phi, 1, 2)));
  report.Write(SizeLine(GetStr(kPowerKey), power));
  report.Write(SizeLine(GetStr(kConfidenceLevelKey), confidence));
  report.Write(SizeLine(GetStr(kMatchedCasesKey), RealToStr(sets, 1, 0)));
  report.Write(SizeLine(GetStr(kMatchedControlsKey), RealToStr(matched_controls, 1, 0)));
  report.Write(SizeLine("Total #", RealToStr(sets + matched_controls, 1, 0)));
  report.Number("controls_per_case", controls);
  report.Number("odds_ratio", odds_ratio);
  report.Number("percent_controls", percent);
  report.Number("correlation", phi);
  report.Number("power", std::stold(power));
  report.Number("confidence", 100 * (1 - alpha));
  report.Number("sets", sets);
  report.Method(kMethodMatchedSetsDupont);
  report.Number("controls", matched_controls);
  report.Number("total", sets + matched_controls);
  return ComputeOutcome::Reported;
}
