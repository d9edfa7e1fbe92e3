/*
 * Builds the descriptors of ten analyses: the form, its title, the callback that computes the
 * report and, for the size and power analyses of two groups, a chart. Each builder takes a
 * SizeFrame and then fills in or replaces what its own form needs. Building computes no result:
 * the title and compute callbacks run later and hand the entered values to the report functions.
 * The survey reports and the curve charts address the fields by position, so the order of a form's
 * fields is a contract with both. The helpers in the unnamed namespace hold what a family of forms
 * has in common.
 */
#include "samplesize/samplesize_descriptors.h"

#include "samplesize/design_choices.h"
#include "samplesize/power_report.h"
#include "samplesize/sample_size_report.h"
#include "samplesize/size_curve_chart.h"
#include "samplesize/survey_interval_report.h"
#include "samplesize/survey_size_report.h"
#include "samplesize/two_means_report.h"
#include "ui/analysis_commands.h"
#include "ui/form_fields.h"
#include "ui/language_strings.h"

namespace {

// The language texts of these descriptors (lang/KEST*.RES).
constexpr int kMeanKey = 112;                      // "~M~ean"
constexpr int kMedianKey = 113;                    // "M~e~dian"
constexpr int kPrevalenceSurveyKey = 236;          // "~P~revalence survey"
constexpr int kCohortStudyKey = 237;               // "~C~ohort study"
constexpr int kCaseControlStudyKey = 238;          // "C~a~se-control study"
constexpr int kConfidenceIntervalMeanKey = 537;    // "Confidence interval of a mean"
constexpr int kConfidenceIntervalMedianKey = 540;  // "Confidence interval of the median"
constexpr int kTwoPercentagesKey = 635;            // "~T~wo percentages"
constexpr int kTwoMeansKey = 1029;                 // "Two ~m~eans"

// A real (Real) or whole (Count) field from 0 to `max`, labelled.
FieldSpec Real(const char* name, const char* description, int label_key, const char* mask, long double max,
               int x, int y, int label_x, long double initial = 0) {
  // The lower bound is 0 for each field made here, so a caller whose field may go negative has to
  // replace min afterwards, as the means do. The designated initializers must keep the order in
  // which FieldSpec declares its members, or this does not compile.
  return FieldSpec{.name = name,
                   .description = description,
                   .label_key = label_key,
                   .mask = mask,
                   .min = 0,
                   .max = max,
                   .integer = false,
                   .x = x,
                   .y = y,
                   .label_x = label_x,
                   .initial = initial};
}

FieldSpec Count(const char* name, const char* description, int label_key, const char* mask, long double max,
                int x, int y, int label_x, long double initial = 0) {
  // Shares bounds and layout with Real and differs only in the integer flag. The largest max
  // passed in this namespace's callers is 999999999, which still fits the 32-bit integers the
  // survey reports cast these values to.
  FieldSpec f = Real(name, description, label_key, mask, max, x, y, label_x, initial);
  f.integer = true;
  return f;
}

// The three sample-size windows: 65 x 18, three labelled lines, the
// significance and power buttons, the report from row 11.
AnalysisDescriptor SampleSize(SizeDesign design, const char* name, const char* summary, std::uint16_t command,
                              std::uint16_t help, const FieldSpec (&fields)[3]) {
  AnalysisDescriptor d = SizeFrame(name, summary, command, help, 18);
  // The design is captured by value because the callback is called after this function has
  // returned; a reference to the parameter would dangle.
  d.title = [design] { return SampleSizeTitle(design); };
  // The form gets its own copy of the caller's array. The parameter type accepts exactly three
  // fields, which fill rows 2 to 4 and leave the buttons on row 7 clear.
  d.form.fields.assign(std::begin(fields), std::end(fields));
  d.form.choices = {AlphaChoice(2, 7, 3), PowerChoice(26, 7)};
  d.form.output_y = 11;
  d.compute = [design](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return SampleSizeReport(design, v, report, ui);
  };
  // The chart picks the field to vary by index: field 1, the ratio to detect, for the cohort and
  // case-control designs, and field 2, the second percentage, for two percentages. Reordering a
  // caller's fields would make the curve follow another value.
  d.report_chart = SampleSizeCurveChart(design);
  return d;
}

// A power form asks for the size of group 1 and offers no power choice, since the power is the
// result. The two designs differ in names and texts, but not in the order, bounds or rows of their
// fields, which lets them share one chart.
AnalysisDescriptor Power(PowerDesign design, const char* name, const char* summary, std::uint16_t command,
                         std::uint16_t help) {
  AnalysisDescriptor d = SizeFrame(name, summary, command, help, 21);
  d.title = [design] { return PowerTitle(design); };
  const bool cohort = design == PowerDesign::Cohort;
  // The label numbers 1 to 4 follow the field order. The third field is named "rr" or "or" by
  // design but stays at index 2, the index PowerCurveChart uses.
  d.form.fields = {
      Count("n", cohort ? "subjects exposed (group 1)" : "cases (group 1)", PowerLabelKey(design, 1), "######",
            999999, 50, 2, 4),
      Real("r", cohort ? "ratio unexposed : exposed" : "ratio controls : cases", PowerLabelKey(design, 2),
           "##.###", 9.99L, 50, 3, 4, 1),
      Real(cohort ? "rr" : "or", cohort ? "relative risk" : "odds ratio", PowerLabelKey(design, 3), "###.##", 100,
           50, 4, 4),
      Real("p0", cohort ? "percent ill among the unexposed" : "percent exposed among the controls",
           PowerLabelKey(design, 4), "###.##", 100, 50, 5, 4)};
  d.form.choices = {AlphaChoice(5, 8, 2)};
  d.form.output_y = 11;
  d.compute = [design](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return PowerReport(design, v, report, ui);
  };
  d.report_chart = PowerCurveChart();
  return d;
}

// The five values of a two-means design, on window rows y to y + 4.
std::vector<FieldSpec> MeansDesign(int y) {
  // With y = 2 the ratio stands on row 2, the means on rows 3 and 4 and the standard deviations on
  // rows 5 and 6.
  FieldSpec mean1 = Real("m1", "mean in group 1", 1022, "#######.###", 9999999, 41, y + 1, 2);
  FieldSpec mean2 = Real("m2", "mean in group 2", 1023, "#######.###", 9999999, 41, y + 2, 2);
  // Means may be negative, unlike the ratio and the standard deviations. The bound has to be set
  // before the list below is built, because the list takes copies of both fields.
  mean1.min = mean2.min = -9999999;
  return {Real("r", "ratio group 2 : group 1", 633, "##.###", 10, 41, y, 2, 1), mean1, mean2,
          Real("sd1", "standard deviation in group 1", 1024, "#######.###", 9999999, 41, y + 3, 2),
          Real("sd2", "standard deviation in group 2", 1025, "#######.###", 9999999, 41, y + 4, 2)};
}

}  // namespace

