// The editor window on an in-memory screen: keys, the mouse and what the
// screen shows.

#include "platform/editor/editor_window.h"

#include <gtest/gtest.h>

#include "platform/terminal/key_codes.h"
#include "platform/terminal/memory_terminal.h"
#include "platform/views/application.h"
#include "platform/views/desktop.h"

namespace {

// Puts a 40 x 10 editor window on an 80 x 25 memory screen. The desktop owns the window, so both
// plain pointers end with the application. Tests queue input first; Run then works through it.
class EditorOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<Application>(terminal);
    app->Init();
    window = app->GetDesktop()->Insert(
        std::make_unique<EditorWindow>(Rect(0, 0, 40, 10), wnNoNumber));
    editor = window->Editor();
  }
  void TearDown() override { app.reset(); }
  TextEditor& Text() { return editor->Editor(); }

  MemoryTerminal terminal{80, 25};
  std::unique_ptr<Application> app;
  EditorWindow* window = nullptr;
  EditorView* editor = nullptr;
};

}  // namespace

// After "Q" the cursor is in column 1, so Up puts it between "a" and "b". "W" in overwrite mode
// takes the place of the "b", which gives "aW". Backspace then removes the "Q" and Ctrl-Z brings
// it back.
TEST_F(EditorOnScreen, KeysEditTheText) {
  terminal.PushText("ab");
  terminal.PushKey(kbTab);
  terminal.PushText("é");
  terminal.PushKey(kbEnter);
  terminal.PushText("xyz");
  terminal.PushKey(kbHome);
  terminal.PushKey(kbShift | kbEnd);
  terminal.PushText("Q");  // replaces the selection
  terminal.PushKey(kbIns);
  terminal.PushKey(kbUp);
  terminal.PushText("W");  // overwrites the "a"
  terminal.PushKey(kbCtrl | kbEnd);
  terminal.PushKey(kbBack);
  terminal.PushKey(CtrlKey('z'));  // undoes the backspace
  app->Run();
  EXPECT_EQ(Text().GetText(), "aW\té\nQ");
  EXPECT_TRUE(Text().Overwrite());
}

TEST_F(EditorOnScreen, ShowsTextTitleAndIndicator) {
  Text().SetText("first line\nsecond\tline");
  // The text was set behind the view's back, so the view has to be told to catch up.
  editor->Update();
  terminal.PushKey(kbDown);
  terminal.PushKey(kbEnd);
  terminal.PushCall([&] {
    std::string screen = terminal.Text();
    EXPECT_NE(terminal.Row(1).find("?.?"), std::string::npos) << screen;
    EXPECT_NE(terminal.Row(2).find("first line"), std::string::npos) << screen;
    // The tab after the six letters of "second" fills up to column 8, hence two spaces. The line
    // ends at column 12, shown as 13 because the indicator counts from 1.
    EXPECT_NE(terminal.Row(3).find("second  line"), std::string::npos) << screen;
    EXPECT_NE(terminal.Row(10).find("2:13"), std::string::npos) << screen;
  });
  terminal.PushText("!");
  terminal.PushCall([&] { EXPECT_NE(terminal.Row(10).find("* 2:14"), std::string::npos); });
  app->Run();
}

TEST_F(EditorOnScreen, MouseDragSelectsAndDoubleClickTakesAWord) {
  Text().SetText("odds ratio\nrisk ratio");
  editor->Update();
  // The editor's first cell is at (1, 2): the desktop starts on row 1.
  terminal.PushDrag({3, 2}, {4, 3});
  terminal.PushCall([&] {
    EXPECT_EQ(Text().SelectedText(), "ds ratio\nris");
    // Selected text stands out: "o" of "odds" is not selected, "d" is.
    EXPECT_NE(terminal.AttrAt(1, 2), terminal.AttrAt(3, 2));
    EXPECT_EQ(terminal.AttrAt(3, 2), terminal.AttrAt(1, 3));
  });
  // Column 8 is the "t" of "ratio" in the second line; the whole word must be taken.
  terminal.PushMouseDown({8, 3}, true);
  terminal.PushMouseUp({8, 3});
  terminal.PushCall([&] { EXPECT_EQ(Text().SelectedText(), "ratio"); });
  app->Run();
}

TEST_F(EditorOnScreen, CursorStaysInSightWhileMoving) {
  std::string text;
  for (int i = 1; i <= 50; ++i) text += "line " + std::to_string(i) + "\n";
  Text().SetText(text);
  editor->Update();
  for (int i = 0; i < 20; ++i) terminal.PushKey(kbDown);
  terminal.PushCall([&] {
    // 8 rows show lines 14 to 21; the cursor is on line 21, the last row.
    EXPECT_EQ(editor->Scroll().line, 13u);
    EXPECT_NE(terminal.Row(9).find("line 21"), std::string::npos) << terminal.Text();
  });
  terminal.PushKey(kbCtrl | kbHome);
  terminal.PushCall([&] { EXPECT_EQ(editor->Scroll().line, 0u); });
  app->Run();
}

// Text pasted into the terminal replaces the selection in one insertion,
// which one undo takes back whole, and the cursor ends after it in sight.
TEST_F(EditorOnScreen, APasteIsOneInsertionAndOneUndo) {
  Text().SetText("cases: ?\n");
  editor->Update();
  terminal.PushKey(kbEnd);
  terminal.PushKey(kbShift | kbLeft);  // selects the "?"
  std::string lines;
  for (int i = 1; i <= 30; ++i) lines += "line " + std::to_string(i) + "\n";
  terminal.PushEvent(Event::Paste(lines));
  terminal.PushCall([&] {
    EXPECT_EQ(Text().GetText(), "cases: " + lines + "\n");
    EXPECT_EQ(Text().Line(Text().Cursor()), 30u);
    EXPECT_EQ(editor->Scroll().line, 23u);  // lines 23 to 30 in the 8 rows shown
  });
  terminal.PushKey(CtrlKey('z'));
  app->Run();
  EXPECT_EQ(Text().GetText(), "cases: ?\n");
}
