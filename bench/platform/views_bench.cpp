// Screen painting: a full redraw of an 80 x 25 desktop with five overlapping
// windows, and the redraw after one key typed into a field, which must send
// only the cells that changed (counter "cells_sent" per iteration). The full
// redraw also on the terminal kinds whose glyph table replaces characters
// (argument: 0 UTF-8, 1 Linux console, 2 ISO-8859-1).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/terminal/memory_terminal.h"
#include "platform/views/application.h"
#include "platform/views/button.h"
#include "platform/views/desktop.h"
#include "platform/views/dialog.h"
#include "platform/views/input_line.h"
#include "platform/views/scroll_bar.h"
#include "platform/views/terminal_view.h"
#include "platform/terminal/key_codes.h"
#include "platform/views/window.h"

namespace {

// Five overlapping windows with text panes; the front one is a dialog with
// an input line that has the focus.
struct Scene {
  Scene() : app(term) {
    app.Init();
    Desktop* desk = app.GetDesktop();
    for (int i = 0; i < 4; ++i) {
      auto* w = desk->Insert(std::make_unique<Window>(Rect(2 + 8 * i, 1 + 2 * i, 42 + 8 * i, 14 + 2 * i),
                                                      "Window " + std::to_string(i + 1), i + 1));
      ScrollBar* bar = w->StandardScrollBar(true);
      auto* pane = w->Insert(std::make_unique<TerminalView>(Rect(1, 1, 39, 12), nullptr, bar, 1 << 20));
      for (int line = 0; line < 200; ++line)
        pane->Write("Line " + std::to_string(line) + " of window " + std::to_string(i + 1) + "\n");
    }
    auto* d = desk->Insert(std::make_unique<Dialog>(Rect(20, 8, 70, 20), "Entry"));
    field = d->Insert(std::make_unique<InputLine>(Rect(3, 2, 30, 3), 20));
    d->Insert(std::make_unique<Button>(Rect(3, 8, 15, 10), "O~K~", cmOK, bfDefault));
    field->Focus();
    app.Redraw();
  }
  MemoryTerminal term;
  Application app;
  InputLine* field = nullptr;
};

void BM_FullRedraw(benchmark::State& state) {
  Scene scene;
  if (state.range(0) == 1) scene.term.SetGlyphs(GlyphTable(CharacterSet("UTF-8"), "linux", true));
  if (state.range(0) == 2) scene.term.SetGlyphs(GlyphTable(CharacterSet("ISO-8859-1"), "xterm", true));
  scene.app.Redraw();
  scene.term.ResetCellsSent();
  for (auto _ : state) {
    scene.term.Invalidate();  // as after a resize or a shell command
    scene.app.Redraw();
  }
  state.counters["cells_sent"] =
      benchmark::Counter(static_cast<double>(scene.term.CellsSent()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullRedraw)->Arg(0)->Arg(1)->Arg(2);

void BM_RedrawAfterKey(benchmark::State& state) {
  Scene scene;
  scene.term.ResetCellsSent();
  bool type = true;
  for (auto _ : state) {
    // Alternately type a character and take it back, so the field never fills.
    Event ev = type ? Event::Char(U'7') : Event::Key(kbBack);
    type = !type;
    scene.app.HandleEvent(ev);
    scene.app.Redraw();
  }
  state.counters["cells_sent"] =
      benchmark::Counter(static_cast<double>(scene.term.CellsSent()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RedrawAfterKey);

}  // namespace
