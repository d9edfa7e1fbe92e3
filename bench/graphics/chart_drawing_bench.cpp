// How long a chart takes to draw: on the terminal it is redrawn on every
// key and resize, so it should take well under a frame (16 ms) on a large
// terminal; a file export should stay well under a second.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "graphics/chart_export.h"
#include "platform/canvas/terminal_canvas.h"

namespace {

const std::int32_t kCounts[36] = {12, 30, 7,  20, 25, 3,  9,  14, 40, 5,  8,  16, 22, 31, 2,  19, 27, 11,
                                  6,  13, 35, 4,  17, 28, 10, 21, 1,  33, 15, 24, 29, 18, 26, 3,  9,  36};

void DrawTable(Canvas& canvas) { Bars3D(canvas, kCounts, 6, 6, 40); }

void BM_TerminalBars3D(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
  for (auto _ : state) {
    TerminalCanvas canvas(columns, rows);
    BeginChart(canvas, "Press Enter to return");
    DrawTable(canvas);
    benchmark::DoNotOptimize(canvas.Grid());
  }
}
BENCHMARK(BM_TerminalBars3D)->Args({80, 25})->Args({250, 70})->Unit(benchmark::kMillisecond);

void BM_ExportBars3D(benchmark::State& state) {
  const std::string path =
      (std::filesystem::temp_directory_path() / (state.range(0) ? "kestravo-bench.png" : "kestravo-bench.svg"))
          .string();
  for (auto _ : state) {
    std::string error;
    if (!ExportChart(DrawTable, "Chi-square", path, &error)) state.SkipWithError(error.c_str());
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ExportBars3D)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
