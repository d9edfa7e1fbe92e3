#include "ui/analysis_window.h"

#include <gtest/gtest.h>

#include "platform/canvas/recording_canvas.h"
#include "platform/views/button.h"
#include "platform/views/window.h"
#include "ui/chart_hook.h"
#include "screen_fixture.h"
#include "support/temp_dir.h"
#include "ui/notepad_link.h"
#include "ui/count_table.h"
#include "ui/form_fields.h"
#include "ui/report_header.h"
#include "ui/settings.h"
#include "ui/table_window.h"
#include "ui/text_report.h"
#include "ui/two_by_two_table.h"
#include "ui/two_by_two_window.h"

namespace {

// Opens the window and lets the program idle once, as it does before a
// person can click: the buttons learn which commands are enabled.
TDoseWindow* OpenDose(Screen& s) {
  s.term.PushIdle();
  return static_cast<TDoseWindow*>(OpenAnalysisWindow(std::make_unique<TDoseWindow>(), 25));
}

// Types a count and a rate and presses the compute button.
void ComputeWith(Screen& s, TDoseWindow* w, const char* count, const char* rate) {
  s.term.PushText(count);
  s.term.PushKey(kbEnter);
  s.term.PushText(rate);
  s.term.PushClick(w->ButtonAt(13));
}

// A table of counts as the analyses build it: `rows` x `cols` cells of
// `mask`, the computation echoing the table first, as every table
// analysis's does.
AnalysisDescriptor CountsOf(const char* mask, int rows, int cols) {
  AnalysisDescriptor d;
  d.title = [] { return std::string("T"); };
  d.form.layout = FormLayout::CountTable;
  d.form.row_fields.assign(static_cast<std::size_t>(cols), EntryField("n", "count", mask, 0, 9999999, true, 0, 0));
  d.form.min_rows = d.form.max_rows = rows;
  d.compute = [](const AnalysisValues& v, ReportSink& report, Interaction&, GraphText&) {
    std::vector<std::int32_t> counts;
    for (const auto& row : v.rows)
      for (long double n : row) counts.push_back(static_cast<std::int32_t>(n));
    const int r = static_cast<int>(v.rows.size()), c = static_cast<int>(v.rows.front().size());
    WriteCountTable(counts, r, c, NumberedCountHeads(r, c), report);
    return ComputeOutcome::Reported;
  };
  return d;
}

// The two-by-two table with the cells of every two-by-two analysis.
const AnalysisDescriptor& TwoByTwo() {
  static const AnalysisDescriptor d = [] {
    AnalysisDescriptor t;
    t.title = [] { return std::string("Cohort"); };
    t.form.layout = FormLayout::Table2x2;
    t.form.fields = {TableCell("a", "a"), TableCell("b", "b"), TableCell("c", "c"), TableCell("d", "d")};
    t.compute = [](const AnalysisValues& v, ReportSink& report, Interaction&, GraphText&) {
      auto n = [&v](std::size_t i) { return static_cast<std::int32_t>(v.fields[i]); };
      Write2x2Table(n(0), n(1), n(2), n(3), NumberedHeads(), report);
      return ComputeOutcome::Reported;
    };
    return t;
  }();
  return d;
}

// Settings changed by a test and put back afterwards.
class PrinterPortScope {
 public:
  PrinterPortScope(const std::string& port, const std::string& init) : saved_(CurrentSettings()) {
    CurrentSettings().PrinterPort = port;
    CurrentSettings().PrinterInit = init;
  }
  ~PrinterPortScope() { CurrentSettings() = saved_; }

 private:
  Settings saved_;
};

}  // namespace

TEST(AnalysisWindow, EntryOperationClearsShowsAndFocuses) {
  Screen s;
  TDoseWindow* w = OpenDose(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Owner(), &s.desktop());
  EXPECT_EQ(w->clears, 1);
  EXPECT_EQ(w->helpCtx, 25);
  EXPECT_TRUE(w->count->GetState(sfFocused));
  EXPECT_EQ(w->count->Text(), "0");
  EXPECT_EQ(w->rate->Text(), "0.00");
  EXPECT_EQ(w->Origin().x, (80 - 60) / 2);  // centred
}

