/*
 * Builds the descriptors for matched case-control sets, for a non-inferiority or equivalence
 * margin, and for cluster designs with means or percentages. Each builder takes a SizeFrame, lists
 * its fields with their bounds and rows, adds the alpha and power choices, and attaches the
 * callbacks for title, report and chart. The builders hold only form data; the calculation is left
 * to the report functions, which the compute callbacks call with the entered values. The cluster
 * builder serves two analyses and chooses between them by its outcome argument.
 */
#include "samplesize/study_design_descriptors.h"

#include "samplesize/cluster_design_report.h"
#include "samplesize/design_choices.h"
#include "samplesize/design_size_chart.h"
#include "samplesize/margin_size_report.h"
#include "samplesize/matched_sets_report.h"
#include "ui/analysis_commands.h"
#include "ui/form_fields.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kGroupRatioKey = 633;                  // "Ratio gro~u~p 2 : group 1"
constexpr int kMatchedSetsSizeTitleKey = 2208;       // "Matched ~s~ets (1:M)"
constexpr int kNonInferiorityEquivalenceKey = 2218;  // "~N~on-inferiority, equivalence"

}  // namespace

AnalysisDescriptor MatchedSetsSizeDescriptor() {
  // SizeFrame has to come first, since it returns the descriptor that the assignments below
  // complete. The last argument is the window height, so a form that gains rows needs a larger
  // one.
  AnalysisDescriptor d = SizeFrame("ss-matched", "Sample size of a matched case-control study (1:M sets)",
                                   cmSampleSizeMatched, hcMatchedSetsSize, 19);
  d.menu_text_key = kMatchedSetsSizeTitleKey;
  d.title = MatchedSetsTitle;
  // The fields that take fractions state integer = false, while m leaves that member at
  // FieldSpec's default; a new fractional field has to state it too. The correlation stops at
  // 0.999, so a value of 1 cannot be entered, and it starts at 0.2. The odds ratio and the
  // percentage name no initial value here.
  d.form.fields = {FieldSpec{.name = "m",
                             .description = "controls per case",
                             .label_key = kMatchedControlsLabelKey,
                             .mask = "##",
                             .min = 1,
                             .max = 20,
                             .x = 41,
                             .y = 2,
                             .label_x = 2,
                             .initial = 1},
                   FieldSpec{.name = "or",
                             .description = "odds ratio to detect",
                             .label_key = kMatchedOddsRatioLabelKey,
                             .mask = "##.###",
                             .max = 50,
                             .integer = false,
                             .x = 41,
                             .y = 3,
                             .label_x = 2},
                   FieldSpec{.name = "p0",
                             .description = "percent exposed among the controls",
                             .label_key = kMatchedExposedLabelKey,
                             .mask = "###.##",
                             .max = 100,
                             .integer = false,
                             .x = 41,
                             .y = 4,
                             .label_x = 2},
                   FieldSpec{.name = "phi",
                             .description = "correlation of exposure within a set",
                             .label_key = kMatchedCorrelationLabelKey,
                             .mask = "#.###",
                             .max = 0.999L,
                             .integer = false,
                             .x = 41,
                             .y = 5,
                             .label_x = 2,
                             .initial = 0.2L}};
  // The fields end on row 5, the buttons start on row 8 and the report on row 12. An extra field
  // would push the buttons and the report down, as the longer cluster form shows.
  d.form.choices = {AlphaChoice(2, 8, 3), PowerChoice(26, 8)};
  d.form.output_y = 12;
  // Nothing is captured, so the callback depends on its arguments alone. The last parameter is
  // part of the callback's signature but is not used here; the chart is attached separately
  // through report_chart.
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return MatchedSetsReport(v, report, ui);
  };
  d.report_chart = MatchedSetsSizeChart();
  return d;
}

AnalysisDescriptor MarginSizeDescriptor() {
  AnalysisDescriptor d = SizeFrame("ss-margin", "Sample size for non-inferiority or equivalence of two percentages",
                                   cmSampleSizeMargin, hcMarginSize, 19);
  d.menu_text_key = kNonInferiorityEquivalenceKey;
  // Replaces the width that SizeFrame set. This form has a third group of buttons, starting at
  // column 50, beside the fields.
  d.form.width = 72;
  d.title = MarginSizeTitle;
  // Group 1 is the new treatment and group 2 the reference, and the ratio is group 2 to group 1:
  // entering 2 asks for twice as many persons in the reference group. The margin is in percentage
  // points, on the same scale as p1 and p2: from 80 percent, a margin of 10 points reaches 70 or
  // 90 percent, not 72 or 88.
  d.form.fields = {FieldSpec{.name = "r",
                             .description = "ratio group 2 : group 1",
                             .label_key = kGroupRatioKey,
                             .mask = "##.###",
                             .max = 10,
                             .integer = false,
                             .x = 41,
                             .y = 2,
                             .label_x = 2,
                             .initial = 1},
                   FieldSpec{.name = "p1",
                             .description = "percent in group 1 (new treatment)",
                             .label_key = kMarginNewLabelKey,
                             .mask = "###.##",
                             .max = 100,
                             .integer = false,
                             .x = 41,
                             .y = 3,
                             .label_x = 2},
                   FieldSpec{.name = "p2",
                             .description = "percent in group 2 (reference)",
                             .label_key = kMarginReferenceLabelKey,
                             .mask = "###.##",
                             .max = 100,
                             .integer = false,
                             .x = 41,
                             .y = 4,
                             .label_x = 2},
                   FieldSpec{.name = "d",
                             .description = "margin, percentage points",
                             .label_key = kMarginLabelKey,
                             .mask = "###.##",
                             .max = 100,
                             .integer = false,
                             .x = 41,
                             .y = 5,
                             .label_x = 2}};
  // The two lists of this choice are matched by position: each entry of values needs its label at
  // the same index of item_keys. A third kind of test would have to be added to both lists at the
  // same place.
  ChoiceSpec test;
  test.option = "test";
  test.description = "non-inferiority or equivalence";
  test.label_key = kMarginTestKey;
  test.values = {"noninferiority", "equivalence"};
  test.item_keys = {kMarginNonInferiorityKey, kMarginEquivalenceKey};
  test.x = 50;
  test.y = 2;
  // The list stores a copy of test, so all its members must be set before this line; later changes
  // to the local variable would not reach the form. The test choice comes third, after alpha and
  // power.
  d.form.choices = {AlphaChoice(2, 8, 3), PowerChoice(26, 8), test};
  d.form.output_y = 12;
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return MarginSizeReport(v, report, ui);
  };
  d.report_chart = MarginSizeChart();
  return d;
}

