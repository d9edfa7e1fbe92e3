// The application's menus and status line on the in-memory terminal.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/views/menu_bar.h"
#include "platform/views/window.h"
#include "test_app.h"

namespace {

using Script = std::function<void(MemoryTerminal&)>;

// Runs the application on a script and returns the commands that reached it.
std::vector<std::uint16_t> Commands(const Script& script) {
  // The script only queues input here; nothing reads it until Run. No script pushes a quit: Run
  // comes back once the input is used up, and a script that leaves a menu open still ends.
  MemoryTerminal term;
  TestApp app(term);
  script(term);
  app.Run();
  return app.commands;
}

// An empty `expected` asserts that no command at all reached the application, and the order of the
// list counts.
struct MenuCase {
  const char* what;
  Script script;
  std::vector<std::uint16_t> expected;
};

TEST(Menus, ReachCommandsByKeys) {
  // Commands builds a new terminal and application for each row, so a menu left open by one row
  // cannot swallow the keys of the next.
  const MenuCase cases[] = {
      {"Alt-F Enter", [](MemoryTerminal& t) { t.PushKey(AltKey('f')); t.PushKey(kbEnter); }, {cmOpen}},
      {"Alt-F letter", [](MemoryTerminal& t) { t.PushKey(AltKey('f')); t.PushText("a"); }, {cmSaveAll}},
      {"F10 Right Down Enter",
       [](MemoryTerminal& t) { t.PushKey(kbF10); t.PushKey(kbRight); t.PushKey(kbDown); t.PushKey(kbEnter); },
       {cmOpen}},
      {"F10 and the title letter", [](MemoryTerminal& t) { t.PushKey(kbF10); t.PushText("fo"); }, {cmOpen}},
      {"Alt-Space opens the ≡ menu", [](MemoryTerminal& t) { t.PushKey(kbAltSpace); t.PushKey(kbEnter); },
       {cmAbout2}},
      {"submenu by letters", [](MemoryTerminal& t) { t.PushKey(AltKey('f')); t.PushText("fh"); }, {cmHtmlFormat}},
      {"submenu by Right and Down",
       [](MemoryTerminal& t) {
         // The box opens with the cursor on Open, so one Up already wraps. Right opens the submenu
         // on its first item, Text, and the Down after it is what makes the result HTML.
         t.PushKey(AltKey('f'));
         t.PushKey(kbUp);  // wraps to Save all
         t.PushKey(kbUp);  // Format
         t.PushKey(kbRight);
         t.PushKey(kbDown);
         t.PushKey(kbEnter);
       },
       {cmHtmlFormat}},
      {"Left closes a submenu only",
       [](MemoryTerminal& t) { t.PushKey(AltKey('f')); t.PushText("f"); t.PushKey(kbLeft); t.PushText("o"); },
       {cmOpen}},
      {"Left and Right wrap across titles",
       [](MemoryTerminal& t) { t.PushKey(AltKey('f')); t.PushKey(kbRight); t.PushKey(kbEnter); },
       {cmAbout2}},
      {"Esc closes without a command", [](MemoryTerminal& t) { t.PushKey(AltKey('f')); t.PushKey(kbEsc); }, {}},
      {"an item's own hot key", [](MemoryTerminal& t) { t.PushKey(kbF3); }, {cmOpen}},
      {"an item's own hot key while a menu is open",
       [](MemoryTerminal& t) { t.PushKey(AltKey('f')); t.PushKey(kbRight); t.PushKey(kbF3); }, {cmOpen}},
      {"a status-line key", [](MemoryTerminal& t) { t.PushKey(kbF2); }, {cmSaveAll}},
  };
  for (const MenuCase& c : cases) EXPECT_EQ(Commands(c.script), c.expected) << c.what;
}

// A window with menus of its own, on the same Alt key as the application's
// File menu: the application's title keeps its key, and the window's title
// moves to a letter of its own, so both are reached while it is in front.
TEST(Menus, AWindowsOwnMenusLeaveTheApplicationItsAltKeys) {
  // It has to differ from cmOpen, or the final list could not tell which of the two menus
  // answered.
  constexpr std::uint16_t cmBold = 2101;
  MemoryTerminal term;
  TestApp app(term);
  // Insert takes over the unique_ptr and hands back a plain pointer, through which the bar is
  // added while the window is already on the desktop.
  auto* window = app.GetDesktop()->Insert(std::make_unique<Window>(Rect(0, 0, 40, 12), "Note"));
  // The application's menus are passed as the taken ones. File holds F, so "~F~ont" gives it up
  // and gets the next free letter, o.
  window->Insert(std::make_unique<MenuBar>(
      Rect(5, 0, 20, 1),
      FreeHotKeys({MenuItem::Sub("~F~ont", {MenuItem::Item("~B~old", cmBold)})},
                  app.GetMenuBar()->Menus())));
  term.PushKey(AltKey('f'));  // the application's File menu
  term.PushKey(kbEnter);
  term.PushKey(AltKey('o'));  // "F~o~nt"
  term.PushKey(kbEnter);
  app.Run();
  // The order matters: cmOpen first shows that Alt-F went to the application although the window
  // with the Font menu was in front.
  EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{cmOpen, cmBold}));
}

