/*
 * Writes the reports for the confidence interval of a mean and for the ranks of a median with its
 * limits. Both take the entered values by position and the confidence level from the current
 * settings, reject unusable input with a message before anything is written, and leave the
 * calculation to the numeric functions. Results go out twice: as formatted lines for the reader
 * and as named, unrounded numbers.
 */
#include "samplesize/survey_interval_report.h"

#include <cstdint>
#include <string>

#include "numeric/survey_size.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kPopulationSizeKey = 416;               // "Pop~u~lation size"
constexpr int kMeanKey = 452;                         // "Mea~n~"
constexpr int kConfidenceIntervalKey = 518;           // "Confidence interval"
constexpr int kConfidenceIntervalMeanKey = 537;       // "Confidence interval of a mean"
constexpr int kPopulationSmallerThanSampleKey = 538;  // "Population smaller than the sample: taken as unlimited. "
constexpr int kSampleSmallerThan30Key = 539;          // "Sample smaller than 30: the interval is approximate. "
constexpr int kConfidenceIntervalMedianKey = 540;     // "Confidence interval of the median"
constexpr int kRankMedianKey = 541;                   // "Rank of the median"
constexpr int kRanksReadKey = 1003;                   // "Ranks to read"

// One layout for the rows of both reports, so that labels and values line up.
std::string Line(const std::string& label, const std::string& value) { return ValueLine(label, value, 30, 15); }

// "Alpha= 5%": the alpha risk in percent, with the decimals a level of
// 99.9% or 99.99% needs.
std::string AlphaText(const Settings& s) {
  // The limits lie just under 1 and 0.1 so that a small rounding error in the product does not
  // change the number of decimals. A risk of 0.05 gives 5 and no decimals, 0.001 gives 0.1 and
  // one, 0.0001 gives 0.01 and two.
  const long double percent = s.AlphaRisk * 100;
  return "Alpha=" + RealToStr(percent, 2, percent > 0.99L ? 0 : (percent > 0.099L ? 1 : 2)) + "%";
}

std::string IntervalLabel(const Settings& s) {
  return GetStr(kConfidenceIntervalKey) + " (" + ConfidenceLabel(s) + ")";
}

std::string Pair(long double lower, long double upper) { return RealToStr(lower, 1, 2) + LimitsSeparator() + RealToStr(upper, 1, 2); }

}  // namespace

ComputeOutcome MeanIntervalReport(const AnalysisValues& values, ReportSink& report, Interaction& ui) {
  const Settings& settings = CurrentSettings();
  const long double mean = values.fields.at(0), sd = values.fields.at(1);
  // The form accepts whole numbers up to 999999999, which fits 32 bits.
  const auto n = static_cast<std::int32_t>(values.fields.at(2));
  const auto population = static_cast<std::int32_t>(values.fields.at(3));

  long double h = 0;
  // The half width comes back through h, and the return value tells whether it was computed and
  // under which condition. It has to be tested before h is used.
  const int code = MeanHalfWidth(n, population, sd, settings.ZValue, h);
  if (code == kMeanNotComputed) {
    ShowDataErrors(ui, {StripTilde(GetStr(kStandardDeviationKey) + ", " + GetStr(kSampleSizeKey) + ", " +
                                   GetStr(kPopulationSizeKey)) +
                        " <> 0"});
    return ComputeOutcome::DataError;
  }

  report.Write("\n\n" + GetStr(kConfidenceIntervalMeanKey) + ", " + AlphaText(settings) + "\n\n");
  report.Write(Line(GetStr(kMeanKey), RealToStr(mean, 1, 3)));
  report.Write(Line(GetStr(kStandardDeviationKey), RealToStr(sd, 1, 3)) + "\n");
  report.Write(Line(GetStr(kSampleSizeKey), RealToStr(n, 1, 0)));
  report.Write(Line(GetStr(kPopulationSizeKey), RealToStr(population, 1, 0)) + "\n");
  // The interval is symmetric: a mean of 120 with a half width of 2.5 is printed with the limits
  // 117.50 and 122.50.
  report.Write("\n" + Line(IntervalLabel(settings), Pair(mean - h, mean + h)));
  // One code is returned, so at most one of these two notes appears. The population printed above
  // remains the one entered, even when the note says it was taken as unlimited.
  if (code == kMeanSmallSample) report.Write(GetStr(kSampleSmallerThan30Key));
  if (code == kMeanUnlimitedPopulation) report.Write(GetStr(kPopulationSmallerThanSampleKey));
  report.Number("mean", mean);
  report.Number("sd", sd);
  report.Number("n", n);
  report.Number("population", population);
  report.Number("half_width", h);
  report.Number("mean_lower", mean - h);
  report.Method(kMethodMeanInterval);
  report.Number("mean_upper", mean + h);
  return ComputeOutcome::Reported;
}

ComputeOutcome MedianRankReport(const AnalysisValues& values, ReportSink& report, Interaction& ui) {
  const Settings& settings = CurrentSettings();
  const auto n = static_cast<std::int32_t>(values.fields.at(0));
  // Catches the field's initial value of 0 before the ranks are computed.
  if (n <= 0) {
    ShowDataErrors(ui, {StripTilde(GetStr(kSampleSizeKey)) + " > 0"});
    return ComputeOutcome::DataError;
  }
  const MedianRanks ranks = MedianRankInterval(n, settings.ZValue);
  report.Write("\n\n" + GetStr(kConfidenceIntervalMedianKey) + "\n" + AlphaText(settings) + "\n\n");
  report.Write(Line(GetStr(kSampleSizeKey), RealToStr(n, 1, 0)) + "\n");
  // The median rank and its limits are printed with two decimals; first and last, the ranks to
  // read in the ordered data, are printed as they are.
  report.Write(Line(GetStr(kRankMedianKey), RealToStr(ranks.median, 1, 2)));
  report.Write(Line(IntervalLabel(settings), Pair(ranks.lower, ranks.upper)));
  report.Write(Line(GetStr(kRanksReadKey), std::to_string(ranks.first) + ", " + std::to_string(ranks.last)));
  report.Number("n", n);
  report.Number("median_rank", ranks.median);
  report.Number("rank_lower", ranks.lower);
  report.Method(kMethodMedianRanks);
  report.Number("rank_upper", ranks.upper);
  report.Number("rank_first", ranks.first);
  report.Number("rank_last", ranks.last);
  return ComputeOutcome::Reported;
}
