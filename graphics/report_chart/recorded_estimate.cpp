/*
 * Turns recorded numbers and counts into forest rows and puts together the texts that go with
 * them. FindEstimate gathers a value and its limits through FindNumber, and EstimateRow makes the
 * row; WilsonRow computes its estimate from counts and ends in EstimateRow too. Absence travels as
 * an empty optional all the way, so a number that was not computed shows as a dash.
 */
#include "graphics/report_chart/recorded_estimate.h"

#include <cmath>

#include "numeric/binomial_limits.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kPercentSKey = 1655;  // "per %s"

}  // namespace

std::optional<double> FindNumber(const TextReport& report, std::string_view name) {
  const long double* v = report.Find(name);
  // A NaN or infinity counts as not recorded, so callers need to test nothing but the optional.
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return static_cast<double>(*v);
}

RecordedEstimate FindEstimate(const TextReport& report, const std::string& name) {
  RecordedEstimate e{FindNumber(report, name), FindNumber(report, name + "_lower"),
                     FindNumber(report, name + "_upper")};
  // Limits mean nothing without their value and are dropped with it.
  if (!e.value) e.lower = e.upper = std::nullopt;
  return e;
}

ForestRow EstimateRow(const std::string& label, const RecordedEstimate& e, ForestRow::Mark mark, int decimals,
                      const std::string& unit) {
  ForestRow row;
  row.label = label;
  row.value = e.value;
  // Limits are taken as a pair, so the whisker and the text agree on whether there are any.
  if (e.Limits()) row.lower = e.lower, row.upper = e.upper;
  row.mark = mark;
  row.text = EstimateText(row.value, row.lower, row.upper, decimals, unit);
  return row;
}

ForestRow WilsonRow(const std::string& label, long double x, long double n, double scale) {
  RecordedEstimate e;
  // Counts that fail this, NaN included, leave the estimate empty: the row keeps its label, with a
  // dash and no bar.
  if (n >= 1 && x >= 0 && x <= n) {
    const Estimate w =
        WilsonInterval(static_cast<std::int32_t>(x), static_cast<std::int32_t>(n), CurrentSettings().ZValue);
    e.value = static_cast<double>(w.value) * scale;
    if (w.limits) e.lower = static_cast<double>(w.lower) * scale, e.upper = static_cast<double>(w.upper) * scale;
  }
  return EstimateRow(label, e, ForestRow::Mark::Bar, 2);
}

namespace {

// `s` without the spaces that pad it for the report's columns.
std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

}  // namespace

std::string LabelText(int key) { return Trimmed(StripTilde(GetStr(key))); }

std::string ConfidenceSubtitle() {
  return LabelText(529) + " " + ConfidenceLabel(CurrentSettings()) + " " + LabelText(530);
}

std::string LogScaleCaption(const std::string& name) { return Trimmed(name) + " (" + GetStr(kLogScaleKey) + ")"; }

// 0.0004 would round to "0.000", so it is given as a bound; 0.001 itself is written "p = 0.001".
std::string PValueText(double p) { return p < 0.001 ? "p < 0.001" : "p = " + FixedText(p, 3); }

std::string PerText(double scale) { return FormatStr(GetStr(kPercentSKey), FixedText(scale, 0)); }
