#pragma once
// Reading a report's recorded numbers (the names of --json) for a chart:
// an estimate is recorded as NAME, NAME_lower and NAME_upper, each only
// when computed.

#include <optional>
#include <string>
#include <string_view>

#include "graphics/report_chart/forest_panel.h"
#include "ui/text_report.h"

struct RecordedEstimate {
  std::optional<double> value, lower, upper;
  bool Limits() const { return lower && upper; }
};

std::optional<double> FindNumber(const TextReport& report, std::string_view name);
RecordedEstimate FindEstimate(const TextReport& report, const std::string& name);

// A forest row of the estimate, its text with `decimals` decimals and
// `unit` after each number.
ForestRow EstimateRow(const std::string& label, const RecordedEstimate& e, ForestRow::Mark mark, int decimals,
                      const std::string& unit = "");

// A bar of `x` of `n` per `scale` with its Wilson score limits at the level
// in force (an attack rate, a proportion exposed: limits the reports do not
// record); no bar unless 0 <= x <= n and n >= 1.
ForestRow WilsonRow(const std::string& label, long double x, long double n, double scale);

// The language text `key` as a label: without its hot-key marks and the
// spaces that pad it for the report's columns.
std::string LabelText(int key);

// The subtitle of every report-style chart: "Point estimates and 95%
// confidence limits", in the language and at the level in force.
std::string ConfidenceSubtitle();
// "Relative risk (log scale)": a ratio axis's caption.
std::string LogScaleCaption(const std::string& name);
// "p = 0.783", or "p < 0.001" below the third decimal.
std::string PValueText(double p);
// "per 100" for a rate's scale.
std::string PerText(double scale);