TEST(Menus, FreeHotKeysMovesOnlyTheKeysAlreadyTaken) {
  // Letters are taken by their marks, not by their place in the word: Epidemiology holds E,
  // Surveys S, and "Sample si~z~e" holds Z. The ≡ takes no letter away.
  const std::vector<MenuItem> taken = {MenuItem::Sub("~≡~", {}), MenuItem::Sub("~E~pidemiology", {}),
                                       MenuItem::Sub("~S~urveys", {}), MenuItem::Sub("Sample si~z~e", {})};
  struct Case {
    std::vector<const char*> titles;
    std::vector<const char*> expected;
  };
  // Each title keeps its marked letter if free, else gets its first free one, and that letter is
  // then taken for the titles after it. "~S~earch" finds S and E taken and moves to a; "É~d~ition"
  // loses d to the title before it and moves to i.
  const Case cases[] = {
      {{"~F~ile", "~E~dit", "~S~earch"}, {"~F~ile", "E~d~it", "Se~a~rch"}},
      // Two titles of the window on one free letter: the second moves.
      {{"~F~ile", "~F~ormat"}, {"~F~ile", "F~o~rmat"}},
      // Letters past an accented one; the accented one is not an Alt key.
      {{"~É~dition", "É~d~ition"}, {"É~d~ition", "Éd~i~tion"}},
      // No letter left: no hot key, the label unchanged.
      {{"~E~s", "~Z~"}, {"Es", "Z"}},
  };
  for (const Case& c : cases) {
    std::vector<MenuItem> titles;
    for (const char* t : c.titles) titles.push_back(MenuItem::Sub(t, {}));
    std::vector<MenuItem> moved = FreeHotKeys(titles, taken);
    // An ASSERT, because the loop below indexes c.expected by the size of `moved`; a longer result
    // would read past the end.
    ASSERT_EQ(moved.size(), c.expected.size());
    for (std::size_t i = 0; i < moved.size(); ++i) EXPECT_EQ(moved[i].name, c.expected[i]) << c.titles[i];
  }
}

// Waiting for input, the program sleeps until something arrives (no timer
// wakes it), except while the left button is held: then it wakes to repeat
// the press (evMouseAuto).
TEST(EventLoop, WaitsWithoutATimerUnlessAButtonIsHeld) {
  MemoryTerminal term;
  TestApp app(term);
  std::size_t beforeHold = 0;
  // The idle step makes the loop wait once, so that a timeout is on record when the call after it
  // looks.
  term.PushIdle();
  term.PushCall([&] {
    // back() on an empty vector is undefined, hence the ASSERT. It leaves only this lambda; the
    // rest of the script still runs.
    ASSERT_FALSE(term.PollTimeouts().empty());
    EXPECT_EQ(term.PollTimeouts().back(), kWaitForever);
  });
  term.PushMouseDown({60, 12});
  // The number of waits so far is kept because the last timeout alone proves nothing: it could
  // date from before the press. Only a longer list shows that the loop waited again with the
  // button down.
  term.PushCall([&] { beforeHold = term.PollTimeouts().size(); });
  term.PushIdle();
  term.PushCall([&] {
    ASSERT_GT(term.PollTimeouts().size(), beforeHold);
    EXPECT_EQ(term.PollTimeouts().back(), app.mouseRepeatMs);
  });
  // The release must bring back the endless wait; a repeat timer left running would show in the
  // next call.
  term.PushMouseUp({60, 12});
  term.PushIdle();
  term.PushCall([&] { EXPECT_EQ(term.PollTimeouts().back(), kWaitForever); });
  app.Run();
  // The sweep over the whole run catches a stray timer between the calls above. A timeout of 0 is
  // a look without sleeping.
  for (int t : term.PollTimeouts()) EXPECT_TRUE(t == 0 || t == kWaitForever || t == app.mouseRepeatMs) << t;
}

