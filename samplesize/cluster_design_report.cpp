/*
 * Calculates how many clusters and persons each of two groups needs in a cluster design that
 * compares two means or two percentages. Input is checked first, then the chosen confidence and
 * power become normal quantiles for the size calculation, and the rounded results are written as
 * text lines and recorded as named numbers. Both kinds of outcome share one path and differ only
 * in their checks, size function and labels. Nothing is written to the report until every check
 * and the calculation have succeeded.
 */
#include "samplesize/cluster_design_report.h"

#include <cmath>
#include <string>
#include <vector>

#include "numeric/cluster_design_size.h"
#include "numeric/normal_quantile.h"
#include "samplesize/design_choices.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

std::string ClusterDesignTitle(ClusterOutcome outcome) {
  return GetStr(outcome == ClusterOutcome::Means ? kClusterMeansTitleKey : kClusterPercentsTitleKey);
}

ComputeOutcome ClusterDesignReport(ClusterOutcome outcome, const AnalysisValues& values, ReportSink& report,
                                   Interaction& ui) {
  const bool means = outcome == ClusterOutcome::Means;
  // The standard deviation is read only for means, so the percentages form need not supply a fifth
  // field; at() would throw on a missing one.
  const long double m = values.fields.at(0), icc = values.fields.at(1), v1 = values.fields.at(2),
                    v2 = values.fields.at(3), sd = means ? values.fields.at(4) : 0;
  const auto label = [](int key) { return StripTilde(GetStr(key)); };
  // Problems are collected so that one message can list them together, instead of stopping at the
  // first.
  std::vector<std::string> problems;
  if (m < 1) problems.push_back(label(kClusterSizeLabelKey) + " >=1");
  if (icc < 0 || icc > 1) problems.push_back(label(kClusterIccLabelKey) + " 0..1");
  if (means) {
    if (sd <= 0) problems.push_back(label(kClusterSdLabelKey) + " >0");
  } else {
    if (v1 <= 0 || v1 >= 100) problems.push_back(label(kClusterPercent1LabelKey) + " >0.0%, <100.0%");
    if (v2 <= 0 || v2 >= 100) problems.push_back(label(kClusterPercent2LabelKey) + " >0.0%, <100.0%");
  }
  // Equal values leave no difference to detect, so no finite sample would do. This is tested only
  // when the rest is valid: two percentages of 0 get the range messages alone.
  if (problems.empty() && v1 == v2) problems.push_back(GetStr(kClusterSameValuesKey));
  if (!problems.empty()) {
    ShowDataErrors(ui, problems);
    return ComputeOutcome::DataError;
  }

  const auto [alpha, z_table, confidence] = ChosenLevelOf(values);
  const auto [zb_table, power] = ChosenPowerOf(values);
  // Alpha is halved for a two-sided test, while power is one-sided. At 95% confidence and 80%
  // power the arguments are 0.975 and 0.80, giving about 1.96 and 0.84. The power arrives as text
  // and must start with a number, or stold throws.
  const long double za = NormalQuantile(1 - alpha / 2), zb = NormalQuantile(std::stold(power) / 100);
  ClusterSizes sizes;
  // Percentages are passed as fractions, so 25 becomes 0.25; means and their standard deviation go
  // in as typed.
  const NumericStatus status = means ? ClusterMeansSize(v1, v2, sd, m, icc, za, zb, sizes)
                                     : ClusterProportionsSize(v1 / 100, v2 / 100, m, icc, za, zb, sizes);
  if (status != kComputed) {
    ShowDataErrors(ui, {GetStr(kClusterSameValuesKey)});
    return ComputeOutcome::DataError;
  }
  // Clusters are rounded up before persons are derived, since only whole clusters can be taken. A
  // result of 7.2 clusters of 20 becomes 8 clusters and 160 persons per group, or 16 clusters and
  // 320 persons in all.
  const long double unclustered = std::ceil(sizes.unclustered), clusters = std::ceil(sizes.clusters);
  const long double persons = clusters * m;

  report.Write("\n\n" + ClusterDesignTitle(outcome) + "\n\n");
  report.Write(SizeLine(GetStr(kClusterSizeLabelKey), RealToStr(m, 1, 0)));
  report.Write(SizeLine(GetStr(kClusterIccLabelKey), RealToStr(icc, 1, 4)));
  if (means) {
    report.Write(SizeLine(GetStr(kClusterMean1LabelKey), TypedValue(v1)));
    report.Write(SizeLine(GetStr(kClusterMean2LabelKey), TypedValue(v2)));
    report.Write(SizeLine(GetStr(kClusterSdLabelKey), TypedValue(sd)));
  } else {
    report.Write(SizeLine(GetStr(kClusterPercent1LabelKey), TypedValue(v1)));
    report.Write(SizeLine(GetStr(kClusterPercent2LabelKey), TypedValue(v2)));
  }
  report.Write(SizeLine(GetStr(kPowerKey), power));
  report.Write(SizeLine(GetStr(kConfidenceLevelKey), confidence));
  report.Write(SizeLine(GetStr(kClusterDesignEffectKey), RealToStr(sizes.design_effect, 1, 3)));
  report.Write(SizeLine(GetStr(kClusterUnclusteredKey), RealToStr(unclustered, 1, 0)));
  report.Write("\n" + SizeLine(GetStr(kClusterClustersPerGroupKey), RealToStr(clusters, 1, 0)));
  report.Write(SizeLine(GetStr(kClusterPersonsPerGroupKey), RealToStr(persons, 1, 0)));
  report.Write(SizeLine(GetStr(kClusterTotalClustersKey), RealToStr(2 * clusters, 1, 0)));
  report.Write(SizeLine(GetStr(kClusterTotalPersonsKey), RealToStr(2 * persons, 1, 0)));
  report.Number("cluster_size", m);
  report.Number("icc", icc);
  if (means) {
    report.Number("mean_1", v1);
    report.Number("mean_2", v2);
    report.Number("sd", sd);
  } else {
    // Recorded as the percentages typed, not as the fractions used in the calculation.
    report.Number("percent_group_1", v1);
    report.Number("percent_group_2", v2);
  }
  report.Number("power", std::stold(power));
  report.Number("confidence", 100 * (1 - alpha));
  report.Number("design_effect", sizes.design_effect);
  report.Number("unclustered_per_group", unclustered);
  report.Number("clusters_per_group", clusters);
  report.Method(kMethodClusterDonnerKlar);
  report.Number("persons_per_group", persons);
  report.Number("clusters", 2 * clusters);
  report.Number("total", 2 * persons);
  return ComputeOutcome::Reported;
}
