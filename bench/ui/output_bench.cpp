// The output pane's text: writing a long report line by line, preparing it
// for the printer, and repainting a window whose pane holds it.
#include <benchmark/benchmark.h>

#include "platform/terminal/memory_terminal.h"
#include "platform/views/application.h"
#include "platform/views/desktop.h"
#include "ui/analysis_window.h"
#include "ui/output_buffer.h"

namespace {

// About 1 MiB of report lines of 60 characters.
constexpr int kLines = 1 << 14;
const std::string kLine = "  Stratum   12    Risk ratio    1.23   0.98, 1.55      \r\n";

void BM_WriteLongReport(benchmark::State& state) {
  for (auto _ : state) {
    OutputBuffer out;
    out.BeginOutput();
    for (int i = 0; i < kLines; ++i) out.Write(kLine);
    out.EndReport();
    benchmark::DoNotOptimize(out.Text().size());
  }
  state.SetBytesProcessed(state.iterations() * kLines * static_cast<std::int64_t>(kLine.size()));
}
BENCHMARK(BM_WriteLongReport)->Unit(benchmark::kMillisecond);

void BM_PrintTextOfLongReport(benchmark::State& state) {
  OutputBuffer out;
  out.BeginOutput();
  for (int i = 0; i < kLines; ++i) out.Write(kLine);
  out.EndReport();
  for (auto _ : state) benchmark::DoNotOptimize(out.PrintText());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(out.Text().size()));
}
BENCHMARK(BM_PrintTextOfLongReport)->Unit(benchmark::kMillisecond);

// A full repaint of the screen while a window's pane shows the end of a
// long report: the pane draws only the lines it shows.
void BM_RepaintWindowWithLongReport(benchmark::State& state) {
  MemoryTerminal term;
  Application app(term);
  app.Init();
  auto window = std::make_unique<TAnalysisWindow>(Rect(0, 0, 75, 20), "Report");
  window->InitFrame(Rect(2, 2, 74, 20), true);
  TAnalysisWindow* w = OpenAnalysisWindow(std::move(window), 0);
  for (int i = 0; i < kLines; ++i) w->OutText().Write(kLine);
  for (auto _ : state) {
    app.RequestRedraw();
    app.Redraw();
  }
}
BENCHMARK(BM_RepaintWindowWithLongReport)->Unit(benchmark::kMicrosecond);

}  // namespace