TEST(AnalysisWindow, ReportsAccumulateAndClearEmptiesThePane) {
  Screen s;
  TDoseWindow* w = OpenDose(s);
  ComputeWith(s, w, "5", "1.25");
  s.term.PushEvent(Event::Command(cmCompute));
  s.term.PushCall([&] {
    EXPECT_EQ(w->computes, 2);
    EXPECT_EQ(w->Output().Report(), " \nCount 5\nRate 1.25\n \nCount 5\nRate 1.25\n");
    EXPECT_EQ(w->GraphText[1], "5");
    std::string screen = s.term.Text();
    EXPECT_NE(screen.find("Rate 1.25"), std::string::npos);
  });
  s.term.PushClick(w->ButtonAt(11));  // clear
  s.term.PushKey(kbEnter);            // "yes": discard the report neither printed nor copied
  s.term.PushCall([&] {
    EXPECT_EQ(w->Output().Report(), "");
    EXPECT_EQ(w->count->Text(), "0");
    EXPECT_EQ(w->data.count, 0);
    EXPECT_EQ(w->GraphText[1], "5");  // the chart still shows the last results
    EXPECT_TRUE(w->count->GetState(sfFocused));
  });
  s.Run();
  EXPECT_EQ(s.term.Text().find("Rate 1.25"), std::string::npos);
}

TEST(AnalysisWindow, ComputeFocusesThePaneAndReadsTheFields) {
  Screen s;
  TDoseWindow* w = OpenDose(s);
  ComputeWith(s, w, "42", "0.5");
  s.Run();
  EXPECT_EQ(w->data.count, 42);
  EXPECT_EQ(w->data.rate, 0.5L);
  EXPECT_EQ(w->ViewAt(2, w->Size().y - 3), static_cast<View*>(w->Current()));  // the pane
}

// Tab goes from the fields through Compute to the report pane and on to the
// other buttons; Shift-Tab comes back the same way.
TEST(AnalysisWindow, TabReachesTheReportPane) {
  Screen s;
  TDoseWindow* w = OpenDose(s);
  ComputeWith(s, w, "5", "1.25");
  View* pane = nullptr;
  std::vector<std::string> seen;
  auto note = [&] {
    View* v = w->Current();
    if (v == pane) seen.push_back("pane");
    else if (auto* b = dynamic_cast<Button*>(v)) seen.push_back(b->title);
    else seen.push_back("field");
  };
  s.term.PushCall([&] {
    pane = w->Current();
    // Its cursor, in its top-left corner, shows where the focus is.
    EXPECT_EQ(s.term.Cursor(), pane->MakeGlobal({0, 0}));
    EXPECT_NE(s.term.Shape(), CursorShape::kHidden);
  });
  for (std::uint16_t key : {kbTab, kbShiftTab, kbShiftTab, kbShiftTab, kbTab, kbTab}) {
    s.term.PushKey(key);
    s.term.PushCall(note);
  }
  s.Run();
  EXPECT_EQ(seen, (std::vector<std::string>{"C~l~ear", "pane", "~C~ompute", "field", "~C~ompute", "pane"}));
}

// `text` padded with spaces to the pane's 42 columns.
std::string Row(const std::string& text) { return text + std::string(42 - text.size(), ' '); }

// In the pane, Home and Ctrl-Home go to the first line of the text, End and
// Ctrl-End to the last (a 15-line report in a 10-row pane; its last line,
// after the report's final line end, is empty).
TEST(AnalysisWindow, HomeAndEndReachTheEndsOfThePane) {
  struct Case {
    std::uint16_t key;
    const char* top;
    const char* bottom;
  };
  const Case cases[] = {
      {kbEnd, "Line 4", "Line 12"},
      {kbHome, "", "Line 6"},
      {kbCtrl | kbEnd, "Line 4", "Line 12"},
      {kbCtrl | kbHome, "", "Line 6"},
  };
  Screen s;
  TDoseWindow* w = OpenDose(s);
  w->extra_lines = 12;
  ComputeWith(s, w, "5", "1.25");
  for (const Case& c : cases) {
    s.term.PushKey(c.key);
    s.term.PushCall([&] {
      EXPECT_EQ(w->PaneRow(s.term, 0), Row(c.top)) << KeyName(c.key, 0);
      EXPECT_EQ(w->PaneRow(s.term, 8), Row(c.bottom)) << KeyName(c.key, 0);
    });
  }
  s.Run();
}