AnalysisDescriptor SampleSizeCohortDescriptor() {
  // Built once, on the first call, and only read afterwards; each descriptor receives its own copy
  // through SampleSize.
  static const FieldSpec fields[3] = {
      Real("r", "ratio unexposed : exposed", 406, "##.###", 9.9999L, 41, 2, 2, 1),
      Real("rr", "relative risk to detect", 407, "##.###", 99.999L, 41, 3, 2),
      Real("p0", "percent ill among the unexposed", 408, "###.##", 100, 41, 4, 2)};
  AnalysisDescriptor d = SampleSize(SizeDesign::Cohort, "ss-cohort", "Sample size of a cohort study (relative risk)",
                                    cmSampleSizeCohort, hcSampleSizeCohort, fields);
  // The power analysis of a cohort study carries the same menu text, so the name and the command,
  // not this text, tell the two apart.
  d.menu_text_key = kCohortStudyKey;
  return d;
}

AnalysisDescriptor SampleSizeCaseControlDescriptor() {
  static const FieldSpec fields[3] = {
      Real("r", "ratio controls : cases", 413, "##.###", 9.9999L, 41, 2, 2, 1),
      Real("or", "odds ratio to detect", 414, "##.###", 100, 41, 3, 2),
      Real("p0", "percent exposed among the controls", 415, "###.##", 99.999L, 41, 4, 2)};
  AnalysisDescriptor d = SampleSize(SizeDesign::CaseControl, "ss-case-control",
                                    "Sample size of a case-control study (odds ratio)", cmSampleSizeCaseControl, hcSampleSizeCaseControl,
                                    fields);
  d.menu_text_key = kCaseControlStudyKey;
  return d;
}

AnalysisDescriptor SampleSizePercentsDescriptor() {
  // The second and third fields are two percentages here, not an effect ratio and a baseline
  // level. This is why the chart treats SizeDesign::Percentages as a case of its own.
  static const FieldSpec fields[3] = {Real("r", "ratio group 2 : group 1", 633, "##.###", 10, 41, 2, 2, 1),
                                      Real("p1", "percent in group 1", 1008, "###.##", 100, 41, 3, 2),
                                      Real("p2", "percent in group 2", 1009, "###.##", 100, 41, 4, 2)};
  AnalysisDescriptor d = SampleSize(SizeDesign::Percentages, "ss-percents",
                                    "Sample size of a cohort study (two percentages)", cmSampleSizePercentages, hcSampleSizePercentages,
                                    fields);
  d.menu_text_key = kTwoPercentagesKey;
  return d;
}

AnalysisDescriptor PowerCohortDescriptor() {
  AnalysisDescriptor d =
      Power(PowerDesign::Cohort, "power-cohort", "Power of a cohort study (relative risk)", cmPowerCohort, hcPowerCohort);
  d.menu_text_key = kCohortStudyKey;
  return d;
}

AnalysisDescriptor PowerCaseControlDescriptor() {
  AnalysisDescriptor d = Power(PowerDesign::CaseControl, "power-case-control",
                               "Power of a case-control study (odds ratio)", cmPowerCaseControl, hcPowerCaseControl);
  d.menu_text_key = kCaseControlStudyKey;
  return d;
}

