// Any four counts a two-by-two window accepts: the exact test, the cohort
// report in both readings and its chart must run to their end.

#include <cstdint>

#include "cohort/cohort_chart.h"
#include "cohort/cohort_report.h"
#include "fuzz/fuzz_bytes.h"
#include "fuzz/quiet_interaction.h"
#include "platform/canvas/recording_canvas.h"
#include "ui/text_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes in(data, size);
  std::int32_t cells[4];
  for (std::int32_t& cell : cells) cell = in.Bool() ? in.Int32(0, 30) : in.Int32(0, 999999);
  QuietInteraction ui;
  for (char mode : {kOrdinaryMode, kVaccineMode}) {
    TextReport report;
    GraphText graph;
    CohortReport(cells[0], cells[1], cells[2], cells[3], mode, report, ui, graph);
    RecordingCanvas canvas(640, 480);
    DrawCohortChart(graph, mode, canvas);
  }
  return 0;
}
