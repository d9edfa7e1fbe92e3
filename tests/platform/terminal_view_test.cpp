// The scrolling text pane, its ring buffer and its scroll bar.
#include "platform/views/terminal_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/views/scroll_bar.h"
#include "platform/views/window.h"
#include "test_app.h"

namespace {

// A window whose interior is a pane with a vertical scroll bar.
struct Pane {
  Pane(TestApp& app, std::size_t bufferSize) {
    window = app.GetDesktop()->Insert(std::make_unique<Window>(Rect(0, 0, 30, 8), "Out", 1));
    ScrollBar* bar = window->StandardScrollBar(true);
    pane = window->Insert(std::make_unique<TerminalView>(Rect(1, 1, 29, 7), nullptr, bar, bufferSize));
    vbar = bar;
  }
  Window* window;
  TerminalView* pane;
  ScrollBar* vbar;
};

TEST(TerminalView, ShowsTheEndAndScrollsBack) {
  MemoryTerminal term;
  TestApp app(term);
  Pane p(app, 4096);
  for (int i = 1; i <= 20; ++i) p.pane->Write("line " + std::to_string(i) + "\r\n");
  EXPECT_EQ(p.pane->LineCount(), 21);  // the last, empty line holds the cursor
  app.Redraw();
  EXPECT_EQ(term.TextAt(1, 2, 8), "line 16 ");
  EXPECT_EQ(term.TextAt(1, 6, 8), "line 20 ");
  EXPECT_EQ(p.vbar->Value(), 15);
  term.PushKey(kbPgUp);
  term.PushKey(kbUp);
  app.Run();
  EXPECT_EQ(p.pane->Delta().y, 15 - 5 - 1);
  EXPECT_EQ(term.TextAt(1, 2, 8), "line 10 ");
  term.PushClick({29, 2});  // the scroll bar's up arrow
  app.Run();
  EXPECT_EQ(p.pane->Delta().y, 8);
}

TEST(TerminalView, RingBufferDropsTheOldestText) {
  MemoryTerminal term;
  TestApp app(term);
  Pane p(app, 32);
  p.pane->Write("first line\nsecond line\n");     // 23 bytes
  p.pane->Write("third ─ line\n");                 // 15 bytes: wraps
  EXPECT_EQ(p.pane->Text(), "line\nsecond line\nthird ─ line\n");  // "first " is gone
  EXPECT_EQ(p.pane->LineCount(), 4);
  EXPECT_EQ(p.pane->Line(0), "line");
  EXPECT_EQ(p.pane->Line(2), "third ─ line");
}

TEST(TerminalView, CutCharacterAtTheWrapIsNotShownHalf) {
  MemoryTerminal term;
  TestApp app(term);
  Pane p(app, 16);
  p.pane->Write("─────────");  // 27 bytes of 3-byte characters
  std::string text = p.pane->Text();
  EXPECT_EQ(text, "─────");         // 15 of the 16 bytes kept are whole characters
}

TEST(TerminalView, LargeBufferKeepsEverythingAndClears) {
  MemoryTerminal term;
  TestApp app(term);
  Pane p(app, 1 << 20);
  std::string line(99, 'x');
  line += '\n';
  for (int i = 0; i < 10000; ++i) p.pane->Write(line);  // 1 000 000 bytes
  EXPECT_EQ(p.pane->Text().size(), 1000000u);
  EXPECT_EQ(p.pane->LineCount(), 10001);
  EXPECT_EQ(p.pane->Limit().x, 100);
  p.pane->Clear();
  EXPECT_EQ(p.pane->Text(), "");
  EXPECT_EQ(p.pane->LineCount(), 1);
}

}  // namespace

TEST(ScrollBar, MouseMovesThePane) {
  // 20 lines in a 6-row pane: the bar (screen column 29, rows 2-7) runs
  // from 0 to 15 and stands at 15, its thumb on row 6; a page is 5 lines.
  struct Case {
    const char* what;
    std::function<void(MemoryTerminal&)> script;
    int top;  // first line shown afterwards
  };
  const Case cases[] = {
      {"up arrow", [](MemoryTerminal& t) { t.PushClick({29, 2}); }, 14},
      {"page above the thumb", [](MemoryTerminal& t) { t.PushClick({29, 4}); }, 10},
      {"down arrow at the end stays", [](MemoryTerminal& t) { t.PushClick({29, 7}); }, 15},
      {"thumb dragged to the top", [](MemoryTerminal& t) { t.PushDrag({29, 6}, {29, 3}); }, 0},
      {"thumb dragged past the top", [](MemoryTerminal& t) { t.PushDrag({29, 6}, {29, 0}); }, 0},
      {"thumb dragged one row up", [](MemoryTerminal& t) { t.PushDrag({29, 6}, {29, 5}); }, 10},
  };
  for (const Case& c : cases) {
    MemoryTerminal term;
    TestApp app(term);
    Pane p(app, 4096);
    for (int i = 1; i <= 20; ++i) p.pane->Write("line " + std::to_string(i) + "\n");
    c.script(term);
    app.Run();
    EXPECT_EQ(p.vbar->Value(), c.top) << c.what;
    EXPECT_EQ(p.pane->Delta().y, c.top) << c.what;
    EXPECT_EQ(term.TextAt(1, 2, 8), "line " + std::to_string(c.top + 1) + (c.top + 1 < 10 ? "  " : " ")) << c.what;
  }
}
