#include "samplesize/study_design_descriptors.h"

#include "samplesize/cluster_design_report.h"
#include "samplesize/design_choices.h"
#include "samplesize/design_size_chart.h"
#include "samplesize/margin_size_report.h"
#include "samplesize/matched_sets_report.h"
#include "ui/analysis_commands.h"
#include "ui/form_fields.h"

AnalysisDescriptor MatchedSetsSizeDescriptor() {
  AnalysisDescriptor d = SizeFrame("ss-matched", "Sample size of a matched case-control study (1:M sets)",
                                   cmSampleSizeMatched, hcMatchedSetsSize, 19);
  d.menu_text_key = 2208;
  d.title = MatchedSetsTitle;
  d.form.fields = {
      LabelledField("m", "controls per case", kMatchedControlsLabelKey, "##", 1, 20, true, 41, 2, 2, 1),
      LabelledField("or", "odds ratio to detect", kMatchedOddsRatioLabelKey, "##.###", 0, 50, false, 41, 3, 2),
      LabelledField("p0", "percent exposed among the controls", kMatchedExposedLabelKey, "###.##", 0, 100, false,
                    41, 4, 2),
      LabelledField("phi", "correlation of exposure within a set", kMatchedCorrelationLabelKey, "#.###", 0, 0.999L,
                    false, 41, 5, 2, 0.2L)};
  d.form.choices = {AlphaChoice(2, 8, 3), PowerChoice(26, 8)};
  d.form.output_y = 12;
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return MatchedSetsReport(v, report, ui);
  };
  d.report_chart = MatchedSetsSizeChart();
  return d;
}

AnalysisDescriptor MarginSizeDescriptor() {
  AnalysisDescriptor d = SizeFrame("ss-margin", "Sample size for non-inferiority or equivalence of two percentages",
                                   cmSampleSizeMargin, hcMarginSize, 19);
  d.menu_text_key = 2218;
  d.form.width = 72;
  d.title = MarginSizeTitle;
  d.form.fields = {
      LabelledField("r", "ratio group 2 : group 1", 633, "##.###", 0, 10, false, 41, 2, 2, 1),
      LabelledField("p1", "percent in group 1 (new treatment)", kMarginNewLabelKey, "###.##", 0, 100, false, 41, 3,
                    2),
      LabelledField("p2", "percent in group 2 (reference)", kMarginReferenceLabelKey, "###.##", 0, 100, false, 41,
                    4, 2),
      LabelledField("d", "margin, percentage points", kMarginLabelKey, "###.##", 0, 100, false, 41, 5, 2)};
  ChoiceSpec test;
  test.option = "test";
  test.description = "non-inferiority or equivalence";
  test.label_key = kMarginTestKey;
  test.values = {"noninferiority", "equivalence"};
  test.item_keys = {kMarginNonInferiorityKey, kMarginEquivalenceKey};
  test.x = 50;
  test.y = 2;
  d.form.choices = {AlphaChoice(2, 8, 3), PowerChoice(26, 8), test};
  d.form.output_y = 12;
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return MarginSizeReport(v, report, ui);
  };
  d.report_chart = MarginSizeChart();
  return d;
}

AnalysisDescriptor ClusterDesignDescriptor(ClusterOutcome outcome) {
  const bool means = outcome == ClusterOutcome::Means;
  AnalysisDescriptor d =
      SizeFrame(means ? "ss-cluster-means" : "ss-cluster-percents",
                means ? "Sample size of a cluster design comparing two means (clusters and persons)"
                      : "Sample size of a cluster design comparing two percentages (clusters and persons)",
                means ? cmSampleSizeClusterMeans : cmSampleSizeCluster,
                means ? hcClusterDesignMeansSize : hcClusterDesignSize, means ? 20 : 19);
  d.menu_text_key = means ? 2267 : 2266;
  d.title = [outcome] { return ClusterDesignTitle(outcome); };
  d.form.fields = {LabelledField("m", "persons per cluster", kClusterSizeLabelKey, "####", 1, 9999, true, 41, 2, 2, 1),
                   LabelledField("icc", "intracluster correlation", kClusterIccLabelKey, "#.####", 0, 1, false, 41,
                                 3, 2)};
  if (means) {
    FieldSpec mean1 = LabelledField("m1", "mean in group 1", kClusterMean1LabelKey, "#######.###", -9999999,
                                    9999999, false, 41, 4, 2);
    FieldSpec mean2 = LabelledField("m2", "mean in group 2", kClusterMean2LabelKey, "#######.###", -9999999,
                                    9999999, false, 41, 5, 2);
    d.form.fields.insert(d.form.fields.end(),
                         {mean1, mean2,
                          LabelledField("sd", "standard deviation of a person's value", kClusterSdLabelKey,
                                        "#######.###", 0, 9999999, false, 41, 6, 2)});
  } else {
    d.form.fields.insert(d.form.fields.end(),
                         {LabelledField("p1", "percent in group 1", kClusterPercent1LabelKey, "###.##", 0, 100,
                                        false, 41, 4, 2),
                          LabelledField("p2", "percent in group 2", kClusterPercent2LabelKey, "###.##", 0, 100,
                                        false, 41, 5, 2)});
  }
  const int choices_y = means ? 9 : 8;
  d.form.choices = {AlphaChoice(2, choices_y, 3), PowerChoice(26, choices_y)};
  d.form.output_y = choices_y + 4;
  d.compute = [outcome](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return ClusterDesignReport(outcome, v, report, ui);
  };
  d.report_chart = ClusterDesignSizeChart();
  return d;
}
