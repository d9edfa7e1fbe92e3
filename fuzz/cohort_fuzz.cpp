// Any four counts a two-by-two window accepts: the exact test, the cohort
// report in both readings and its chart must run to their end.

#include <cstdint>
#include <cstring>

#include "cohort/cohort_chart.h"
#include "cohort/cohort_report.h"
#include "platform/canvas/recording_canvas.h"
#include "ui/interaction.h"
#include "ui/text_report.h"

namespace {

class QuietInteraction : public Interaction {
 public:
  std::uint16_t MessageBox(const std::string&, std::uint16_t, const BoxBounds*) override { return cmOK; }
  void ShowProgress(std::int32_t, std::int32_t) override {}
  std::unique_ptr<ProgressRuler> OpenRuler(const std::string&) override { return std::make_unique<Ruler>(); }

 private:
  struct Ruler : ProgressRuler {
    bool Step(int) override { return true; }
  };
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint32_t raw[4] = {};
  std::memcpy(raw, data, size < sizeof raw ? size : sizeof raw);
  std::int32_t cells[4];
  for (int i = 0; i < 4; ++i) cells[i] = static_cast<std::int32_t>(raw[i] % 1000000);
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