// Points are column, row, counted from 0. The items sit on rows 2 (Open), 3 (Export), 5 (Format)
// and 6 (Save all), so {6, 6} is Save all; row 24 is the status line of the 80 x 25 screen.
TEST(Menus, ReachCommandsByMouse) {
  // " ≡  File ": the File title spans columns 3-8; its box opens at column 2
  // under it with items from row 2 (Open, Export, separator, Format, Save all).
  const MenuCase cases[] = {
      {"click title, click item", [](MemoryTerminal& t) { t.PushClick({5, 0}); t.PushClick({6, 6}); }, {cmSaveAll}},
      {"drag from title to item", [](MemoryTerminal& t) { t.PushDrag({5, 0}, {6, 2}); }, {cmOpen}},
      {"click into a submenu",
       [](MemoryTerminal& t) {
         // The File box is 14 columns wide and covers columns 2 to 15, so column 22 can only hit
         // the submenu beside it.
         t.PushClick({5, 0});
         t.PushClick({6, 5});  // Format opens its box to the right
         t.PushClick({22, 6});  // HTML, second row of the submenu box
       },
       {cmHtmlFormat}},
      {"click outside closes", [](MemoryTerminal& t) { t.PushClick({5, 0}); t.PushClick({60, 12}); }, {}},
      {"status-line click", [](MemoryTerminal& t) { t.PushClick({3, 24}); }, {cmSaveAll}},
  };
  for (const MenuCase& c : cases) EXPECT_EQ(Commands(c.script), c.expected) << c.what;
}

// The command behind Export is disabled. A refused letter or click leaves the menu open, so those
// rows close it with Esc. Down goes from Open past Export and the separator to Format; the first
// Enter opens the submenu and the second takes Text.
TEST(Menus, DisabledCommandCannotBeReached) {
  const MenuCase cases[] = {
      {"hot-key letter", [](MemoryTerminal& t) { t.PushKey(AltKey('f')); t.PushText("e"); t.PushKey(kbEsc); }, {}},
      {"Down skips it", [](MemoryTerminal& t) { t.PushKey(AltKey('f')); t.PushKey(kbDown); t.PushKey(kbEnter); t.PushKey(kbEnter); },
       {cmTextFormat}},
      {"click on it", [](MemoryTerminal& t) { t.PushClick({5, 0}); t.PushClick({6, 3}); t.PushKey(kbEsc); }, {}},
      {"status-line key", [](MemoryTerminal& t) { t.PushKey(kbF9); }, {}},
      {"status-line click", [](MemoryTerminal& t) { t.PushClick({18, 24}); }, {}},
  };
  for (const MenuCase& c : cases) EXPECT_EQ(Commands(c.script), c.expected) << c.what;
}

TEST(Menus, OpenBoxIsDrawnAndGreysDisabledItems) {
  MemoryTerminal term;
  TestApp app(term);
  std::string box;
  std::uint8_t enabledAttr = 0, disabledAttr = 0;
  term.PushKey(AltKey('f'));
  // The screen is read from inside the script, while the box is open; after Run the menu is closed
  // and its cells are painted over.
  term.PushCall([&] {
    box = term.TextAt(2, 1, 14) + "|" + term.TextAt(2, 2, 14) + "|" + term.TextAt(2, 4, 14) + "|" +
          term.TextAt(2, 5, 14);
    // Row 6 is Save all and row 3 is Export. Open would not do as the enabled sample, since the
    // cursor is on it.
    enabledAttr = term.AttrAt(6, 6);
    disabledAttr = term.AttrAt(6, 3);
  });
  term.PushKey(kbEsc);
  app.Run();
  EXPECT_EQ(box, "┌────────────┐|│ Open    F3 │|├────────────┤|│ Format   ► │");
  EXPECT_EQ(enabledAttr, 0x70);   // menu normal
  EXPECT_EQ(disabledAttr, 0x78);  // menu disabled
  EXPECT_EQ(term.TextAt(0, 0, 9), " ≡  File ");
}

TEST(Menus, HelpContextFollowsTheItemUnderTheCursor) {
  MemoryTerminal term;
  TestApp app(term);
  std::uint16_t ctx = 0;
  term.PushKey(AltKey('f'));
  // Read while the menu is open, since the context belongs to the item under the cursor and goes
  // with the box.
  term.PushCall([&] { ctx = app.GetHelpCtx(); });
  term.PushKey(kbEsc);
  app.Run();
  EXPECT_EQ(ctx, 10);  // the Open item's
}

