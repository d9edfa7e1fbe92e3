/*
 * Builds the form, menu binding and compute callback for two proportion analyses and a cluster
 * ratio estimate. The two proportion descriptors come from one builder that takes the sampling
 * kind, so their shared numerator and denominator fields cannot drift apart. Nothing is calculated
 * here: each descriptor stores callbacks that later receive the typed values and pass them to
 * ProportionReport or ClusterRatioReport. Those values travel in form order, so the order in which
 * fields are added is a contract with the report code. The ratio form is instead a grid of rows,
 * one for each cluster, with its heads and row marks laid out by hand.
 */
#include "probability/survey_descriptors.h"

#include "probability/cluster_ratio_report.h"
#include "probability/proportion_report.h"
#include "ui/analysis_commands.h"
#include "ui/conversions.h"
#include "ui/form_fields.h"
#include "ui/language_strings.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kDesignEffectKey = 419;                // "Design e~f~fect"
constexpr int kNumeratorKey = 441;                   // "~N~umerator"
constexpr int kClusterSurveyRatioEstimateKey = 542;  // "Cluster survey, ratio estimate"
constexpr int kClusterRatioEstimateKey = 546;        // "Cluster ~r~atio estimate"
constexpr int kDenominatorKey = 606;                 // "~D~enominator"
constexpr int kExpectedPercentKey = 1966;            // "E~x~pected % to test"

// Heads over the cluster survey's groups: cluster, numerator, denominator.
constexpr int kClusterHead = 1761, kNumeratorHead = 1762, kDenominatorHead = 1763;

// The sampling kind picks the name, texts, command, help context, third field and height;
// everything else is common to both forms. The same value is handed on to ProportionTitle and
// ProportionReport, so form and report agree on what the third field means.
AnalysisDescriptor Proportion(SurveySampling sampling) {
  const bool cluster = sampling == SurveySampling::Cluster;
  AnalysisDescriptor d;
  d.name = cluster ? "proportion-cluster" : "proportion";
  d.summary = cluster ? "Proportion from a cluster sample, limits on the effective size"
                      : "Proportion from a simple random sample: score, exact, mid-p and other limits";
  // The cluster form is the one bound to cmSurveyProportionScore, although that name does not
  // mention clusters.
  d.command = cluster ? cmSurveyProportionScore : cmSurveyProportion;
  d.menu_text_key = cluster ? 497 : 496;
  d.help_context = cluster ? hcSurveyProportionCluster : hcSurveyProportion;
  // Captured by value because the callback outlives this call; a reference to the parameter would
  // dangle once the descriptor is returned.
  d.title = [sampling] { return ProportionTitle(sampling); };
  d.form.fields = {FieldSpec{.name = "x",
                             .description = "numerator (with the characteristic)",
                             .label_key = kNumeratorKey,
                             .mask = "######",
                             .max = 999999,
                             .x = 35,
                             .y = 2,
                             .label_x = 7},
                   FieldSpec{.name = "n",
                             .description = "denominator (in the sample)",
                             .label_key = kDenominatorKey,
                             .mask = "######",
                             .max = 999999,
                             .x = 35,
                             .y = 3,
                             .label_x = 7}};
  // Both branches add the third value that ProportionReport reads after X and N, so exactly one of
  // them must run and the field must stay in third place. The design effect starts at 1, which
  // leaves the sample size as it is; with N = 400 and a design effect of 1.6 the limits rest on
  // 400 / 1.6 = 250.
  if (cluster) {
    d.form.fields.push_back(FieldSpec{.name = "deff",
                                      .description = "design effect",
                                      .label_key = kDesignEffectKey,
                                      .mask = "##.##",
                                      .max = 99.9999L,
                                      .integer = false,
                                      .x = 35,
                                      .y = 4,
                                      .label_x = 7,
                                      .initial = 1});
  } else {
    // Optional: the exact binomial test of an expected percentage, none at 0.
    FieldSpec expected{.name = "expected",
                       .description = "expected percentage to test (0: none)",
                       .label_key = kExpectedPercentKey,
                       .mask = "##.####",
                       .max = 99.9999L,
                       .integer = false,
                       .x = 35,
                       .y = 4,
                       .label_x = 7};
    expected.option = "expected";
    d.form.fields.push_back(expected);
  }
  d.form.width = 65;
  d.form.height = cluster ? 15 : 17;
  // Two rows below the last field, which both variants have on row 4.
  d.form.output_y = 6;
  d.form.chart_button = false;
  d.computing_box = true;
  d.compute = [sampling](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return ProportionReport(sampling, v, report, ui);
  };
  return d;
}

}  // namespace

