// Windows on the desktop: moving, resizing, zooming, closing, cycling.
#include <gtest/gtest.h>

#include "platform/views/button.h"
#include "platform/views/frame.h"
#include "platform/views/window.h"
#include "test_app.h"

namespace {

// A window at (10, 4)-(40, 14) of the desktop: on screen its top line is
// row 5, its columns 10..39.
Window* OpenWindow(TestApp& app, const char* title = "Data", int number = 1) {
  // The desktop takes ownership and the returned pointer only refers to the window. Desktop row 0
  // is screen row 1, below the menu bar, so mouse positions in these tests are one row greater
  // than the bounds.
  return app.GetDesktop()->Insert(std::make_unique<Window>(Rect(10, 4, 40, 14), title, number));
}

struct MoveCase {
  const char* what;
  std::function<void(MemoryTerminal&)> script;
  Rect expected;  // desktop coordinates
};

TEST(Window, MovesAndResizes) {
  // A drag moves by the distance between its two points: (20,5) to (25,8) adds 5 columns and 3
  // rows. Dragged to (0,0), the window would start at (-10,-1) and is held at (0,0) with its size
  // kept. The corner dragged to (12,6) would leave 3 by 2 cells, and the least size of 16 by 6
  // applies. Zoomed, the window fills 80 by 23 cells: 25 rows less the menu bar and the status
  // line.
  const MoveCase cases[] = {
      {"drag the title", [](MemoryTerminal& t) { t.PushDrag({20, 5}, {25, 8}); }, Rect(15, 7, 45, 17)},
      {"drag the corner", [](MemoryTerminal& t) { t.PushDrag({39, 14}, {44, 16}); }, Rect(10, 4, 45, 16)},
      {"cannot leave the desktop", [](MemoryTerminal& t) { t.PushDrag({20, 5}, {0, 0}); }, Rect(0, 0, 30, 10)},
      {"not smaller than the least size", [](MemoryTerminal& t) { t.PushDrag({39, 14}, {12, 6}); },
       Rect(10, 4, 26, 10)},
      {"keyboard move",
       [](MemoryTerminal& t) {
         t.PushEvent(Event::Command(cmResize));
         t.PushKey(kbRight);
         t.PushKey(kbRight);
         t.PushKey(kbDown);
         t.PushKey(kbEnter);
       },
       Rect(12, 5, 42, 15)},
      {"keyboard resize",
       [](MemoryTerminal& t) {
         t.PushEvent(Event::Command(cmResize));
         // Shift or Ctrl with an arrow moves the lower right corner instead of the window: one
         // column and one row turn (40,14) into (41,15).
         t.PushKey(kbShift | kbRight);
         t.PushKey(kbCtrl | kbDown);
         t.PushKey(kbEnter);
       },
       Rect(10, 4, 41, 15)},
      {"Esc puts it back",
       [](MemoryTerminal& t) {
         t.PushEvent(Event::Command(cmResize));
         t.PushKey(kbLeft);
         t.PushKey(kbEsc);
       },
       Rect(10, 4, 40, 14)},
      {"zoom and back",
       [](MemoryTerminal& t) { t.PushEvent(Event::Command(cmZoom)); t.PushEvent(Event::Command(cmZoom)); },
       Rect(10, 4, 40, 14)},
      {"zoom icon", [](MemoryTerminal& t) { t.PushClick({36, 5}); }, Rect(0, 0, 80, 23)},
      {"double click on the title zooms", [](MemoryTerminal& t) { t.PushMouseDown({20, 5}, true); t.PushMouseUp({20, 5}); },
       Rect(0, 0, 80, 23)},
  };
  for (const MoveCase& c : cases) {
    // A new terminal and application for each case keep one case's moves out of the next.
    MemoryTerminal term;
    TestApp app(term);
    Window* w = OpenWindow(app);
    c.script(term);
    app.Run();
    EXPECT_EQ(w->GetBounds(), c.expected) << c.what;
  }
}

TEST(Window, StatusLineShowsHintsWhileMoving) {
  MemoryTerminal term;
  TestApp app(term);
  OpenWindow(app);
  std::string during;
  term.PushEvent(Event::Command(cmResize));
  // The call is queued between the command and Enter, so it reads the status line while the move
  // is still going on. After Enter the same row must show the usual keys again.
  term.PushCall([&] { during = term.Row(24).substr(0, 18); });
  term.PushKey(kbEnter);
  app.Run();
  EXPECT_EQ(during, " Move with arrows ");
  EXPECT_EQ(term.Row(24).substr(0, 12), " F2 Save all");
}

TEST(Window, FrameShowsTitleNumberIconsAndShadow) {
  MemoryTerminal term;
  TestApp app(term);
  OpenWindow(app, "Data", 3);
  app.Redraw();
  EXPECT_EQ(term.TextAt(10, 5, 30), "╔═[■]═══════ Data ═════3═[↑]═╗");
  // The single-line corner at the lower right marks where the window can be resized; it is the
  // cell (39,14) that the drags above take hold of.
  EXPECT_EQ(term.TextAt(10, 14, 30), "╚═══════════════════════════─┘");
  // The window's last column is 39, so its shadow covers columns 40 and 41. Below it the shadow
  // starts at column 12, and column 11 still has the desktop's own colours.
  EXPECT_EQ(term.AttrAt(40, 6), 0x08);  // shadow, two columns to the right
  EXPECT_EQ(term.AttrAt(41, 6), 0x08);
  EXPECT_EQ(term.AttrAt(12, 15), 0x08);  // and one row below
  EXPECT_EQ(term.AttrAt(11, 15), 0x71);  // starting two columns in
}

// A window that refuses to close until allowed.
class StubbornWindow : public Window {
 public:
  using Window::Window;
  // Only cmClose is refused; other commands pass, so the window does not stop the application from
  // ending.
  bool Valid(std::uint16_t command) override { return command != cmClose || allowClose; }
  bool allowClose = false;
};

TEST(Window, ClosesUnlessItRefuses) {
  MemoryTerminal term;
  TestApp app(term);
  Window* plain = OpenWindow(app, "Plain", 1);
  auto* stubborn = app.GetDesktop()->Insert(std::make_unique<StubbornWindow>(Rect(30, 8, 60, 18), "Stubborn", 2));
  term.PushEvent(Event::Command(cmClose));  // the front one: refuses
  // Checked from inside the event queue, because the next key brings the other window forward.
  term.PushCall([&] { EXPECT_EQ(app.GetDesktop()->CurrentWindow(), stubborn); });
  term.PushKey(AltKey('1'));                // brings window 1 forward
  // Column 12 is the opening bracket of the close icon, so the brackets count as part of it.
  term.PushClick({12, 5});                  // its close icon
  app.Run();
  EXPECT_EQ(app.GetDesktop()->WindowCount(), 1);
  EXPECT_EQ(app.GetDesktop()->CurrentWindow(), stubborn);
  // After the close, `plain` serves only as an address to look for and must not be dereferenced.
  EXPECT_FALSE(app.GetDesktop()->Contains(plain));
  // The stubborn window is still open, so there is something left to close and the command stays
  // enabled.
  EXPECT_TRUE(View::CommandEnabled(cmClose));
  stubborn->allowClose = true;
  term.PushEvent(Event::Command(cmClose));
  app.Run();
  EXPECT_EQ(app.GetDesktop()->WindowCount(), 0);
  EXPECT_FALSE(View::CommandEnabled(cmClose));  // no window: greyed
}

TEST(Window, OwnCommandsFollowTheSelection) {
  MemoryTerminal term;
  TestApp app(term);
  // Command states are static and shared by the whole process. The command is switched off first,
  // so that finding it enabled below can only come from the window's selection.
  View::DisableCommand(cmPrintResults);
  auto printing = std::make_unique<Window>(Rect(10, 4, 40, 14), "Report", 1);
  // The command has to be added before Insert, which selects the window and enables its commands
  // at that moment.
  printing->selectedCommands.Add(cmPrintResults);
  Window* report = app.GetDesktop()->Insert(std::move(printing));
  EXPECT_TRUE(View::CommandEnabled(cmPrintResults));
  Window* plain = app.GetDesktop()->Insert(std::make_unique<Window>(Rect(20, 6, 50, 16), "Plain", 2));
  EXPECT_FALSE(View::CommandEnabled(cmPrintResults)) << "a window that does not print is in front";
  report->Select();
  EXPECT_TRUE(View::CommandEnabled(cmPrintResults));
  // Remove only takes the window out of the desktop and does not destroy it, so the test deletes
  // it.
  app.GetDesktop()->Remove(report);
  delete report;
  plain->Select();
  EXPECT_FALSE(View::CommandEnabled(cmPrintResults));
  // Puts the shared state back for the tests that run later in this process.
  View::EnableCommand(cmPrintResults);
}

TEST(Window, NextCyclesThroughWindows) {
  MemoryTerminal term;
  TestApp app(term);
  Window* a = OpenWindow(app, "A", 1);
  Window* b = app.GetDesktop()->Insert(std::make_unique<Window>(Rect(20, 6, 50, 16), "B", 2));
  Window* c = app.GetDesktop()->Insert(std::make_unique<Window>(Rect(30, 8, 60, 18), "C", 3));
  std::vector<Window*> fronts;
  for (int i = 0; i < 3; ++i) {
    term.PushEvent(Event::Command(cmNext));
    term.PushCall([&] { fronts.push_back(app.GetDesktop()->CurrentWindow()); });
  }
  app.Run();
  // C is in front at the start. Each step sends the front window to the back and shows the one
  // behind it: from A B C, back to front, to C A B, then B C A, then A B C again.
  EXPECT_EQ(fronts, (std::vector<Window*>{b, a, c}));
}

TEST(Window, ClickOnABackWindowBringsItForward) {
  MemoryTerminal term;
  TestApp app(term);
  Window* a = OpenWindow(app, "A", 1);
  app.GetDesktop()->Insert(std::make_unique<Window>(Rect(30, 8, 60, 18), "B", 2));
  // Column 12 lies left of B, which starts at column 30, so the click can only reach A.
  term.PushClick({12, 7});
  app.Run();
  EXPECT_EQ(app.GetDesktop()->CurrentWindow(), a);
  // The last child is the one in front, so the order of the children must change along with the
  // current window.
  EXPECT_EQ(app.GetDesktop()->Children().back(), a);
}

TEST(Window, DesktopResizeKeepsWindowsInside) {
  MemoryTerminal term;
  TestApp app(term);
  // The window touches the right and bottom edges of the 80 by 23 desktop, so growing the screen
  // and shrinking it again would show any lasting shift.
  Window* w = app.GetDesktop()->Insert(std::make_unique<Window>(Rect(50, 10, 80, 23), "Edge", 1));
  term.PushResize(100, 40);
  term.PushResize(80, 25);
  app.Run();
  EXPECT_EQ(w->GetBounds(), Rect(50, 10, 80, 23));
  term.PushResize(90, 30);
  app.Run();
  // On 30 rows the status line takes row 29 and the desktop rows 1 to 28.
  EXPECT_EQ(app.GetStatusLine()->GetBounds(), Rect(0, 29, 90, 30));
  EXPECT_EQ(app.GetDesktop()->GetBounds(), Rect(0, 1, 90, 29));
}

}  // namespace

namespace {

TEST(Window, ItsOwnCloseButtonClosesIt) {
  MemoryTerminal term;
  TestApp app(term);
  Window* w = OpenWindow(app);
  auto* other = app.GetDesktop()->Insert(std::make_unique<Window>(Rect(50, 10, 79, 20), "Other", 2));
  w->Insert(std::make_unique<Button>(Rect(2, 2, 12, 4), "~C~lose", cmClose));
  // The window inserted last is in front, so `w` must be focused first; otherwise Alt-C would go
  // to the other window, which has no such button.
  w->Focus();
  term.PushKey(AltKey('c'));
  app.Run();
  EXPECT_FALSE(app.GetDesktop()->Contains(w));
  EXPECT_TRUE(app.GetDesktop()->Contains(other));
}

}  // namespace