TEST(Application, QuitEndsRunAndQueuedEventsComeFirst) {
  MemoryTerminal term;
  TestApp app(term);
  // Events put in the queue are served before the terminal is read and in the order they were put:
  // cmOpen is recorded, then cmQuit ends Run with F2 still unread, which ScriptDone confirms.
  app.PutEvent(Event::Command(cmOpen));
  app.PutEvent(Event::Command(cmQuit));
  term.PushKey(kbF2);  // never read: the application has ended
  EXPECT_EQ(app.Run(), cmQuit);
  EXPECT_EQ(app.commands, std::vector<std::uint16_t>{cmOpen});
  EXPECT_FALSE(term.ScriptDone());
}

TEST(Application, TooSmallTerminalShowsAMessageAndKeepsTheLayout) {
  MemoryTerminal term;
  TestApp app(term);
  std::string shown;
  // Both sizes are below the least of 80 x 25, so the message takes the place of the views until
  // the next resize.
  term.PushResize(60, 20);
  term.PushKey(kbF2);  // dropped: nothing can be seen
  term.PushCall([&] { shown = term.Text(); });
  term.PushResize(100, 30);
  app.Run();
  EXPECT_NE(shown.find("at least 80 x 25"), std::string::npos) << shown;
  EXPECT_TRUE(app.commands.empty());
  // The menu bar and the status line take one row each: 30 - 2 = 28. The status line has moved to
  // the new last row, 29.
  EXPECT_EQ(app.GetDesktop()->Size(), (Point{100, 28}));
  EXPECT_EQ(term.Row(29).substr(0, 14), " F2 Save all  ");
}

TEST(Application, ShowFullScreenWaitsForAnAcceptedKeyAndRestores) {
  MemoryTerminal term;
  TestApp app(term);
  app.Redraw();
  std::string during;
  // Esc is refused by the predicate below, so the call after it must still find the grid on
  // screen; if Esc had ended the display, `during` would be empty.
  term.PushKey(kbEsc);
  term.PushCall([&] { during = term.Row(0).substr(0, 5); });
  term.PushKey(kbEnter);
  CellGrid grid(80, 25, ScreenCell{U'#', 0x1F});
  // ShowFullScreen reads the script itself, without Run, and returns the key that the predicate
  // accepted.
  KeyEvent k = app.ShowFullScreen(grid, [](const KeyEvent& key) { return key.code == kbEnter; });
  EXPECT_EQ(k.code, kbEnter);
  EXPECT_EQ(during, "#####");
  app.Redraw();
  EXPECT_EQ(term.TextAt(0, 0, 9), " ≡  File ");
}

TEST(Application, SuspendAndResumeRepaintEverything) {
  MemoryTerminal term;
  TestApp app(term);
  app.Redraw();
  // The first Redraw has sent cells already; the count starts again so that it holds the repaint
  // alone.
  term.ResetCellsSent();
  app.Suspend();
  EXPECT_TRUE(term.Suspended());
  app.Resume();
  EXPECT_FALSE(term.Suspended());
  // Present sends changed cells only, and nothing has changed here. All 2000 cells go out because
  // the contents of the terminal are no longer relied on after a suspension.
  EXPECT_EQ(term.CellsSent(), 80u * 25u);
}

}  // namespace

