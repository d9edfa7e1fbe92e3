// The "Computing..." box of an analysis whose descriptor asks for it: on
// the screen, centred over the window, from before its computation starts
// until it returns (a refusal's message included), and gone after; none
// for the others.

#include <gtest/gtest.h>

#include <string>

#include "screen_fixture.h"
#include "support/language_file.h"
#include "ui/form_window.h"
#include "ui/interaction.h"
#include "ui/report_sink.h"

namespace {

// One count; the computation keeps the screen as it stands while it runs
// and reports the count, or refuses a count of 0.
struct Counted {
  AnalysisDescriptor d;
  std::string during;
  explicit Counted(Screen& s, bool box) {
    d.name = "counted";
    d.title = [] { return std::string("Counted"); };
    d.form.width = 50;
    d.form.height = 14;
    d.form.chart_button = false;
    d.form.fields = {{.name = "n", .label = "~N~", .mask = "###", .max = 999, .x = 10, .y = 2, .label_x = 2}};
    d.computing_box = box;
    d.compute = [this, &s](const AnalysisValues& v, ReportSink& report, Interaction& ui, GraphText&) {
      during = s.term.Text();
      if (v.fields[0] == 0) {
        ui.MessageBox("No count", mfError | mfOKButton);
        return ComputeOutcome::DataError;
      }
      report.Write("n = " + IntToStr(static_cast<int>(v.fields[0])) + "\n");
      return ComputeOutcome::Reported;
    };
  }
};

std::string Rows(const std::string& screen, int from, int to) {
  std::string rows;
  int y = 0;
  std::size_t start = 0;
  while (start < screen.size()) {
    const std::size_t end = screen.find('\n', start);
    const std::string row = screen.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (y >= from && y <= to) rows += row + "\n";
    if (end == std::string::npos) break;
    start = end + 1;
    ++y;
  }
  return rows;
}

// Rows 10 to 14 of the screen: the box over the window's buttons, and the
// window alone.
const char* const kBoxRows =
    "░░░░░░░░░░░░░░░║         ╔═══════ Information ════════╗tepad   ▄║░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║         ║                            ║▀▀▀▀▀▀▀▀▀║░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║         ║      Computing...          ║rint    ▄║░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║         ║                            ║▀▀▀▀▀▀▀▀▀║░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║         ╚════════════════════════════╝lose    ▄║░░░░░░░░░░░░░░░\n";
const char* const kWindowRows =
    "░░░░░░░░░░░░░░░║                                 ■   Notepad   ▄║░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║                                 ▒ ▀▀▀▀▀▀▀▀▀▀▀▀▀║░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║                                 ▒    Print    ▄║░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║                                 ▒ ▀▀▀▀▀▀▀▀▀▀▀▀▀║░░░░░░░░░░░░░░░\n"
    "░░░░░░░░░░░░░░░║                                 ▒    Close    ▄║░░░░░░░░░░░░░░░\n";

TEST(ComputingBox, ShownWhileTheComputationRunsAndGoneAfter) {
  struct Case {
    bool box;
    const char* count;  // 0 is refused, with a message box
  };
  for (const Case c : {Case{true, "7"}, Case{true, "0"}, Case{false, "7"}}) {
    SCOPED_TRACE(std::string(c.box ? "box, " : "no box, ") + "count " + c.count);
    Screen s;
    ASSERT_NO_FATAL_FAILURE(UseLanguage("KESTENG.RES"));
    Counted counted(s, c.box);
    ASSERT_NE(OpenDescriptorWindow(counted.d), nullptr);
    s.term.PushText(c.count);
    s.term.PushEvent(Event::Command(cmCompute));
    s.term.PushKey(kbEnter);  // the refusal's box, if any
    s.Run();
    EXPECT_EQ(Rows(counted.during, 10, 14), c.box ? kBoxRows : kWindowRows) << counted.during;
    EXPECT_EQ(Rows(s.Text(), 10, 14), kWindowRows) << s.Text();
    SetCurrentStrings(StringList());
  }
}

}  // namespace
