// A 50 MB paste into the notepad must take well under 5 s with the program
// answering meanwhile: the bytes from the terminal are decoded into one
// paste, inserted in one go and the screen drawn once. Typing the same
// text key by key (a terminal without bracketed paste) is measured for
// comparison, on a smaller text, as lines a second.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/editor/editor_window.h"
#include "platform/terminal/input_decoder.h"
#include "platform/terminal/key_codes.h"
#include "platform/terminal/memory_terminal.h"
#include "platform/views/application.h"
#include "platform/views/desktop.h"

namespace {

constexpr std::size_t kFiftyMegabytes = 50u << 20;
constexpr std::size_t kReadSize = 1u << 16;  // what the terminal reads at once

// Lines of a line list as a user copies them from a spreadsheet: CR ends,
// as the terminal sends them.
std::string PastedLines(std::size_t bytes) {
  std::string text;
  text.reserve(bytes + 100);
  for (int i = 0; text.size() < bytes; ++i)
    text += std::to_string(i) + "\t2026-11-0" + std::to_string(i % 9 + 1) + "\tcase\tF\t34\tschool\r";
  return text;
}

// An editor window on an in-memory screen; with `clipboard` text, a hidden
// clipboard editor holding it selected, set up before the window so that
// the window's paste command is enabled when it takes the focus.
struct Notepad {
  MemoryTerminal terminal{80, 25};
  Application app{terminal};
  EditorWindow* window = nullptr;
  explicit Notepad(const std::string* clipboard = nullptr) {
    app.Init();
    if (clipboard != nullptr) {
      auto* clip = app.GetDesktop()->Insert(std::make_unique<EditorWindow>(Rect(0, 0, 40, 10), wnNoNumber));
      clip->Hide();
      EditorView::SetClipboard(clip->Editor());
      clip->Editor()->Editor().SetUndoEnabled(false);
      clip->Editor()->Editor().InsertText(*clipboard, true);
    }
    window = app.GetDesktop()->Insert(std::make_unique<EditorWindow>(Rect(0, 0, 80, 23), wnNoNumber));
  }
  ~Notepad() { EditorView::SetClipboard(nullptr); }
  // Runs the events pushed so far, drawing the screen after each.
  void Run() { app.Run(); }
};

void BM_DecodeFiftyMegabytePaste(benchmark::State& state) {
  const std::string bytes = "\x1b[200~" + PastedLines(kFiftyMegabytes) + "\x1b[201~";
  for (auto _ : state) {
    InputDecoder decoder;
    std::vector<Event> out;
    for (std::size_t at = 0; at < bytes.size(); at += kReadSize)
      decoder.Feed(std::string_view(bytes).substr(at, kReadSize), out);
    benchmark::DoNotOptimize(out.back().paste->size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeFiftyMegabytePaste)->Unit(benchmark::kMillisecond);

// From the terminal's bytes to the text in the editor and the screen drawn.
void BM_PasteFiftyMegabytesFromTheTerminal(benchmark::State& state) {
  const std::string bytes = "\x1b[200~" + PastedLines(kFiftyMegabytes) + "\x1b[201~";
  std::unique_ptr<Notepad> notepad;
  for (auto _ : state) {
    state.PauseTiming();  // the last notepad's end and the next one's start are not the paste
    notepad.reset();
    notepad = std::make_unique<Notepad>();
    state.ResumeTiming();
    InputDecoder decoder;
    std::vector<Event> out;
    for (std::size_t at = 0; at < bytes.size(); at += kReadSize)
      decoder.Feed(std::string_view(bytes).substr(at, kReadSize), out);
    for (Event& e : out) notepad->terminal.PushEvent(e);
    notepad->Run();
    state.counters["lines"] = static_cast<double>(notepad->window->Editor()->Editor().LineCount());
  }
}
BENCHMARK(BM_PasteFiftyMegabytesFromTheTerminal)->Unit(benchmark::kMillisecond);

// The notepad's own paste: 50 MB selected in the clipboard, Shift-Ins.
void BM_PasteFiftyMegabytesFromTheClipboard(benchmark::State& state) {
  std::string text = PastedLines(kFiftyMegabytes);
  for (char& c : text)
    if (c == '\r') c = '\n';
  std::unique_ptr<Notepad> notepad;
  for (auto _ : state) {
    state.PauseTiming();  // the last notepad's end and the next one's start are not the paste
    notepad.reset();
    notepad = std::make_unique<Notepad>(&text);
    state.ResumeTiming();
    notepad->terminal.PushKey(kbShiftIns);
    notepad->Run();
    state.counters["lines"] = static_cast<double>(notepad->window->Editor()->Editor().LineCount());
  }
}
BENCHMARK(BM_PasteFiftyMegabytesFromTheClipboard)->Unit(benchmark::kMillisecond);

// The same lines arriving as keys, one event per character and Enter per
// line: lines a second ("items_per_second").
void BM_TypedLines(benchmark::State& state) {
  const std::size_t lines = 2000;
  std::string text;
  for (std::size_t i = 0; i < lines; ++i) text += std::to_string(i) + "\t2026-11-01\tcase\tF\t34\tschool\r";
  for (auto _ : state) {
    state.PauseTiming();
    Notepad notepad;
    InputDecoder decoder;
    std::vector<Event> out;
    decoder.Feed(text, out);
    for (Event& e : out) notepad.terminal.PushEvent(e);
    state.ResumeTiming();
    notepad.Run();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines));
}
BENCHMARK(BM_TypedLines)->Unit(benchmark::kMillisecond);

}  // namespace