// A report longer than the pane opens at its first line, the earlier
// reports above it: the blank line its first CR LF ends, then its lines.
TEST(AnalysisWindow, ANewReportOpensAtItsFirstLine) {
  Screen s;
  TDoseWindow* w = OpenDose(s);
  w->extra_lines = 12;
  ComputeWith(s, w, "5", "1.25");
  s.term.PushCall([&] {
    EXPECT_EQ(w->PaneRow(s.term, 0), Row(""));
    EXPECT_EQ(w->PaneRow(s.term, 1), Row("Count 5"));
    EXPECT_EQ(w->PaneRow(s.term, 9), Row("Line 7"));
  });
  s.term.PushClick(w->MakeGlobal({21, 2}));  // back to the count, and computed again
  s.term.PushKey(kbCtrlY);
  s.term.PushText("7");
  s.term.PushEvent(Event::Command(cmCompute));
  s.Run();
  s.Text();
  EXPECT_EQ(w->PaneRow(s.term, 0), Row(""));
  EXPECT_EQ(w->PaneRow(s.term, 1), Row("Count 7"));
  EXPECT_EQ(w->PaneRow(s.term, 2), Row("Rate 1.25"));
  EXPECT_EQ(w->PaneRow(s.term, 3), Row("Line 1"));
}

// With the focus in the pane a plain letter is nobody's hot key: "l" and
// "r" (Close and Clear in French and Spanish; here "o" and "l") neither
// close nor clear. Alt and the letter still press the button, and a report
// neither printed nor copied is then only thrown away once the user says
// yes; after a print or a copy to the notepad nothing is asked.
TEST(AnalysisWindow, LettersInThePaneLoseNoReport) {
  Screen s;
  bool destroyed = false;
  TDoseWindow* w = OpenDose(s);
  w->destroyed = &destroyed;
  ComputeWith(s, w, "5", "1.25");
  s.term.PushText("lorcnpg");
  s.term.PushCall([&] {
    EXPECT_EQ(w->clears, 1);  // the one of opening
    EXPECT_EQ(w->charts, 0);
    EXPECT_EQ(w->PaneRow(s.term, 1), Row("Count 5"));
    EXPECT_EQ(w->PaneRow(s.term, 2), Row("Rate 1.25"));
  });
  s.term.PushKey(AltKey('l'));  // clear: asked, and answered no
  s.term.PushCall([&] { EXPECT_NE(s.term.Text().find("neither printed nor copied"), std::string::npos); });
  s.term.PushText("n");
  s.term.PushCall([&] {
    EXPECT_EQ(w->clears, 1);
    EXPECT_EQ(w->PaneRow(s.term, 1), Row("Count 5"));
  });
  s.term.PushKey(AltKey('o'));  // close: asked, and answered no
  s.term.PushText("n");
  s.term.PushKey(kbEsc);        // the same by Esc
  s.term.PushText("n");
  s.term.PushIdle();
  s.Run();
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(w->PaneRow(s.term, 1), Row("Count 5"));

  s.term.PushKey(AltKey('o'));  // and now yes
  s.term.PushText("y");
  s.term.PushIdle();
  s.Run();
  EXPECT_TRUE(destroyed);
}

TEST(AnalysisWindow, APrintedOrCopiedReportGoesWithoutAQuestion) {
  struct Case {
    const char* what;
    std::uint16_t command;  // what is done with the report first
    std::uint16_t then;     // clear or close
  };
  static const Case cases[] = {
      {"printed, then cleared", cmPrintResults, cmClearForm},
      {"printed, then closed", cmPrintResults, cmClose},
      {"copied, then closed", cmToNotepad, cmClose},
  };
  for (const auto& c : cases) {
    TempDir dir;
    PrinterPortScope port(dir / "printer.txt", "");
    Screen s;
    s.desktop().Insert(std::make_unique<FakeNotepad>());
    bool destroyed = false;
    TDoseWindow* w = OpenDose(s);
    w->destroyed = &destroyed;
    ComputeWith(s, w, "5", "1.25");
    s.term.PushEvent(Event::Command(c.command));
    if (c.command == cmPrintResults) s.term.PushKey(kbEnter);  // OK on where the printout went
    s.term.PushEvent(Event::Command(c.then));
    s.term.PushIdle();
    s.Run();
    EXPECT_EQ(s.term.Text().find("neither printed nor copied"), std::string::npos) << c.what;
    if (c.then == cmClose) {
      EXPECT_TRUE(destroyed) << c.what;
    } else {
      EXPECT_EQ(w->clears, 2) << c.what;
      EXPECT_EQ(w->Output().Report(), "") << c.what;
    }
  }
}

