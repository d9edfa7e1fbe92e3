/*
 * Validates a typed design, then writes text lines and named numbers for two analyses: the group
 * sizes that reach a chosen power, and the power that a given group 1 size reaches. Both reports
 * share the helpers that check, convert and print the five design values; these take the index of
 * the first one, since the power form puts the group size ahead of them. A report with a bad value
 * shows the problems and returns before anything reaches the sink. Past that check, a failed t
 * test loses only its own figures.
 */
#include "samplesize/two_means_report.h"

#include <cstddef>
#include <string>
#include <vector>

#include "numeric/two_means_size.h"
#include "samplesize/design_choices.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kGroupRatioKey = 460;                  // "Group ratio "
constexpr int kGroupKey = 634;                       // "Group "
constexpr int kTwoMeansKey = 1021;                   // "two means"
constexpr int kSubjectsGroup1Key = 1026;             // "Subjects in gr~o~up 1"
constexpr int kMeanGroup1MeanKey = 1028;             // "Mean in group 1 <> mean in group 2"
constexpr int kNormalApproximationGroup1Key = 1960;  // "Normal approximation, group 1"
constexpr int kNormalApproximationGroup2Key = 1961;  // "Normal approximation, group 2"
constexpr int kNormalApproximationTotalKey = 1962;   // "Normal approximation, total"
constexpr int kPowerNormalApproximationKey = 1963;   // "Power, normal approximation"

// The design's five values from `first` on: r, mean 1, mean 2, SD 1, SD 2.
constexpr int kDesignLabels[5] = {633, 1022, 1023, 1024, 1025};
// Indexed in step with kDesignLabels, so an entry moved in one array must move in the other.
constexpr const char* kDesignNames[5] = {"ratio", "mean_1", "mean_2", "sd_1", "sd_2"};

// The ratio comes first on the form but last in TwoMeans. The difference keeps its sign: means 10
// and 12 give -2.
TwoMeans Design(const AnalysisValues& v, std::size_t first) {
  return {v.fields.at(first + 1) - v.fields.at(first + 2), v.fields.at(first + 3), v.fields.at(first + 4),
          v.fields.at(first)};
}

// Gathers every problem instead of stopping at the first, so one message can name them all. An
// empty result means the design may be computed. Equal means are refused because a zero difference
// leaves no effect to detect.
std::vector<std::string> DesignProblems(const AnalysisValues& v, std::size_t first) {
  std::vector<std::string> problems;
  const auto label = [](int i) { return StripTilde(GetStr(kDesignLabels[i])); };
  const long double r = v.fields.at(first);
  if (r < 0.1L || r > 10) problems.push_back(label(0) + " >0.1, <10.0");
  if (v.fields.at(first + 1) == v.fields.at(first + 2)) problems.push_back(GetStr(kMeanGroup1MeanKey));
  if (v.fields.at(first + 3) <= 0) problems.push_back(label(3) + " >0");
  if (v.fields.at(first + 4) <= 0) problems.push_back(label(4) + " >0");
  return problems;
}

void DesignLines(const AnalysisValues& v, std::size_t first, ReportSink& report) {
  for (int i = 0; i < 5; ++i) {
    const long double value = v.fields.at(first + i);
    // The ratio is printed as typed, the means and SDs to three decimals; the recorded number
    // keeps the full value.
    report.Write(SizeLine(GetStr(kDesignLabels[i]), i == 0 ? TypedValue(value) : RealToStr(value, 1, 3)));
    report.Number(kDesignNames[i], value);
  }
}

}  // namespace

std::string TwoMeansSizeTitle() { return StripTilde(GetStr(kSampleSizeKey)) + ", " + GetStr(kTwoMeansKey); }
std::string TwoMeansPowerTitle() { return StripTilde(GetStr(kPowerKey)) + ", " + GetStr(kTwoMeansKey); }