AnalysisDescriptor ClusterDesignDescriptor(ClusterOutcome outcome) {
  // The flag is used only while the form is built. The callbacks further down capture outcome
  // itself, since they run when this function's locals are gone.
  const bool means = outcome == ClusterOutcome::Means;
  AnalysisDescriptor d =
      SizeFrame(means ? "ss-cluster-means" : "ss-cluster-percents",
                means ? "Sample size of a cluster design comparing two means (clusters and persons)"
                      : "Sample size of a cluster design comparing two percentages (clusters and persons)",
                means ? cmSampleSizeClusterMeans : cmSampleSizeCluster,
                means ? hcClusterDesignMeansSize : hcClusterDesignSize, means ? 20 : 19);
  d.menu_text_key = means ? 2267 : 2266;
  d.title = [outcome] { return ClusterDesignTitle(outcome); };
  // Persons per cluster and the intracluster correlation are common to both outcomes and keep
  // indexes 0 and 1, on rows 2 and 3. What the outcome adds is appended behind them, so these
  // positions do not depend on it.
  d.form.fields = {FieldSpec{.name = "m",
                             .description = "persons per cluster",
                             .label_key = kClusterSizeLabelKey,
                             .mask = "####",
                             .min = 1,
                             .max = 9999,
                             .x = 41,
                             .y = 2,
                             .label_x = 2,
                             .initial = 1},
                   FieldSpec{.name = "icc",
                             .description = "intracluster correlation",
                             .label_key = kClusterIccLabelKey,
                             .mask = "#.####",
                             .max = 1,
                             .integer = false,
                             .x = 41,
                             .y = 3,
                             .label_x = 2}};
  if (means) {
    // The means set a negative lower bound explicitly because they may lie below zero. The
    // standard deviation added after them sets no min of its own.
    FieldSpec mean1{.name = "m1",
                    .description = "mean in group 1",
                    .label_key = kClusterMean1LabelKey,
                    .mask = "#######.###",
                    .min = -9999999,
                    .max = 9999999,
                    .integer = false,
                    .x = 41,
                    .y = 4,
                    .label_x = 2};
    FieldSpec mean2{.name = "m2",
                    .description = "mean in group 2",
                    .label_key = kClusterMean2LabelKey,
                    .mask = "#######.###",
                    .min = -9999999,
                    .max = 9999999,
                    .integer = false,
                    .x = 41,
                    .y = 5,
                    .label_x = 2};
    // The means form ends up with five fields in the order m, icc, m1, m2, sd, on rows 2 to 6. One
    // standard deviation serves both groups, so there is no sd1 and sd2 pair as in the form for
    // two means without clusters.
    d.form.fields.insert(d.form.fields.end(), {mean1, mean2,
                                               FieldSpec{.name = "sd",
                                                         .description = "standard deviation of a person's value",
                                                         .label_key = kClusterSdLabelKey,
                                                         .mask = "#######.###",
                                                         .max = 9999999,
                                                         .integer = false,
                                                         .x = 41,
                                                         .y = 6,
                                                         .label_x = 2}});
  } else {
    // The percentages form has four fields in the order m, icc, p1, p2, on rows 2 to 5. It is one
    // row shorter than the means form, which accounts for the different window height and button
    // row.
    d.form.fields.insert(d.form.fields.end(), {FieldSpec{.name = "p1",
                                                         .description = "percent in group 1",
                                                         .label_key = kClusterPercent1LabelKey,
                                                         .mask = "###.##",
                                                         .max = 100,
                                                         .integer = false,
                                                         .x = 41,
                                                         .y = 4,
                                                         .label_x = 2},
                                               FieldSpec{.name = "p2",
                                                         .description = "percent in group 2",
                                                         .label_key = kClusterPercent2LabelKey,
                                                         .mask = "###.##",
                                                         .max = 100,
                                                         .integer = false,
                                                         .x = 41,
                                                         .y = 5,
                                                         .label_x = 2}});
  }
  // Keeps two empty rows between the last field and the buttons: the means end on row 6 and the
  // buttons follow on row 9, the percentages end on row 5 and the buttons follow on row 8.
  const int choices_y = means ? 9 : 8;
  d.form.choices = {AlphaChoice(2, choices_y, 3), PowerChoice(26, choices_y)};
  // The report area follows the buttons at a fixed distance of four rows, so it starts on row 13
  // for means and on row 12 for percentages. Changing choices_y moves both together.
  d.form.output_y = choices_y + 4;
  // The outcome is passed on to the report because the two forms differ in the number and meaning
  // of their fields from index 2 onward.
  d.compute = [outcome](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return ClusterDesignReport(outcome, v, report, ui);
  };
  // The same chart function is used for both outcomes and is not told which one applies.
  d.report_chart = ClusterDesignSizeChart();
  return d;
}