// A value out of its range still in the field being typed in: every way of
// closing gives the entry up and closes, with no range message; every way
// of computing shows the message, computes nothing and leaves the focus in
// the field.
TEST(AnalysisWindow, CloseGivesUpABadValueComputeRefusesIt) {
  struct Case {
    const char* what;
    bool closes;
    std::function<void(Screen&, TDoseWindow*)> press;
  };
  const Case cases[] = {
      {"Esc", true, [](Screen& s, TDoseWindow*) { s.term.PushKey(kbEsc); }},
      {"the close button", true, [](Screen& s, TDoseWindow* w) { s.term.PushClick(w->ButtonAt(5)); }},
      {"the close button's hot key", true, [](Screen& s, TDoseWindow*) { s.term.PushKey(AltKey('o')); }},
      {"the close command", true, [](Screen& s, TDoseWindow*) { s.term.PushEvent(Event::Command(cmClose)); }},
      {"the compute button", false, [](Screen& s, TDoseWindow* w) { s.term.PushClick(w->ButtonAt(13)); }},
      {"the compute button's hot key", false, [](Screen& s, TDoseWindow*) { s.term.PushKey(AltKey('c')); }},
      {"the compute command", false, [](Screen& s, TDoseWindow*) { s.term.PushEvent(Event::Command(cmCompute)); }},
  };
  for (const auto& c : cases) {
    Screen s;
    bool destroyed = false;
    TDoseWindow* w = OpenDose(s);
    w->destroyed = &destroyed;
    s.term.PushText("555");  // out of 1..100
    c.press(s, w);
    std::string rows[2];
    s.term.PushCall([&] {
      rows[0] = s.term.TextAt(15, 10, 50);
      rows[1] = s.term.TextAt(15, 11, 50);
    });
    s.term.PushKey(kbEnter);  // OK on the message, if any
    s.term.PushIdle();
    s.Run();
    EXPECT_EQ(destroyed, c.closes) << c.what;
    if (c.closes) {
      EXPECT_EQ(s.desktop().WindowCount(), 0) << c.what;
      continue;
    }
    EXPECT_EQ(rows[0], "║                      Count                     ║") << c.what;
    EXPECT_EQ(rows[1], "║                 Range: 1 to 100                ║") << c.what;
    EXPECT_EQ(w->computes, 0) << c.what;
    EXPECT_EQ(w->Output().Report(), "") << c.what;
    EXPECT_TRUE(w->count->GetState(sfFocused)) << c.what;
    EXPECT_EQ(w->count->Text(), "555") << c.what;
  }
}

// Quitting the program is not held up by a value out of range either: the
// window lets go without a message.
TEST(AnalysisWindow, ABadValueDoesNotHoldUpQuitting) {
  Screen s;
  TDoseWindow* w = OpenDose(s);
  s.term.PushText("555");
  bool lets_go = false;
  s.term.PushCall([&] { lets_go = w->Valid(cmQuit); });
  s.term.PushIdle();
  s.Run();
  EXPECT_TRUE(lets_go);
  EXPECT_EQ(s.Text().find("Range"), std::string::npos);
}

TEST(AnalysisWindow, EscClosesAWindowWhoseFieldsAreValid) {
  Screen s;
  bool destroyed = false;
  TDoseWindow* w = OpenDose(s);
  w->destroyed = &destroyed;
  s.term.PushText("7");
  s.term.PushKey(kbEsc);
  s.term.PushIdle();
  s.Run();
  EXPECT_TRUE(destroyed);
}

// `text` with CR LF line ends.
std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// A printout or a notepad copy: each report after its header, reports
// after the first set apart by a blank line.
class HeadedOutput : public ::testing::Test {
 protected:
  void SetUp() override { FixReportClock(kWhen); }
  void TearDown() override { FixReportClock(std::nullopt); }
  static std::string Header() { return ReportHeader("Dose", "95%", "", kWhen); }
  static constexpr std::time_t kWhen = 1798000000;
};

// Printing to a file port appends the printer's initialisation and every
// report before the end mark, each after its header, CR LF line ends and a
// closing CR LF.
using AnalysisWindowPrint = HeadedOutput;
TEST_F(AnalysisWindowPrint, SendsEverythingBeforeTheEndMark) {
  TempDir dir;
  PrinterPortScope port(dir / "printer.txt", "\\027E");
  Screen s;
  TDoseWindow* w = OpenDose(s);
  ComputeWith(s, w, "5", "1.25");
  s.term.PushEvent(Event::Command(cmCompute));
  s.term.PushClick(w->ButtonAt(7));
  s.Run();
  std::ifstream in(dir / "printer.txt", std::ios::binary);
  std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string report = "\nCount 5\nRate 1.25\n";
  EXPECT_EQ(printed, "\x1b" "E" + Crlf(Header() + report + "\n" + Header() + report + "\n"));
}

