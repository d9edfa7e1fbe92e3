// A 10 MB text file must load, scroll and take edits without a visible
// delay: loading well under a second, everything else well under a frame.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/editor/editor_layout.h"
#include "platform/editor/text_editor.h"
#include "platform/editor/text_file.h"

namespace {

constexpr std::size_t kTenMegabytes = 10u << 20;

std::string Report() {
  std::string text;
  text.reserve(kTenMegabytes + 100);
  for (int i = 0; text.size() < kTenMegabytes; ++i)
    text += "Stratum " + std::to_string(i) + "  Risk ratio 1,25  [0,98 – 1,60]  χ² 3,21\r\n";
  return text;
}

const std::string& ReportFile() {
  static const std::string path = [] {
    std::string p = "/tmp/kestravo-editor-bench-" + std::to_string(getpid()) + ".txt";
    std::ofstream(p, std::ios::binary) << Report();
    return p;
  }();
  return path;
}

TextEditor& LoadedEditor() {
  static TextEditor editor = [] {
    TextFile file;
    LoadTextFile(ReportFile(), &file);
    TextEditor e;
    e.SetText(std::move(file.text));
    return e;
  }();
  return editor;
}

void BM_LoadTenMegabytes(benchmark::State& state) {
  for (auto _ : state) {
    TextFile file;
    LoadTextFile(ReportFile(), &file);
    TextEditor editor;
    editor.SetText(std::move(file.text));
    benchmark::DoNotOptimize(editor.LineCount());
  }
}
BENCHMARK(BM_LoadTenMegabytes)->Unit(benchmark::kMillisecond);

// One screen page of lines fetched the way the view draws them.
void BM_DrawPageAnywhere(benchmark::State& state) {
  TextEditor& editor = LoadedEditor();
  std::size_t line = 0;
  for (auto _ : state) {
    line = (line + 7919) % editor.LineCount();
    for (std::size_t i = 0; i < 50; ++i) benchmark::DoNotOptimize(editor.LineText(line + i));
  }
}
BENCHMARK(BM_DrawPageAnywhere)->Unit(benchmark::kMicrosecond);

// The cells of a 78 x 23 page, tabs expanded and the selection marked, as
// the editor view paints them.
void BM_PaintPageCells(benchmark::State& state) {
  TextEditor& editor = LoadedEditor();
  editor.Select(editor.PosAt(1000, 3), editor.PosAt(1010, 7));
  std::size_t line = 0;
  for (auto _ : state) {
    line = (line + 7919) % editor.LineCount();
    for (std::size_t row = 0; row < 23; ++row)
      benchmark::DoNotOptimize(EditorLineCells(editor, line + row, 0, 78, 0x1E, 0x71));
  }
}
BENCHMARK(BM_PaintPageCells)->Unit(benchmark::kMicrosecond);

void BM_PageDownThroughTheFile(benchmark::State& state) {
  TextEditor& editor = LoadedEditor();
  for (auto _ : state) {
    editor.MoveCursor(CursorMove::PageDown, false, 24);
    if (editor.Line(editor.Cursor()) + 1 >= editor.LineCount())
      editor.MoveCursor(CursorMove::TextStart, false);
  }
}
BENCHMARK(BM_PageDownThroughTheFile)->Unit(benchmark::kMicrosecond);

// Typing at alternate ends moves the whole gap each time: the worst case.
void BM_TypeAtAlternateEnds(benchmark::State& state) {
  TextEditor& editor = LoadedEditor();
  bool atEnd = false;
  for (auto _ : state) {
    editor.MoveCursor(atEnd ? CursorMove::TextEnd : CursorMove::TextStart, false);
    editor.TypeText("x");
    atEnd = !atEnd;
  }
}
BENCHMARK(BM_TypeAtAlternateEnds)->Unit(benchmark::kMicrosecond);

void BM_FindAtTheEnd(benchmark::State& state) {
  TextEditor& editor = LoadedEditor();
  for (auto _ : state) {
    editor.MoveCursor(CursorMove::TextStart, false);
    benchmark::DoNotOptimize(editor.Find("no such text", {}));
  }
}
BENCHMARK(BM_FindAtTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace
