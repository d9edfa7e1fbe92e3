// What start-up and every redraw of the desktop cost: reading the settings
// file, loading a language file, and painting the background of a large
// terminal.
#include <benchmark/benchmark.h>

#include "shell/banner.h"
#include "shell/configuration.h"
#include "ui/language_strings.h"

static void BM_ReadSettingsFile(benchmark::State& state) {
  std::string text = FormatConfiguration(Settings{});
  for (auto _ : state) {
    Settings s;
    ParseConfiguration(text, s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_ReadSettingsFile);

static void BM_LoadEnglishTexts(benchmark::State& state) {
  for (auto _ : state) {
    StringList list;
    bool ok = list.Load(KESTRAVO_LANG_DIR "/KESTENG.RES", nullptr);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_LoadEnglishTexts);

static void BM_DrawBackground(benchmark::State& state) {
  CellGrid grid(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    DrawBackground(grid, 0x71);
    benchmark::DoNotOptimize(grid.cells.data());
  }
}
BENCHMARK(BM_DrawBackground)->Args({80, 23})->Args({250, 80});
