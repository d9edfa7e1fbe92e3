#include "comparisons/means_report.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "comparisons/comparison_lines.h"
#include "numeric/distributions.h"
#include "numeric/group_means.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kComparisonMeansAnovaKey = 399;     // "Comparison of means (ANOVA)"
constexpr int kBetweenGroupsMeanSquareKey = 479;  // "Between-groups mean square"
constexpr int kWithinGroupsMeanSquareKey = 480;   // "Within-groups mean square"
constexpr int kTestStatisticKey = 481;            // "Test statistic"
constexpr int kGroupMeanVarianceNKey = 482;       // "Group    Mean        Variance           N"
constexpr int kAlphaRiskKey = 483;                // "Alpha risk"
constexpr int kVariancesDifferComparisonMeansKey =
    484;                                              // "Variances differ: comparison of means with unequal variances"
constexpr int kSampleSizeKey = 582;                   // "Sample si~z~e"
constexpr int kDegreesFreedom852Key = 852;            // "Degrees of freedom"
constexpr int kBartlettSTestVariancesKey = 903;       // "Bartlett's test (variances)"
constexpr int kVariancesDifferReadAnalysisKey = 904;  // "Variances differ: read the analysis of variance with caution"
constexpr int kProbabilityRealDfKey = 1964;           // "Probability (real df)"

// The message line of a refused group count, for one group or for both of
// two: "Sample sizes <>0", "Sample sizes 1 & 2 > 1".
std::string SizeMessage(bool none, const std::string& which) {
  return StripTilde(GetStr(kSampleSizeKey)) + "s" + which + (none ? " <>0" : " > 1");
}

// A group of no observation, or of one (whose variance is not defined), is
// refused: the message line, or empty when the group can be used.
std::string RefusedSize(const GroupSummary& g, const std::string& which) {
  if (g.n == 0) return SizeMessage(true, which);
  if (g.n == 1) return SizeMessage(false, which);
  return {};
}

void SetGroupSlot(const GroupSummary& g, int group, GraphText& graph) {
  graph.SetReal(MeanSlot(group), g.mean, 2, 4);
  graph.SetReal(SdSlot(group), std::sqrt(g.variance), 6, 2);
}

// Two groups whose variances differ: Welch's test in place of the analysis
// of variance.
void WelchLines(const WelchResult& w, ReportSink& report) {
  const long double alpha = CurrentSettings().AlphaRisk;
  report.Write("\n" + GetStr(kVariancesDifferComparisonMeansKey) + "\n");
  report.Write(PadRight(GetStr(kAlphaRiskKey), 25) + ":" + AlphaPercent(alpha) + "%\n");
  report.Write(PadRight(StripTilde(GetStr(kDegreesFreedomKey)), 25) + ":" + RealToStr(w.df, 10, 2) +
               PadRight(GetStr(kTestStatisticKey), 25) + ":" + RealToStr(w.t, 10, 2) + "\n");
  report.Write(PadRight(GetStr(kProbabilityKey), 25) + ":" + PValueToStr(w.p, 10, 6) + "\n");
  report.Number("alpha_percent", alpha * 100);
  report.Number("welch_df", w.df);
  report.Number("welch_t", w.t);
  report.Number("welch_p", w.p);
  // The probability on the fractional df, as Welch (1947) and R's t.test
  // have it; the line above truncates the df.
  report.Write(PadRight(GetStr(kProbabilityRealDfKey), 25) + ":" + PValueToStr(w.p_fractional, 10, 6) + "\n");
  report.Number("welch_p_fractional_df", w.p_fractional);
  report.Method(kMethodWelchRealDf);
  report.Method(kMethodWelch);
}

// Bartlett's test of the variances, and the caution when they differ.
void BartlettLines(const std::vector<GroupSummary>& groups, ReportSink& report) {
  BartlettResult b;
  report.Write("\n");
  if (BartlettTest(groups, b) != kComputed) {
    report.Write(LabelLine(GetStr(kBartlettSTestVariancesKey), 30, GetStr(kUndefKey)));
    return;
  }
  report.Write(LabelLine(GetStr(kBartlettSTestVariancesKey), 30, RealToStr(b.chi_square, 4, 2)));
  report.Write(LabelLine(StripTilde(GetStr(kDegreesFreedomKey)), 30, IntToStr(static_cast<std::int32_t>(b.df))));
  report.Write(LabelLine(GetStr(kProbabilityKey), 30, PValueToStr(b.p, 8, 6)));
  report.Number("bartlett_chi_square", b.chi_square);
  report.Number("bartlett_df", b.df);
  report.Number("bartlett_p", b.p);
  report.Method(kMethodBartlett);
  if (b.p < CurrentSettings().AlphaRisk) report.Write(GetStr(kVariancesDifferReadAnalysisKey) + "\n");
}

}  // namespace