AnalysisDescriptor SurveySizeDescriptor() {
  AnalysisDescriptor d =
      SizeFrame("ss-survey", "Sample size of a prevalence survey", cmSurveySampleSize, hcSurveySampleSize, 17);
  d.menu_text_key = kPrevalenceSurveyKey;
  d.title = SurveySizeTitle;
  // SurveySizeReport reads these by index: population, precision, prevalence, design effect. The
  // population starts at its maximum and the design effect at 1, while precision and prevalence
  // start at 0, which the report refuses until they are filled in.
  d.form.fields = {Count("pop", "population size", 416, "######", 999999, 27, 3, 2, 999999),
                   Real("prec", "desired precision, percent", 417, "###.##", 99.99L, 27, 4, 2),
                   Real("prev", "expected prevalence, percent", 418, "###.##", 99.99L, 27, 5, 2),
                   Real("deff", "design effect", 419, "###.##", 999.99L, 27, 6, 2, 1)};
  // The report takes its confidence level from this choice through ChosenLevelOf, not from the
  // settings as the mean and median intervals do.
  d.form.choices = {AlphaChoice(38, 3, 0)};
  d.form.output_y = 9;
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return SurveySizeReport(v, report, ui);
  };
  return d;
}

AnalysisDescriptor MeanIntervalDescriptor() {
  AnalysisDescriptor d = SizeFrame("mean-ci", "Confidence interval of a survey mean", cmSurveyMean, hcSurveyMean, 15);
  d.menu_text_key = kMeanKey;
  // The text is fetched at each call, so the title is whatever GetStr returns when the title is
  // asked for, not when the descriptor was built.
  d.title = [] { return GetStr(kConfidenceIntervalMeanKey); };
  // The fields end left of the button column (from column 50), which
  // reaches down to their rows.
  FieldSpec mean = Real("mean", "mean", 452, "#####.####", 999999999, 30, 2, 3);
  mean.min = -99999999;
  // MeanIntervalReport reads mean, standard deviation, n and population at indexes 0 to 3. No
  // alpha choice is added, because that report uses the level of the current settings.
  d.form.fields = {mean, Real("sd", "standard deviation", 453, "#####.####", 999999999, 30, 3, 3),
                   Count("n", "sample size", 235, "#########", 999999999, 30, 4, 3),
                   Count("pop", "population size", 416, "#########", 999999999, 30, 5, 3, 999999999)};
  d.form.output_y = 7;
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return MeanIntervalReport(v, report, ui);
  };
  return d;
}

AnalysisDescriptor MedianRankDescriptor() {
  AnalysisDescriptor d =
      SizeFrame("median-ci", "Ranks of a median and of its confidence limits", cmMedianRank, hcMedianRank, 15);
  d.menu_text_key = kMedianKey;
  d.title = [] { return GetStr(kConfidenceIntervalMedianKey); };
  // The report reads this one value at index 0. It starts at 0, which the report rejects, so a
  // size must be entered first.
  d.form.fields = {Count("n", "number of ordered values", 235, "#########", 999999999, 30, 4, 3)};
  d.form.output_y = 6;
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return MedianRankReport(v, report, ui);
  };
  return d;
}

AnalysisDescriptor TwoMeansSizeDescriptor() {
  AnalysisDescriptor d =
      SizeFrame("ss-means", "Sample size for comparing two means", cmSampleSizeMeans, hcTwoMeansSize, 20);
  d.menu_text_key = kTwoMeansKey;
  d.form.output_y = 13;
  d.title = TwoMeansSizeTitle;
  d.form.fields = MeansDesign(2);
  d.form.choices = {AlphaChoice(2, 9, 3), PowerChoice(26, 9)};
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return TwoMeansSizeReport(v, report, ui);
  };
  d.report_chart = TwoMeansSizeCurveChart();
  return d;
}

AnalysisDescriptor TwoMeansPowerDescriptor() {
  AnalysisDescriptor d = SizeFrame("power-means", "Power for comparing two means", cmPowerMeans, hcTwoMeansSize, 21);
  d.menu_text_key = kTwoMeansKey;
  d.form.output_y = 14;
  d.title = TwoMeansPowerTitle;
  d.form.fields = {Count("n", "subjects in group 1", 1026, "######", 999999, 41, 2, 2)};
  // Because n comes first, the shared design starts one row lower and ends on row 7, and each of
  // its indexes grows by one: the second mean is field 2 in the size form and field 3 here.
  // TwoMeansPowerCurveChart counts on that shift.
  const std::vector<FieldSpec> design = MeansDesign(3);
  d.form.fields.insert(d.form.fields.end(), design.begin(), design.end());
  d.form.choices = {AlphaChoice(5, 10, 2)};
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
    return TwoMeansPowerReport(v, report, ui);
  };
  d.report_chart = TwoMeansPowerCurveChart();
  return d;
}