TEST(AnalysisWindow, PrinterNotReadyPrintsNothing) {
  PrinterPortScope port("/nonexistent-dir/printer.txt", "");
  Screen s;
  TDoseWindow* w = OpenDose(s);
  s.term.PushEvent(Event::Command(cmPrintResults));
  s.term.PushCall([&] { EXPECT_EQ(s.desktop().CurrentWindow() == w, false); });  // a message box is up
  s.term.PushKey(kbEnter);
  s.Run();
  EXPECT_FALSE(std::filesystem::exists("/nonexistent-dir/printer.txt"));
}

using AnalysisWindowNotepad = HeadedOutput;
TEST_F(AnalysisWindowNotepad, CopySendsTheReportAfterItsHeader) {
  struct Case {
    const char* what;
    bool notepad_open;
    bool opener;
    bool received;
  };
  static const Case cases[] = {
      {"notepad already open", true, false, true},
      {"opened through the hook", false, true, true},
      {"none to be had", false, false, false},
  };
  for (const auto& c : cases) {
    Screen s;
    FakeNotepad* notepad = nullptr;
    if (c.notepad_open) notepad = s.desktop().Insert(std::make_unique<FakeNotepad>());
    if (c.opener) SetNotepadOpener([&] { notepad = s.desktop().Insert(std::make_unique<FakeNotepad>()); });
    TDoseWindow* w = OpenDose(s);
    ComputeWith(s, w, "5", "1.25");
    s.term.PushClick(w->ButtonAt(9));
    s.Run();
    SetNotepadOpener(nullptr);
    ASSERT_EQ(notepad != nullptr, c.received) << c.what;
    if (notepad) {
      EXPECT_EQ(notepad->received, Crlf(Header() + "\nCount 5\nRate 1.25\n\n\n")) << c.what;
    }
  }
}

