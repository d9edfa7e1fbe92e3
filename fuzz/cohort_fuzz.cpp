// Any four counts a two-by-two window accepts: the exact test, the cohort
// report in both readings and its chart must run to their end, and the
// numbers the report records must make sense: every limit on its side of its
// estimate, probabilities in [0, 1], attack rates within the scale.

#include <cmath>
#include <cstdint>
#include <string>

#include "cohort/cohort_chart.h"
#include "cohort/cohort_report.h"
#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_check.h"
#include "ui/quiet_interaction.h"
#include "platform/canvas/recording_canvas.h"
#include "ui/text_report.h"

namespace {

// x <= y, allowing rounding in the last digits.
bool NotAbove(long double x, long double y) { return x <= y + 1e-12L * std::fabs(y) + 1e-15L; }

void CheckNumbers(const TextReport& report) {
  const long double* scale = report.Find("scale");
  Check(scale != nullptr && *scale >= 100);
  for (const auto& [name, value] : report.Numbers()) {
    Check(!std::isnan(value));
    if (name.starts_with("fisher_") || name.ends_with("_p")) Check(value >= 0 && value <= 1);
    if (name.starts_with("attack_rate_")) Check(value >= 0 && value <= *scale);
    // An infinite estimate or limit is left out, and the number needed to
    // treat records its interval's pieces on their own (nnt_harm_lower
    // with no nnt_harm beside it): each pair recorded must be in order.
    if (name.ends_with("_lower")) {
      const std::string estimate = name.substr(0, name.size() - 6);
      const long double* at = report.Find(estimate);
      const long double* upper = report.Find(estimate + "_upper");
      if (at) Check(NotAbove(value, *at));
      if (upper) Check(NotAbove(value, *upper));
      if (at && upper) Check(NotAbove(*at, *upper));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes in(data, size);
  std::int32_t cells[4];
  for (std::int32_t& cell : cells) cell = in.Bool() ? in.Int32(0, 30) : in.Int32(0, 999999);
  QuietInteraction ui;
  for (char mode : {kOrdinaryMode, kVaccineMode}) {
    TextReport report;
    GraphText graph;
    CohortReport(cells[0], cells[1], cells[2], cells[3], mode, report, ui, graph);
    CheckNumbers(report);
    RecordingCanvas canvas(640, 480);
    DrawCohortChart(graph, mode, canvas);
  }
  return 0;
}
