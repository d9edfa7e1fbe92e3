#pragma once
// An application on the in-memory terminal, and a small analysis module of
// two fields to drive the analysis window frame with.

#include <functional>
#include <string>

#include "platform/terminal/key_codes.h"
#include "platform/terminal/memory_terminal.h"
#include "platform/views/application.h"
#include "platform/views/desktop.h"
#include "platform/views/window.h"
#include "ui/analysis_window.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/notepad_link.h"
#include "ui/numeric_field.h"

struct Screen {
  MemoryTerminal term;
  Application app{term};
  Screen() {
    StringList texts;
    texts.Parse("210\t~C~ompute\n211\tC~l~ear\n212\tCl~o~se\n213\tCancel\n214\t~N~otepad\n"
                "215\t~P~rint\n216\t~G~raph\n352\tNo chart can be shown here.\n"
                "1300\tThis report was neither printed nor copied to the notepad.\\nDiscard it?\n"
                "1301\tCell in row %r, column %c\n1750\tRange: %min to %max\n"
                "1600\tNothing to draw yet: compute the analysis first.\n",
                nullptr);
    SetCurrentStrings(texts);
    app.Init();
  }
  Desktop& desktop() { return *app.GetDesktop(); }
  // Runs the event loop over the script pushed so far.
  std::uint16_t Run() { return app.Run(); }
  std::string Text() {
    app.Redraw();
    return term.Text();
  }
};

// A notepad stand-in: answers the broadcast and keeps what it receives.
class FakeNotepad : public Window, public ReportReceiver {
 public:
  FakeNotepad() : Window(Rect(0, 0, 30, 8), "Notepad") {}
  void HandleEvent(Event& ev) override {
    Window::HandleEvent(ev);
    if (ev.what == evBroadcast && ev.message.command == cmFindNotepad) ClearEvent(ev);
  }
  void ReceiveReport(std::string_view text) override { received += text; }
  std::string received;
};

struct DoseRecord {
  std::int32_t count = 0;
  long double rate = 0;
};

// A count of 1 to 100 and a rate with two decimals; its report is one line
// of each. `during`, when set, runs inside Compute.
class TDoseWindow : public TAnalysisWindow {
 public:
  TDoseWindow() : TAnalysisWindow(Rect(0, 0, 60, 18), "Dose") {
    count = AddField(std::make_unique<TIntField>(Rect(20, 2, 29, 3), "#######", 1, 100), Rect(2, 2, 19, 3),
                     "Coun~t~");
    count->Bind(&data.count);
    rate = AddField(std::make_unique<TRealField>(Rect(20, 4, 27, 5), "##.##", 0, 0), Rect(2, 4, 19, 5), "~R~ate");
    rate->Bind(&data.rate);
    InitFrame(Rect(2, 6, Size().x - 1, Size().y), true);
  }
  ~TDoseWindow() override {
    if (destroyed) *destroyed = true;
  }

  ComputeOutcome Compute() override {
    ++computes;
    if (during) during(*this);
    OutText().Write("\r\nCount " + IntToStr(data.count) + "\r\nRate " + RealToStr(data.rate, 1, 2) + "\r\n");
    for (int i = 1; i <= extra_lines; ++i) OutText().Write("Line " + IntToStr(i) + "\r\n");
    GraphText.Set(1, IntToStr(data.count));
    return ComputeOutcome::Reported;
  }
  void ClearForm() override {
    data = {};
    ++clears;
  }
  void DrawChart(Canvas&) override { ++charts; }

  // Where a button's face is on the screen; `row` counts up from the
  // window's bottom edge as the frame places them (13 compute ... 5 close).
  Point ButtonAt(int row) const { return MakeGlobal({Size().x - 8, Size().y - row}); }
  // Row `y` (from 0) of the output pane as the screen shows it, all of its
  // 42 columns (InitFrame below puts the pane at columns 2 to 43, rows 6
  // to 15 of the window).
  std::string PaneRow(const MemoryTerminal& term, int y) const {
    Point at = MakeGlobal({2, 6 + y});
    return term.TextAt(at.x, at.y, 42);
  }

  TIntField* count;
  TRealField* rate;
  DoseRecord data;
  int computes = 0;
  int clears = 0;
  int charts = 0;
  int extra_lines = 0;  // "Line 1", "Line 2"... after the rate
  bool* destroyed = nullptr;
  std::function<void(TDoseWindow&)> during;
};