namespace {

TEST(StatusLine, DefinitionFollowsTheFocusedViewsHelpContext) {
  MemoryTerminal term;
  TestApp app(term);
  auto* w = app.GetDesktop()->Insert(std::make_unique<Window>(Rect(0, 0, 30, 10), "Ctx"));
  // The context is set on a window already inserted, so the status line has to look it up from the
  // focused view while running, not at insertion.
  w->helpCtx = 4;
  term.PushKey(kbF5);  // only the definition for 3..4 has it
  term.PushKey(kbF2);  // and not this one: stays a key
  app.Run();
  EXPECT_EQ(term.Row(24).substr(0, 9), " F5 Zoom ");
  EXPECT_TRUE(w->IsZoomed());
  // F2 means Save all in the default definition. Here it gives no command, so keys are matched
  // against the definition in use only.
  EXPECT_TRUE(app.commands.empty());
}

TEST(Application, RebuildBarsReplacesMenuAndStatusLine) {
  MemoryTerminal term;
  TestApp app(term);
  // Kept for comparing addresses, not to be followed after RebuildBars.
  MenuBar* before = app.GetMenuBar();
  // The language is switched first, because the labels are made when the bars are built.
  app.french = true;
  app.RebuildBars();
  EXPECT_NE(app.GetMenuBar(), before);
  term.PushKey(AltKey('f'));
  term.PushText("o");
  app.Run();
  EXPECT_EQ(term.TextAt(0, 0, 9), " Fichier ");
  EXPECT_EQ(app.commands, std::vector<std::uint16_t>{cmOpen});
}

TEST(Application, HandleOneEventServesOnePendingEventAndDropsQuit) {
  MemoryTerminal term;
  TestApp app(term);
  term.PushKey(kbF2);
  term.PushEvent(Event::Command(cmQuit));
  EXPECT_TRUE(app.HandleOneEvent());
  EXPECT_EQ(app.commands, std::vector<std::uint16_t>{cmSaveAll});
  // A dropped quit still counts as an event served, hence true; false is kept for nothing pending.
  EXPECT_TRUE(app.HandleOneEvent());   // the quit: dropped
  EXPECT_FALSE(app.HandleOneEvent());  // nothing left
  EXPECT_EQ(app.commands.size(), 1u);
}

TEST(Application, DestroyedViewsLiveUntilTheGuardEnds) {
  MemoryTerminal term;
  TestApp app(term);
  bool deleted = false;
  // The destructor reports through the flag, so the test can tell that the window is gone without
  // touching it.
  struct Watched : Window {
    Watched(bool& flag) : Window(Rect(0, 0, 20, 8), "W"), flag_(flag) {}
    ~Watched() override { flag_ = true; }
    bool& flag_;
  };
  auto* w = app.GetDesktop()->Insert(std::make_unique<Watched>(deleted));
  {
    // While the guard lives, a closed window leaves its owner but is not deleted, so code further
    // up the stack may still use its pointer.
    Application::DestructionGuard guard;
    term.PushEvent(Event::Command(cmClose));
    term.PushKey(kbF2);
    app.HandleOneEvent();  // closes the window
    app.HandleOneEvent();  // a later event: the window must still exist
    EXPECT_FALSE(deleted);
    EXPECT_FALSE(app.GetDesktop()->Contains(w));
  }
  // The deletion is checked after Run, which leaves open whether it happens as the guard ends or
  // in the event loop.
  app.Run();
  EXPECT_TRUE(deleted);
}

TEST(Terminal, PresentSendsOnlyChangedCells) {
  MemoryTerminal term(10, 3);
  CellGrid grid(10, 3);
  term.Present(grid, {-1, -1}, CursorShape::kHidden);
  // Nothing has been sent before, so all 10 x 3 cells go out.
  EXPECT_EQ(term.CellsSent(), 30u);
  grid.at(4, 1) = {U'x', 0x1F};
  grid.at(5, 1) = {U'y', 0x1F};
  // A change of colour alone counts: with the two letters that makes three cells, 30 + 3 = 33.
  // Moving the cursor adds none.
  grid.at(9, 2).attr = 0x70;
  term.Present(grid, {4, 1}, CursorShape::kUnderline);
  EXPECT_EQ(term.CellsSent(), 33u);
  EXPECT_EQ(term.Row(1), "    xy    ");
  EXPECT_EQ(term.AttrAt(9, 2), 0x70);
  term.Present(grid, {4, 1}, CursorShape::kUnderline);
  EXPECT_EQ(term.CellsSent(), 33u);
}

TEST(Window, CentredOnInsertAndShadowWidthFollowsTheSetting) {
  MemoryTerminal term;
  TestApp app(term);
  auto w = std::make_unique<Window>(Rect(0, 0, 40, 11), "Mid");
  w->options |= ofCentered;
  Window* mid = app.GetDesktop()->Insert(std::move(w));
  // The desktop is 80 x 23 between the two bars, so the left edge is (80 - 40) / 2 = 20 and the
  // top (23 - 11) / 2 = 6.
  EXPECT_EQ(mid->GetBounds(), Rect(20, 6, 60, 17));
  // The size is shared by all views, so the last line has to put {2, 1} back for the tests that
  // follow.
  View::SetShadowSize({1, 1});
  app.Redraw();
  // The window ends before column 60, so a shadow one column wide covers 60 and leaves 61 alone.
  EXPECT_EQ(term.AttrAt(60, 8), 0x08);
  EXPECT_NE(term.AttrAt(61, 8), 0x08);
  View::SetShadowSize({2, 1});
}

}  // namespace

namespace {

TEST(Application, RebuiltBarsStayUnderViewsPutOverThem) {
  MemoryTerminal term;
  TestApp app(term);
  struct Indicator : View {
    Indicator() : View(Rect(70, 24, 80, 25)) {}
    void Draw(DrawContext& dc) override { dc.Text(0, 0, "Mem: 42", 0x70); }
  };
  // It goes into the application itself, not the desktop, and lies on the status line's row. New
  // bars inserted in front of it would hide the text.
  app.Insert(std::make_unique<Indicator>());
  app.RebuildBars();
  app.Redraw();
  EXPECT_EQ(term.TextAt(70, 24, 7), "Mem: 42");
}

}  // namespace