// The chart button hands the window's chart to the chart screen under the
// window's title once a report was written; before that, and with no chart
// screen, the user is told at once.
TEST(AnalysisWindow, ChartButtonShowsTheModulesChart) {
  Screen s;
  TDoseWindow* w = OpenDose(s);
  int shown = 0;
  std::string shown_title;
  SetChartHook([&](const std::string& title, const ChartDrawing& draw, const ChartDrawing&) {
    ++shown;
    shown_title = title;
    RecordingCanvas canvas(640, 480);
    draw(canvas);
    return true;
  });
  s.term.PushClick(w->ButtonAt(3));
  s.term.PushCall([&] { EXPECT_NE(s.term.Text().find("Nothing to draw yet:"), std::string::npos); });
  s.term.PushKey(kbEnter);
  s.Run();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(w->charts, 0);

  ComputeWith(s, w, "5", "1.25");
  s.term.PushClick(w->ButtonAt(3));
  s.Run();
  SetChartHook(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(shown_title, "Dose");
  EXPECT_EQ(w->charts, 1);

  s.term.PushEvent(Event::Command(cmGraph));
  s.term.PushCall([&] { EXPECT_NE(s.term.Text().find("No chart can be shown here."), std::string::npos); });
  s.term.PushKey(kbEnter);
  s.Run();
  EXPECT_EQ(w->charts, 1);
}

TEST(AnalysisWindow, ViewAtFindsSelectableViews) {
  Screen s;
  TDoseWindow* w = OpenDose(s);
  EXPECT_EQ(w->ViewAt(20, 2), w->count);
  EXPECT_EQ(w->ViewAt(25, 4), w->rate);
  EXPECT_EQ(w->ViewAt(3, 2), nullptr);  // a label is not selectable
}

TEST(TableWindow, SizeFromRowsColumnsAndCellWidth) {
  Screen s;
  const AnalysisDescriptor ten = CountsOf("#######", 2, 2), nine = CountsOf("######", 3, 5);
  TTableWindow t(ten, 2);
  EXPECT_EQ(t.Size().x, 54);
  EXPECT_EQ(t.Size().y, 18);
  TTableWindow wide(nine, 3);
  EXPECT_EQ(wide.Size().x, 63);
  EXPECT_EQ(wide.Counts().size(), 15u);
}

TEST(TableWindow, ComputeEchoesTheTableFirst) {
  Screen s;
  static const AnalysisDescriptor counts = CountsOf("#######", 2, 2);
  auto* w = static_cast<TTableWindow*>(OpenAnalysisWindow(std::make_unique<TTableWindow>(counts, 2), 0));
  for (const char* n : {"1", "2", "3", "40"}) {
    s.term.PushText(n);
    s.term.PushKey(kbTab);
  }
  s.term.PushEvent(Event::Command(cmCompute));
  s.Run();
  TextReport echo;
  WriteCountTable(std::vector<std::int32_t>{1, 2, 3, 40}, 2, 2, NumberedCountHeads(2, 2), echo);
  EXPECT_EQ(w->Output().Report(), " " + echo.Text());
  // The box around the cells.
  std::string screen = s.Text();
  EXPECT_NE(screen.find("┌─────────┬─────────┐"), std::string::npos);
  // Clearing zeroes every count.
  s.term.PushEvent(Event::Command(cmClearForm));
  s.term.PushKey(kbEnter);  // "yes": discard the report
  s.Run();
  for (std::int32_t n : w->Counts()) EXPECT_EQ(n, 0);
  EXPECT_EQ(w->Output().Report(), "");
  EXPECT_EQ(s.Text().find("   40"), std::string::npos);
}

// A range message names the field, its label or its cell, over the range
// the field can take as typed: six-digit cells take at most 999999 whatever
// the range says. A blank cell is the 0 it reads as, and is let go.
TEST(TwoByTwoWindow, RangeMessagesNameTheFieldAndWhatCanBeTyped) {
  struct Case {
    const char* what;
    bool cells;          // the two-by-two window, else the dose window
    const char* typed;   // into the first field, before Tab
    const char* name;    // the message's two rows, whole; empty: no message
    const char* range;
  };
  static const Case cases[] = {
      {"a blank cell", true, "", "", ""},
      {"a negative count", true, "-5", "║             Cell in row 1, column 1            ║",
       "║               Range: 0 to 999999               ║"},
      {"a labelled field", false, "555", "║                      Count                     ║",
       "║                 Range: 1 to 100                ║"},
  };
  for (const auto& c : cases) {
    Screen s;
    TAnalysisWindow* w = c.cells ? OpenAnalysisWindow(std::make_unique<T2x2Window>(TwoByTwo()), 25)
                                 : OpenDose(s);
    View* first = w->Current();
    s.term.PushKey(kbCtrlY);
    s.term.PushText(c.typed);
    s.term.PushKey(kbTab);
    std::string screen, rows[2];
    s.term.PushCall([&] {
      screen = s.term.Text();
      rows[0] = s.term.TextAt(15, 10, 50);
      rows[1] = s.term.TextAt(15, 11, 50);
    });
    s.term.PushKey(kbEnter);  // OK on the message, if any
    s.Run();
    if (*c.name == 0) {
      EXPECT_EQ(screen.find("Range"), std::string::npos) << c.what << "\n" << screen;
      EXPECT_NE(w->Current(), first) << c.what;  // the focus went on
      continue;
    }
    EXPECT_EQ(w->Current(), first) << c.what;
    // The 50 x 9 box centred on the desktop: its text from its third row.
    EXPECT_EQ(rows[0], c.name) << c.what << "\n" << screen;
    EXPECT_EQ(rows[1], c.range) << c.what;
  }
}

TEST(TwoByTwoWindow, EchoesItsTableWithMargins) {
  Screen s;
  auto* w = static_cast<T2x2Window*>(OpenAnalysisWindow(std::make_unique<T2x2Window>(TwoByTwo()), 25));
  for (const char* n : {"10", "90", "5", "95"}) {
    s.term.PushText(n);
    s.term.PushKey(kbEnter);
  }
  s.term.PushEvent(Event::Command(cmCompute));
  s.Run();
  TextReport echo;
  Write2x2Table(10, 90, 5, 95, NumberedHeads(), echo);
  EXPECT_EQ(w->Output().Report(), " " + echo.Text());
  std::string screen = s.Text();
  EXPECT_NE(screen.find("│ 10     │ 90     │"), std::string::npos);
  EXPECT_NE(screen.find("├────────┼────────┤"), std::string::npos);
}
