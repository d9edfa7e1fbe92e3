#include "graphics/report_chart/recorded_estimate.h"

#include <cmath>

#include "ui/language_strings.h"
#include "ui/settings.h"

std::optional<double> FindNumber(const TextReport& report, std::string_view name) {
  const long double* v = report.Find(name);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return static_cast<double>(*v);
}

RecordedEstimate FindEstimate(const TextReport& report, const std::string& name) {
  RecordedEstimate e{FindNumber(report, name), FindNumber(report, name + "_lower"),
                     FindNumber(report, name + "_upper")};
  if (!e.value) e.lower = e.upper = std::nullopt;
  return e;
}

ForestRow EstimateRow(const std::string& label, const RecordedEstimate& e, ForestRow::Mark mark, int decimals,
                      const std::string& unit) {
  ForestRow row;
  row.label = label;
  row.value = e.value;
  if (e.Limits()) row.lower = e.lower, row.upper = e.upper;
  row.mark = mark;
  row.text = EstimateText(row.value, row.lower, row.upper, decimals, unit);
  return row;
}

namespace {

// A language text without the spaces that pad it for the report's columns.
std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

}  // namespace

std::string ConfidenceSubtitle() {
  return Trimmed(GetStr(529)) + " " + CurrentSettings().ConfidenceText + " " + Trimmed(GetStr(530));
}

std::string LogScaleCaption(const std::string& name) { return Trimmed(name) + " (" + GetStr(1656) + ")"; }

std::string PValueText(double p) { return p < 0.001 ? "p < 0.001" : "p = " + FixedText(p, 3); }

std::string PerText(double scale) { return FormatStr(GetStr(1655), FixedText(scale, 0)); }
