/*
 * Turns the entered rows into pairs of counts, has ClusterRatio fill a result struct from them,
 * and either lists the data problems in one box or writes the report. A refusal returns before the
 * first line is written, so the sink never holds half a report. The same result feeds the printed
 * lines and then the recorded numbers, with the proportion and its limits scaled from fractions to
 * percent in both.
 */
#include "probability/cluster_ratio_report.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "numeric/cluster_ratio.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kProportionKey = 440;                  // "Proportion"
constexpr int kClusterSurveyRatioEstimateKey = 542;  // "Cluster survey, ratio estimate"
constexpr int kVarianceSimpleRandomSampleKey = 543;  // "Variance, simple random sample"
constexpr int kVarianceClusterSampleKey = 544;       // "Variance, cluster sample"
constexpr int kClustersKey = 545;                    // "Clusters"
constexpr int kClusterKey = 1007;                    // "cluster"

// Keeps the single-value lines on one layout; the limits line below pads its own label to the same
// 30.
std::string Line(const std::string& label, const std::string& value) { return ValueLine(label, value, 30, 10); }

}  // namespace

ComputeOutcome ClusterRatioReport(const AnalysisValues& values, ReportSink& report, Interaction& ui) {
  const Settings& settings = CurrentSettings();
  std::vector<std::pair<std::int32_t, std::int32_t>> clusters;
  for (const auto& row : values.rows)
    clusters.emplace_back(static_cast<std::int32_t>(row.at(0)), static_cast<std::int32_t>(row.at(1)));

  ClusterRatioResult r;
  // The status is a set of bits, not one code: each bit is tested on its own below, so one box can
  // name several problems.
  const NumericStatus status = ClusterRatio(clusters, settings.ZValue, r);
  if (status != kComputed) {
    std::vector<std::string> problems;
    if (status & kClusterFewerThanTwo) problems.push_back(GetStr(kClustersKey) + " >1");
    if (status & kClusterNoNumerator) problems.push_back(StripTilde(GetStr(kNumeratorKey)) + " >0");
    if (status & kClusterAboveDenominator)
    {
      // first_above counts from 1: a value of 3 reads clusters.at(2) and is shown as 3. Empty rows
      // were passed on too, so the number is the position among all the rows.
      const auto& [numerator, denominator] = clusters.at(static_cast<std::size_t>(r.first_above - 1));
      problems.push_back(NumeratorAboveDenominator(numerator, denominator) + " (" + GetStr(kClusterKey) + " " +
                         std::to_string(r.first_above) + ")");
    }
    ShowDataErrors(ui, problems);
    return ComputeOutcome::DataError;
  }

  report.Write("\n" + GetStr(kClusterSurveyRatioEstimateKey) + "\n\n");
  report.Write(Line(GetStr(kProportionKey), RealToStr(r.p * 100, 4, 4)));
  // Written without Line because two limits and their separator need a column of 20 instead of 10.
  report.Write(PadRight(ConfidenceLabel(settings) + " CI", 30) + ":" +
               NumberColumn(RealToStr(r.lower * 100, 4, 4) + LimitsSeparator() + RealToStr(r.upper * 100, 4, 4), 20) + "\n");
  report.Write(Line("N", RealToStr(r.total, 1, 0)));
  report.Write(Line(GetStr(kClustersKey), RealToStr(r.clusters, 1, 0)) + "\n");
  report.Write(Line(GetStr(kVarianceSimpleRandomSampleKey), RealToStr(r.var_srs, 10, 6)));
  report.Write(Line(GetStr(kVarianceClusterSampleKey), RealToStr(r.var_cluster, 10, 6)));
  // deff has a meaning only when has_deff is set. Otherwise the report shows the text for an
  // undefined value and the number is not recorded at all, so a reader of the numbers must expect
  // design_effect to be absent.
  report.Write(Line(GetStr(kDesignEffectKey), r.has_deff ? RealToStr(r.deff, 4, 2) : GetStr(kUndefKey)));
  report.Method(kMethodClusterRatio);
  report.Method(kMethodLimitsClipped);
  report.Number("proportion", r.p * 100);
  report.Number("proportion_lower", r.lower * 100);
  report.Number("proportion_upper", r.upper * 100);
  report.Number("persons", r.total);
  report.Number("clusters", r.clusters);
  report.Number("variance_srs", r.var_srs);
  report.Number("variance_cluster", r.var_cluster);
  if (r.has_deff) report.Number("design_effect", r.deff);
  return ComputeOutcome::Reported;
}