ComputeOutcome TwoMeansSizeReport(const AnalysisValues& values, ReportSink& report, Interaction& ui) {
  const std::vector<std::string> problems = DesignProblems(values, 0);
  if (!problems.empty()) {
    ShowDataErrors(ui, problems);
    return ComputeOutcome::DataError;
  }
  const auto [alpha, za, confidence] = ChosenLevelOf(values);
  const auto [zb, power] = ChosenPowerOf(values);
  const TwoMeans design = Design(values, 0);
  GroupSizes sizes;
  // When this fails, `sizes` holds no result, so each use below depends on t_computed: the lines
  // show the undefined text and the numbers are not recorded.
  const bool t_computed = TwoMeansTSizes(design, alpha, zb, sizes) == kComputed;
  const GroupSizes normal = TwoMeansSizes(design, za, zb);
  const auto whole = [&](long double v) { return t_computed ? RealToStr(v, 1, 0) : GetStr(kUndefKey); };

  report.Write("\n\n" + TwoMeansSizeTitle() + "\n\n\n");
  DesignLines(values, 0, report);
  report.Write(SizeLine(GetStr(kPowerKey), power));
  report.Write(SizeLine(GetStr(kConfidenceLevelKey), confidence));
  report.Write(SizeLine(GetStr(kGroupKey) + "1", whole(sizes.group1)));
  report.Write(SizeLine(GetStr(kGroupKey) + "2", whole(sizes.group2)));
  report.Write(SizeLine("Total #", whole(sizes.total)));
  // The chosen power arrives as text; std::stold reads its leading number, so "80%" would give 80,
  // and throws if there is none.
  report.Number("power", std::stold(power));
  report.Number("confidence", 100 * (1 - alpha));
  if (t_computed) {
    report.Number("group_1", sizes.group1);
    report.Method(kMethodTwoMeansT);
    report.Number("group_2", sizes.group2);
    report.Number("total", sizes.total);
  }
  // The normal approximation (Rosner 8.10), a few subjects short of the t
  // test's sizes above.
  report.Write("\n" + SizeLine(GetStr(kNormalApproximationGroup1Key), RealToStr(normal.group1, 1, 0)));
  report.Write(SizeLine(GetStr(kNormalApproximationGroup2Key), RealToStr(normal.group2, 1, 0)));
  report.Write(SizeLine(GetStr(kNormalApproximationTotalKey), RealToStr(normal.total, 1, 0)));
  report.Number("normal_group_1", normal.group1);
  report.Method(kMethodTwoMeansNormalSize);
  report.Number("normal_group_2", normal.group2);
  report.Number("normal_total", normal.total);
  return ComputeOutcome::Reported;
}

ComputeOutcome TwoMeansPowerReport(const AnalysisValues& values, ReportSink& report, Interaction& ui) {
  const long double n = values.fields.at(0);
  std::vector<std::string> problems;
  if (n < 2) problems.push_back(StripTilde(GetStr(kSubjectsGroup1Key)) + " >1");
  const std::vector<std::string> design = DesignProblems(values, 1);
  problems.insert(problems.end(), design.begin(), design.end());
  if (!problems.empty()) {
    ShowDataErrors(ui, problems);
    return ComputeOutcome::DataError;
  }
  const auto [alpha, za, confidence] = ChosenLevelOf(values);

  report.Write("\n" + TwoMeansPowerTitle() + "\n\n\n");
  report.Write(SizeLine(GetStr(kSubjectsGroup1Key), RealToStr(n, 1, 0)));
  report.Number("group_1", n);
  DesignLines(values, 1, report);
  report.Write(SizeLine(GetStr(kConfidenceLevelKey), confidence));
  report.Number("confidence", 100 * (1 - alpha));

  // A working copy: the loop below overwrites its ratio.
  TwoMeans d = Design(values, 1);
  // Reads `d` by reference, so each call uses the ratio set at that moment. alpha is copied
  // through an init-capture because it is a structured binding, which C++17 does not let a lambda
  // capture. On failure `percent` is left untouched.
  const auto t_power = [&, level = alpha](long double& percent) {
    long double p = 0;
    if (TwoMeansTPower(d, n, level, p) != kComputed) return false;
    percent = 100 * p;
    return true;
  };
  const auto text = [](bool computed, long double percent) {
    return computed ? RealToStr(percent, 4, 1) + "%" : GetStr(kUndefKey);
  };
  long double power = 0;
  const bool computed = t_power(power);
  report.Write(SizeLine(GetStr(kPowerKey), text(computed, power)) + "\n");
  if (computed) {
    report.Number("power", power);
    report.Method(kMethodTwoMeansTPower);
  }
  // Must be computed before the loop, which leaves d.ratio at 5; the line itself is written last.
  const long double normal = PowerPercent(TwoMeansPowerDeviate(d, n, za));
  // Shows how power changes with group 2 at 1 to 5 times n, whatever ratio was typed.
  for (int j = 1; j <= 5; ++j) {
    d.ratio = j;
    long double at_ratio = 0;
    const bool ratio_computed = t_power(at_ratio);
    report.Write(SizeLine(GetStr(kGroupRatioKey) + std::to_string(j) + ", " + StripTilde(GetStr(kPowerKey)),
                          text(ratio_computed, at_ratio)));
    if (ratio_computed) report.Number("power_ratio_" + std::to_string(j), at_ratio);
  }
  // The normal approximation (Rosner 8.10) at the ratio typed, a little
  // above the t test's power.
  report.Write("\n" + SizeLine(GetStr(kPowerNormalApproximationKey), text(true, normal)));
  report.Number("normal_power", normal);
  report.Method(kMethodTwoMeansNormalPower);
  return ComputeOutcome::Reported;
}