ComputeOutcome MeansReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph) {
  graph.Clear();  // a chart shows only this computation's texts
  std::vector<GroupSummary> groups;
  for (const auto& row : values.rows) groups.push_back({row.at(0), row.at(1), std::floor(row.at(2))});
  const int k = static_cast<int>(groups.size());
  report.Write("\n" + GetStr(kComparisonMeansAnovaKey) + "\n\n" + GetStr(kGroupMeanVarianceNKey) + "\n" +
               Replicate("-", 43) + "\n");

  if (k == 2) {
    // The variance ratio needs two groups of two or more with variances
    // above 0; equal means are data like any other.
    const GroupSummary& g1 = groups[0];
    const GroupSummary& g2 = groups[1];
    std::string message;
    if (g1.variance == 0 || g2.variance == 0) message += "\n" + StripTilde(GetStr(kVarianceKey)) + "s 1 & 2 <>0";
    if (g1.n == 0 || g2.n == 0)
      message += "\n" + SizeMessage(true, " 1 & 2");
    else if (g1.n == 1 || g2.n == 1)
      message += "\n" + SizeMessage(false, " 1 & 2");
    if (!message.empty()) {
      ShowDataError(ui, message);
      return ComputeOutcome::DataError;
    }
    const bool first_larger = g1.variance > g2.variance;
    const GroupSummary& larger = first_larger ? g1 : g2;
    const GroupSummary& smaller = first_larger ? g2 : g1;
    const long double p = FTwoSided(larger.variance / smaller.variance, static_cast<long>(larger.n) - 1,
                                    static_cast<long>(smaller.n) - 1);
    WelchResult welch;
    if (p < CurrentSettings().AlphaRisk && (larger.n < 30 || smaller.n < 30) &&
        WelchTest(g1, g2, welch) == kComputed) {
      SetGroupSlot(g1, 1, graph);
      SetGroupSlot(g2, 2, graph);
      WelchLines(welch, report);
      return ComputeOutcome::Reported;
    }
  }

  for (int i = 0; i < k; ++i) {
    const GroupSummary& g = groups[static_cast<std::size_t>(i)];
    const std::string refused = RefusedSize(g, "");
    if (!refused.empty()) {
      ShowDataError(ui, "\n" + refused);
      return ComputeOutcome::DataError;
    }
    const int group = i + 1;
    SetGroupSlot(g, group, graph);
    report.Write(PadRight(" # " + IntToStr(group), 7) + RealToStr(g.mean, 6, 2) + RealToStr(g.variance, 16, 2) +
                 NumberColumn(IntToStr(static_cast<std::int32_t>(g.n)), 14) + "\n");
    const std::string n = std::to_string(group);
    report.Number("mean_" + n, g.mean);
    report.Number("variance_" + n, g.variance);
    report.Number("n_" + n, g.n);
  }

  AnovaResult anova;
  if (OneWayAnova(groups, anova) != kComputed) {
    // Every group of two or more leaves N - k > 0: only variances that are
    // all 0 get here.
    ShowDataError(ui, "\n" + StripTilde(GetStr(kVarianceKey)) + "s <>0");
    return ComputeOutcome::DataError;
  }
  report.Write("\n" + LabelLine(GetStr(kBetweenGroupsMeanSquareKey), 30, RealToStr(anova.between, 8, 2)) +
               LabelLine(GetStr(kWithinGroupsMeanSquareKey), 30, RealToStr(anova.within, 8, 2)) +
               LabelLine(GetStr(kTestStatisticKey), 30, RealToStr(anova.f, 4, 2)) +
               LabelLine(GetStr(kDegreesFreedom852Key), 30,
                         IntToStr(static_cast<std::int32_t>(anova.df1)) + ", " +
                             IntToStr(static_cast<std::int32_t>(anova.df2))) +
               LabelLine(GetStr(kProbabilityKey), 30, PValueToStr(anova.p, 8, 6)));
  report.Number("between_mean_square", anova.between);
  report.Number("within_mean_square", anova.within);
  report.Number("f", anova.f);
  report.Number("df_between", anova.df1);
  report.Number("df_within", anova.df2);
  report.Number("p", anova.p);
  report.Method(kMethodAnova);
  if (k >= 3) BartlettLines(groups, report);
  return ComputeOutcome::Reported;
}
