// Every analysis of the list on values its form accepts: a field's value is
// its lowest, its highest or one between (small counts often, where the
// edge cases lie), the rows between the fewest and the most allowed, any
// choice and check box. The computation must end with one of its outcomes,
// a written report must end with its line end, its charts (the screen's and
// the report style's) must draw, and the numbers it records must make
// sense: every recorded x with x_lower and x_upper in order, probabilities
// (names ending in _p or holding "prob" or "p_value") in [0, 1].

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "analyses/analysis_list.h"
#include "fuzz/exact_limits.h"
#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_check.h"
#include "platform/canvas/recording_canvas.h"
#include "ui/chart_input.h"
#include "ui/compute_report.h"
#include "ui/language_strings.h"
#include "ui/quiet_interaction.h"
#include "ui/text_report.h"

namespace {

// x <= y, allowing rounding in the last digits.
bool NotAbove(long double x, long double y) {
  return x <= y + 1e-12L * std::fabs(y) + 1e-15L;
}

bool IsProbability(const std::string& name) {
  return name.ends_with("_p") || name.find("prob") != std::string::npos || name.find("p_value") != std::string::npos;
}

void CheckNumbers(const TextReport& report) {
  for (const auto& [name, value] : report.Numbers()) {
    if (IsProbability(name)) Check(value >= 0 && value <= 1);
    if (!name.ends_with("_lower")) continue;
    const std::string estimate = name.substr(0, name.size() - 6);
    const long double* at = report.Find(estimate);
    const long double* upper = report.Find(estimate + "_upper");
    if (!at || !upper || !std::isfinite(*at)) continue;
    if (std::isfinite(value)) Check(NotAbove(value, *at));
    if (std::isfinite(*upper)) Check(NotAbove(*at, *upper));
  }
}

long double Draw(FuzzBytes& in, const FieldSpec& field) {
  const bool ranged = field.min != 0 || field.max != 0;
  const long double lo = ranged ? field.min : -1e6L, hi = ranged ? field.max : 1e6L;
  switch (in.Byte() % 4) {
    case 0: return lo;
    case 1: return hi;
    case 2:  // near the low end
      if (field.integer) return static_cast<long double>(in.Int(static_cast<std::int64_t>(lo),
                                                                 static_cast<std::int64_t>(std::fmin(hi, lo + 30))));
      return in.Real(lo, std::fmin(hi, lo + 1));
    default:
      if (field.integer)
        return static_cast<long double>(in.Int(static_cast<std::int64_t>(lo), static_cast<std::int64_t>(hi)));
      return in.Real(lo, hi);
  }
}

// English texts, and an exact r x c test bounded well within libFuzzer's
// time-out and memory limit: a table past them reports why and goes on to
// its Monte Carlo p, as it does past the program's own bounds.
bool Prepare() {
  StringList english;
  if (english.Load(std::string(KESTRAVO_LANG_DIR) + "/KESTENG.RES", nullptr)) SetCurrentStrings(std::move(english));
  SetExactLimits(kFuzzExactLimits);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = Prepare();
  (void)prepared;
  const auto& list = AllAnalyses();
  FuzzBytes in(data, size);
  const AnalysisDescriptor& analysis = list[static_cast<std::size_t>(in.Int(0, static_cast<std::int64_t>(list.size()) - 1))];
  const FormSpec& form = analysis.form;
  AnalysisValues values;
  for (const FieldSpec& field : form.fields) values.fields.push_back(Draw(in, field));
  if (form.max_rows > 0) {
    const auto rows = in.Int(form.min_rows, form.max_rows);
    // A square table has as many columns as rows; a table of chosen
    // columns has the same number in every row.
    std::size_t width = form.row_fields.size();
    if (form.square)
      width = std::min(width, static_cast<std::size_t>(rows));
    else if (form.max_columns > 0)
      width = static_cast<std::size_t>(in.Int(form.min_columns, form.max_columns));
    for (std::int64_t r = 0; r < rows; ++r) {
      std::vector<long double> row;
      for (std::size_t j = 0; j < width; ++j) row.push_back(Draw(in, form.row_fields[j]));
      values.rows.push_back(std::move(row));
    }
  }
  for (const ChoiceSpec& choice : form.choices)
    values.choices.push_back(static_cast<int>(in.Int(0, static_cast<std::int64_t>(choice.values.size()) - 1)));
  for (std::size_t i = 0; i < form.checks.size(); ++i) values.checks.push_back(in.Bool());

  QuietInteraction ui;
  TextReport report;
  GraphText graph;
  const ComputeOutcome outcome = ComputeReport(analysis, values, report, ui, graph);
  Check(outcome == ComputeOutcome::Reported || outcome == ComputeOutcome::DataError ||
        outcome == ComputeOutcome::Cancelled);
  if (outcome != ComputeOutcome::Reported) return 0;
  Check(!report.Text().empty() && report.Text().back() == '\n');
  CheckNumbers(report);
  if (analysis.chart) {
    RecordingCanvas canvas(640, 480);
    analysis.chart(graph, canvas);
  }
  if (analysis.report_chart) {
    RecordingCanvas canvas(1500, 1000);
    analysis.report_chart({values, report, graph, analysis}, canvas);
  }
  return 0;
}
