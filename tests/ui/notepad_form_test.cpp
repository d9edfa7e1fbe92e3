// A descriptor laid out as a NotepadForm: a dialog of fields without output
// pane whose computations go into the notepad, Down and Up moving between
// the fields, clear and close putting the defaults back.

#include "ui/notepad_form.h"

#include <gtest/gtest.h>

#include "screen_fixture.h"
#include "ui/form_window.h"
#include "ui/report_header.h"
#include "ui/report_sink.h"

namespace {

// A count (default 3) and a limit (default 50); the report names both and
// the box; a count above the limit is refused.
const AnalysisDescriptor& Draws() {
  static const AnalysisDescriptor d = [] {
    AnalysisDescriptor a;
    a.name = "draws";
    a.help_context = 72;
    a.title = [] { return std::string("Draws"); };
    a.form.layout = FormLayout::NotepadForm;
    a.form.width = 56;
    a.form.height = 12;
    FieldSpec count{"count", "count", 0, "~N~umber", "####", 1, 9999, true, 40, 2, 5, 3};
    FieldSpec limit{"limit", "limit", 0, "Li~m~it", "####", 1, 9999, true, 40, 3, 5, 50};
    a.form.fields = {count, limit};
    CheckSpec box;
    box.option = "repeat";
    box.x = 5;
    box.y = 5;
    a.form.checks = {box};
    a.compute = [](const AnalysisValues& v, ReportSink& report, Interaction&, GraphText&) {
      if (v.fields[0] > v.fields[1]) return ComputeOutcome::DataError;
      report.Write(RealToStr(v.fields[0], 0, 0) + " of " + RealToStr(v.fields[1], 0, 0) +
                   (v.checks[0] ? " again\n" : "\n"));
      return ComputeOutcome::Reported;
    };
    return a;
  }();
  return d;
}

}  // namespace

// Each computation goes to the notepad after its header, with the command
// line of the values typed, and a blank line after it.
TEST(NotepadForm, ComputationsGoToTheNotepadAndClearRestoresTheDefaults) {
  constexpr std::time_t kWhen = 1798000000;
  FixReportClock(kWhen);
  Screen s;
  FakeNotepad* notepad = nullptr;
  SetNotepadOpener([&] { notepad = s.desktop().Insert(std::make_unique<FakeNotepad>()); });
  EXPECT_EQ(OpenDescriptorWindow(Draws()), nullptr);  // no analysis window
  auto* form = dynamic_cast<TNotepadForm*>(s.desktop().Current());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->helpCtx, 72);
  EXPECT_EQ(form->title, "Draws");
  const std::string screen = s.Text();
  for (const char* text : {"Number", "3", "50", "[ ]", "Compute", "Clear", "Close"})
    EXPECT_NE(screen.find(text), std::string::npos) << text << "\n" << screen;

  // The count typed, Down to the limit, Alt-C: the notepad, opened, has it.
  s.term.PushText("7");
  s.term.PushKey(kbDown);
  s.term.PushText("20");
  s.term.PushKey(AltKey('c'));
  // Again, with the defaults back after Clear.
  s.term.PushCall([&] { form->Select(); });
  s.term.PushKey(AltKey('l'));
  s.term.PushKey(AltKey('c'));
  s.Run();
  ASSERT_NE(notepad, nullptr);
  std::string expected;
  for (const char* draw : {"7 20", "3 50"}) {
    const std::string words = draw;
    expected += ReportHeader("Draws", "95%", "kestravo run draws " + words + " --conf 95", kWhen) +
                words.substr(0, words.find(' ')) + " of " + words.substr(words.find(' ') + 1) + "\n\n";
  }
  std::string crlf;
  for (char c : expected) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(notepad->received, crlf);
  SetNotepadOpener({});
  FixReportClock(std::nullopt);
}

TEST(NotepadForm, ARefusalWritesNothingAndCloseEndsIt) {
  Screen s;
  FakeNotepad* notepad = s.desktop().Insert(std::make_unique<FakeNotepad>());
  OpenDescriptorWindow(Draws());
  auto* form = dynamic_cast<TNotepadForm*>(s.desktop().Current());
  ASSERT_NE(form, nullptr);
  s.term.PushText("99");
  s.term.PushKey(kbTab);
  s.term.PushText("5");
  s.term.PushKey(AltKey('c'));
  s.term.PushCall([&] {
    EXPECT_EQ(notepad->received, "");
    EXPECT_EQ(s.desktop().Current(), form);
  });
  s.term.PushKey(kbEsc);
  s.Run();
  EXPECT_EQ(dynamic_cast<TNotepadForm*>(s.desktop().Current()), nullptr);
}