AnalysisDescriptor ProportionDescriptor() { return Proportion(SurveySampling::Simple); }

AnalysisDescriptor ProportionClusterDescriptor() { return Proportion(SurveySampling::Cluster); }

AnalysisDescriptor ClusterRatioDescriptor() {
  AnalysisDescriptor d;
  d.name = "cluster-ratio";
  d.summary = "Proportion from a cluster survey as a ratio estimate, with the design effect";
  d.command = cmClusterSurvey;
  d.menu_text_key = kClusterRatioEstimateKey;
  d.help_context = hcClusterRatio;
  d.title = [] { return GetStr(kClusterSurveyRatioEstimateKey); };
  // The fields below describe one row only; the form repeats them for each cluster.
  d.form.layout = FormLayout::Rows;
  // Four groups of twelve clusters: the cluster's number right-justified
  // in columns 14 g + 4 and 5 (its label from 14 g + 3), the numerator at
  // 14 g + 7, the denominator at 14 g + 12; "N°" at column 2 of each row.
  d.form.row_fields = {FieldSpec{.name = "num",
                                 .description = "respondents with the characteristic",
                                 .mask = "###",
                                 .max = 999,
                                 .x = 7,
                                 .y = 2,
                                 .label_x = 3},
                       FieldSpec{.name = "den",
                                 .description = "respondents examined",
                                 .mask = "###",
                                 .max = 999,
                                 .x = 12,
                                 .y = 2,
                                 .label_x = 12}};
  // Rows count from 0 but clusters are shown from 1. The leading blank keeps one-digit numbers
  // aligned with two-digit ones: r = 8 gives " ~9~" and r = 9 gives "~10~".
  d.form.row_label = [](int r) { return std::string(r + 1 < 10 ? " " : "") + "~" + IntToStr(r + 1) + "~"; };
  d.form.row_name = [](int r) { return "N°" + IntToStr(r + 1); };
  d.form.min_rows = 1;
  d.form.max_rows = kClusterRows;
  d.form.rows_per_group = 12;
  // Added to a field's x for each further group: numerators stand at 7, 21, 35 and 49,
  // denominators at 12, 26, 40 and 54. The heads below repeat this 14 as a literal, so change them
  // together.
  d.form.group_step = 14;
  // "Clust Num  Den      Num  Den ...": each group's heads over its fields.
  d.form.texts = {{2, 1, [] {
    // The text of the cluster head is the base string; the other heads are then placed into it at
    // fixed positions.
    std::string heads = GetStr(kClusterHead);
    for (int g = 0; g < 4; ++g) {
      PutAt(GetStr(kNumeratorHead), heads, 7 + 14 * g);
      PutAt(GetStr(kDenominatorHead), heads, 12 + 14 * g);
    }
    return heads;
  }}};
  // One mark for each of the twelve rows of a group, on rows 2 to 13, starting at the fields' y of
  // 2. The loop must follow rows_per_group, and must come after the assignment to texts, which
  // would discard the marks.
  for (int r = 0; r < 12; ++r) d.form.texts.push_back({2, 2 + r, [] { return std::string("N°"); }});
  d.form.width = 75;
  d.form.height = 22;
  d.form.output_y = 15;
  d.form.chart_button = false;
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return ClusterRatioReport(v, report, ui);
  };
  return d;
}
