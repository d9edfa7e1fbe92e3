/*
 * Checks the four values of a prevalence survey, computes the number of subjects and writes the
 * report. Percentages are entered and reported as percents but calculated as fractions. Bad input
 * ends the run with a data error before anything is written.
 */
#include "samplesize/survey_size_report.h"

#include <cstdint>
#include <string>
#include <vector>

#include "numeric/survey_size.h"
#include "samplesize/design_choices.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kPrevalenceSurveyKey = 236;             // "~P~revalence survey"
constexpr int kPopulationSizeKey = 416;               // "Pop~u~lation size"
constexpr int kDesiredPrecisionPercentKey = 417;      // "~D~esired precision (%)"
constexpr int kExpectedPrevalencePercentKey = 418;    // "Expected pre~v~alence (%)"
constexpr int kMoreSubjectsThanPopulationKey = 1002;  // "More subjects than the population: survey all of it. "

}  // namespace

// The tilde marks are removed from the joined text, so "~P~revalence survey" appears as
// "Prevalence survey". The form and the report heading share this title.
std::string SurveySizeTitle() { return StripTilde(GetStr(kSampleSizeKey) + ", " + GetStr(kPrevalenceSurveyKey)); }

ComputeOutcome SurveySizeReport(const AnalysisValues& values, ReportSink& report, Interaction& ui) {
  const auto population = static_cast<std::int32_t>(values.fields.at(0));
  const long double precision = values.fields.at(1), prevalence = values.fields.at(2),
                    deff = values.fields.at(3);
  // A precision of 5 percent becomes 0.05 here; the entered values are kept for printing.
  const long double d = precision / 100, p = prevalence / 100;

  // Problems are collected first, so one message covers all the wrong fields at once.
  std::vector<std::string> problems;
  if (population == 0) problems.push_back(StripTilde(GetStr(kPopulationSizeKey)) + " >1");
  if (d <= 0 || d >= 1) problems.push_back(StripTilde(GetStr(kDesiredPrecisionPercentKey)) + " >0.0%, <100.0%");
  if (p <= 0 || p >= 1) problems.push_back(StripTilde(GetStr(kExpectedPrevalencePercentKey)) + " >0.0%, <100.0%");
  // The form admits design effects up to 999.99, so the narrower range has to be enforced here.
  if (deff < 0.05L || deff > 20) problems.push_back(StripTilde(GetStr(kDesignEffectKey)) + " >0.05, <20.0");
  if (!problems.empty()) {
    ShowDataErrors(ui, problems);
    return ComputeOutcome::DataError;
  }

  // The level comes from the choice made in this form; alpha is a fraction.
  const auto [alpha, z, confidence] = ChosenLevelOf(values);
  const SurveySize size = PrevalenceSurveySize(population, d, p, deff, z);

  report.Write("\n\n" + SurveySizeTitle() + "\n\n");
  report.Write(SizeLine(GetStr(kPopulationSizeKey), RealToStr(population, 1, 0)));
  // Printed with one decimal, while the number recorded below keeps the entered value.
  report.Write(SizeLine(GetStr(kDesiredPrecisionPercentKey), RealToStr(precision, 2, 1)));
  report.Write(SizeLine(GetStr(kExpectedPrevalencePercentKey), RealToStr(prevalence, 2, 1)));
  report.Write(SizeLine(GetStr(kDesignEffectKey), RealToStr(deff, 2, 1)));
  report.Write(SizeLine(GetStr(kConfidenceLevelKey), confidence));
  report.Write("\n" + SizeLine(GetStr(kSampleSizeKey), RealToStr(size.subjects, 1, 0)));
  if (size.capped) report.Write(GetStr(kMoreSubjectsThanPopulationKey));
  report.Number("population", population);
  report.Number("precision", precision);
  report.Number("prevalence", prevalence);
  report.Number("design_effect", deff);
  // An alpha of 0.05 is recorded as a confidence of 95.
  report.Number("confidence", 100 * (1 - alpha));
  report.Number("sample_size", size.subjects);
  report.Method(kMethodSurveySize);
  return ComputeOutcome::Reported;
}
