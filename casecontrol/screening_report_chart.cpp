/*
 * Builds two forest panels per chart and passes them, in order, to DrawEffectChart. Estimates are
 * not recomputed here: FindEstimate looks them up in the report by recorded name, so the report
 * has to be filled first. The vaccine chart also takes two bars straight from the input fields.
 */
#include "casecontrol/screening_report_chart.h"

#include "graphics/report_chart/effect_panels.h"
#include "graphics/report_chart/recorded_estimate.h"
#include "ui/chart_input.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kPositiveLikelihoodRatioKey = 1680;  // "Positive likelihood ratio"
constexpr int kNegativeLikelihoodRatioKey = 1681;  // "Negative likelihood ratio"

}  // namespace

void ScreeningReportChart(const ChartInput& input, Canvas& canvas) {
  const TextReport& r = input.report;
  ForestPanel percent;
  percent.caption = "%";
  // Each name must match the one the report records, letter for letter; the number beside it is
  // the text key of the row's label.
  static const struct {
    const char* name;
    int label;
  } kMeasures[] = {{"sensitivity", 468},
                   {"specificity", 469},
                   {"positive_predictive_value", 470},
                   {"negative_predictive_value", 471}};
  for (const auto& m : kMeasures)
    percent.rows.push_back(EstimateRow(GetStr(m.label), FindEstimate(r, m.name), ForestRow::Mark::Bar, 1, "%"));
  ForestPanel ratios;
  // On a log axis reciprocal ratios lie equally far from the line at 1, such as 0.5 and 2.
  ratios.logScale = true;
  ratios.reference = 1;
  ratios.caption = "(" + GetStr(kLogScaleKey) + ")";
  ratios.rows = {EstimateRow(GetStr(kPositiveLikelihoodRatioKey), FindEstimate(r, "positive_likelihood_ratio"),
                             ForestRow::Mark::Square, 2),
                 EstimateRow(GetStr(kNegativeLikelihoodRatioKey), FindEstimate(r, "negative_likelihood_ratio"),
                             ForestRow::Mark::Square, 2)};
  DrawEffectChart(canvas, input.Title(), {percent, ratios});
}

void VaccineScreeningReportChart(const ChartInput& input, Canvas& canvas) {
  const auto& f = input.values.fields;
  ForestPanel vaccinated;
  vaccinated.caption = "%";
  // The guard keeps f[0] and f[1] in range; with fewer fields the panel has no rows. These are
  // input values, so their limits stay empty.
  if (f.size() >= 2)
    vaccinated.rows = {
        EstimateRow(LabelText(422), {static_cast<double>(f[0]), {}, {}}, ForestRow::Mark::Bar, 1, "%"),
        EstimateRow(LabelText(423), {static_cast<double>(f[1]), {}, {}}, ForestRow::Mark::Bar, 1, "%")};
  ForestPanel efficacy;
  // Zero means no effect; the axis stays linear because efficacy can be negative.
  efficacy.reference = 0;
  efficacy.caption = "%";
  efficacy.rows = {EstimateRow(LabelText(421), FindEstimate(input.report, "vaccine_efficacy"),
                               ForestRow::Mark::Square, 1, "%")};
  DrawEffectChart(canvas, input.Title(), {vaccinated, efficacy});
}
