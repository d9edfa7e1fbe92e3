// The application on the in-memory terminal, with the test language files
// (English and French, no Spanish) and a settings file in a temporary home.
#include "shell/stat_app.h"

#include <gtest/gtest.h>

#include "accessories/calculator_window.h"
#include "accessories/note_window.h"
#include "analyses/analysis_list.h"
#include "platform/terminal/key_codes.h"
#include "platform/terminal/memory_terminal.h"
#include "platform/utf8.h"
#include "platform/views/desktop.h"
#include "platform/views/menu_bar.h"
#include "platform/views/window.h"
#include "shell/configuration.h"
#include "shell/language_resources.h"
#include "shell/module_commands.h"
#include "support/temp_dir.h"
#include "ui/analysis_window.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/notepad_form.h"
#include "ui/notepad_link.h"

namespace {

// 12.3 × 2^30 is 13207024435.2, so this is 12.3 binary gigabytes cut to a whole byte. The tests
// that look for "Mem: 12.3G" depend on it.
constexpr std::uint64_t kFreeMemory = 13207024435ull;  // shows as 12.3G

// A test queues keys, events and checks on term_ first, and nothing is played until Run. Many
// scripts hold no quitting key: they count on Run returning when the script is used up. The
// helpers that read app_ need Start to have been called.
class StatAppTest : public ::testing::Test {
 protected:
  // The language is opened before any application is built, because the menus and the status line
  // take their texts from it. A fatal failure here makes GoogleTest skip the test body. The
  // settings path lies in the temporary home, so a test that quits writes its file there.
  void SetUp() override {
    files_.search = SearchPath({SHELL_TEST_DATA_DIR});
    files_.config_path = home_ / "kestravo/KESTRAVO.CFG";
    ASSERT_TRUE(OpenStartupLanguage(settings_, files_.search, nullptr));
  }
  // The help handler is global, and one test stores a lambda that refers to a local vector.
  // Cleared here, it cannot be called after that vector is gone or reach into the next test.
  void TearDown() override { CurrentHelpHandler() = {}; }

  // The memory reader captures the fixture, not a figure, so a test can change memory_ later and
  // the next reading sees it. The assignment builds the new application before it destroys the old
  // one; a test that starts twice must therefore reset app_ first.
  TStatApp& Start() {
    app_ = std::make_unique<TStatApp>(term_, settings_, files_, [this] { return memory_; });
    return *app_;
  }
  // Runs `check` when the script reaches this point.
  void At(std::function<void()> check) { term_.PushCall(std::move(check)); }
  std::string Row(int y) const { return term_.Row(y); }
  // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
  // The rest of the row, such as the memory figure, is not compared.
  bool RowStarts(int y, const std::string& text) const { return term_.Row(y).rfind(text, 0) == 0; }
  bool MenuOpen() const { return app_->GetMenuBar()->IsActive(); }
  // Windows a user can see (the clipboard notepad stays hidden).
  int VisibleWindows() const {
    // Each child adds 0 or 1: it must be a Window and be visible. Dialogs and message boxes count
    // too, which is why the test of a command short of memory expects 2 while its message is up.
    int n = 0;
    for (View* v : app_->GetDesktop()->Children())
      n += dynamic_cast<Window*>(v) != nullptr && v->GetState(sfVisible);
    return n;
  }

  TempDir home_;
  Settings settings_;
  StartupFiles files_;
  MemoryTerminal term_{80, 25};
  std::optional<std::uint64_t> memory_ = kFreeMemory;
  // Declared last so that it is destroyed first: the application is built on term_, settings_,
  // files_ and memory_, and they must outlive it.
  std::unique_ptr<TStatApp> app_;
};

// A plain window with a help context of its own.
std::unique_ptr<Window> WindowWithContext(std::uint16_t context) {
  auto w = std::make_unique<Window>(Rect(5, 3, 45, 12), "Test");
  // The context is what the status line and the help key go by, so a test picks their behaviour
  // through this number.
  w->helpCtx = context;
  return w;
}

}  // namespace

// Nothing is run here: Redraw alone paints the screen, so this is the state before the first event
// or idle turn.
TEST_F(StatAppTest, FirstScreenShowsBarsBannerAndMemory) {
  TStatApp& app = Start();
  app.Redraw();
  EXPECT_TRUE(RowStarts(0, " ≡  Surveys  Comparisons  Cohort/Case-control  Sample  Probabilities  Options ")) << Row(0);
  EXPECT_EQ(Row(24), " F1-Help  F3-Move  F4-Zoom  F5-Print  F6-Next  F9-Settings  F10-Exit Mem: 12.3G ");
  EXPECT_TRUE(RowStarts(6, "▓▓▓▓▓▓▓▓▓╔═")) << Row(6);
  EXPECT_NE(Row(8).find("▒▌  ▒▌ ▒▒▒▒▒▌"), std::string::npos);
  // Column 0 of row 3 is bare desktop, clear of the banner that starts at row 6, column 9.
  EXPECT_EQ(term_.AttrAt(0, 3), PaletteFor(PaletteKind::Colour)[0]) << "desktop colour";
}

TEST_F(StatAppTest, TheErrorBeepRingsTheTerminalBell) {
  files_.config_beeps = 2;  // from the settings file, before there was a screen
  Start();
  // The beeps counted while the file was read are rung as the application is built, without
  // waiting for Run.
  EXPECT_EQ(term_.Bells(), 2);
  files_.config_beeps = 0;
  // "1x" is not a number, so the conversion fails and adds one beep to the two already rung.
  StrToInt("1x");
  EXPECT_EQ(term_.Bells(), 3);
  app_.reset();
  StrToInt("1x");  // no application: no bell, and nothing left dangling
  EXPECT_EQ(term_.Bells(), 3);
}

TEST_F(StatAppTest, StatusLineFollowsTheHelpContext) {
  TStatApp& app = Start();
  struct Case {
    std::uint16_t context;
    const char* line;
  };
  static const Case cases[] = {
      {3, " F3-Move  F4-Zoom  F5-Print  Close"},
      {4, " F3-Move  F4-Zoom  F5-Print  Close"},
      {1, " Move: arrows  Size: Shift-arrows  Done: Enter  Cancel: Esc"},
      {25, " F1-Help  F3-Move  F4-Zoom  F5-Print  F6-Next  F9-Settings  F10-Exit"},
  };
  for (const auto& c : cases) {
    // Insert takes the window over and returns a plain pointer to it. The new window is the
    // current one, so its context decides the line drawn next.
    Window* w = app.GetDesktop()->Insert(WindowWithContext(c.context));
    app.Redraw();
    EXPECT_TRUE(RowStarts(24, c.line)) << c.context << ": " << Row(24);
    EXPECT_NE(Row(24).find("Mem: 12.3G"), std::string::npos) << c.context;
    // Remove hands the window back without destroying it, hence the delete. Taking it out also
    // keeps one case's context from deciding the next one's line.
    app.GetDesktop()->Remove(w);
    delete w;
  }
}

TEST_F(StatAppTest, LanguageMenuShowsMarksAndGreysAMissingLanguage) {
  Start();
  term_.PushKey(AltKey('o'));
  // With Options open, a plain letter chooses an item: "l" opens the Language submenu, whose
  // labels and marks are then on screen.
  term_.PushText("l");
  At([&] {
    std::string screen = term_.Text();
    EXPECT_NE(screen.find("Français"), std::string::npos);
    EXPECT_NE(screen.find("English    √"), std::string::npos);
    EXPECT_EQ(screen.find("Español"), std::string::npos) << "no Spanish file: no label";
    EXPECT_FALSE(View::CommandEnabled(cmSpanish));
    EXPECT_TRUE(View::CommandEnabled(cmFrench));
  });
  app_->Run();
}

TEST_F(StatAppTest, MenuCommandsThatNothingServesAreGreyed) {
  Start();
  struct Case {
    std::uint16_t command;
    bool enabled;
  };
  static const Case cases[] = {
      {cmSettings, true}, {cmNotepad, true}, {cmCalculator, true},
      // F5 prints the selected window; with none open it is greyed.
      {cmPrintResults, false},
  };
  for (const Case& c : cases) EXPECT_EQ(View::CommandEnabled(c.command), c.enabled) << c.command;
  // Every analysis of the list is served.
  for (const AnalysisDescriptor& d : AllAnalyses()) EXPECT_TRUE(View::CommandEnabled(d.command)) << d.name;
}

TEST_F(StatAppTest, StartUpMakesOneHiddenClipboardAndTheNotepadCommandShowsAnother) {
  Start();
  // Looks through the desktop afresh at each call, hidden windows included, because the commands
  // below change what it holds.
  auto notepads = [this] {
    std::vector<TNoteWindow*> found;
    for (View* v : app_->GetDesktop()->Children())
      if (auto* note = dynamic_cast<TNoteWindow*>(v)) found.push_back(note);
    return found;
  };
  // This has to be a fatal check: front() on an empty vector, just below, would be undefined.
  ASSERT_EQ(notepads().size(), 1u) << "one clipboard notepad at start-up";
  TNoteWindow* clipboard = notepads().front();
  EXPECT_TRUE(clipboard->Editor()->IsClipboard());
  EXPECT_FALSE(clipboard->GetState(sfVisible));

  // The menu's notepad command and an analysis window's copy to the
  // notepad reach the same visible notepad, which is not the clipboard.
  ASSERT_TRUE(app_->Commands().Run(cmNotepad));
  ASSERT_EQ(notepads().size(), 2u);
  auto* shown = dynamic_cast<TNoteWindow*>(app_->GetDesktop()->Current());
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown, clipboard);
  EXPECT_TRUE(shown->GetState(sfVisible));
  EXPECT_FALSE(shown->Editor()->IsClipboard());
  ASSERT_TRUE(NotepadOpener());
  // The first parentheses fetch the opener, the second call it. The count must stay at 2
  // afterwards: the opener brings back the notepad already shown and makes no third one.
  NotepadOpener()();
  EXPECT_EQ(notepads().size(), 2u);
  EXPECT_EQ(app_->GetDesktop()->Current(), shown);
}

TEST_F(StatAppTest, EveryAnalysisOfTheListOpensItsWindowFromItsCommand) {
  Start();
  // The loop variable must be a reference. The windows are checked below by the address of their
  // descriptor, and a copy would have another address than the list's own entry.
  for (const AnalysisDescriptor& analysis : AllAnalyses()) {
    EXPECT_TRUE(View::CommandEnabled(analysis.command)) << analysis.name;
    // Such an analysis puts its question before its window exists, and no answer is queued here.
    // Only its enabled command is checked.
    if (analysis.form.count_title_key != 0) continue;  // asks its row count first
    ASSERT_TRUE(app_->Commands().Run(analysis.command)) << analysis.name;
    // Forms of this layout open as a TNotepadForm, the others as a TAnalysisWindow, so each needs
    // its own cast. Earlier windows stay open, which is why the check looks at the current one.
    if (analysis.form.layout == FormLayout::NotepadForm) {
      auto* dialog = dynamic_cast<TNotepadForm*>(app_->GetDesktop()->Current());
      ASSERT_NE(dialog, nullptr) << analysis.name;
      EXPECT_EQ(dialog->Descriptor(), &analysis);
      EXPECT_EQ(dialog->helpCtx, analysis.help_context) << analysis.name;
      EXPECT_EQ(dialog->title, analysis.title()) << analysis.name;
      continue;
    }
    auto* window = dynamic_cast<TAnalysisWindow*>(app_->GetDesktop()->Current());
    ASSERT_NE(window, nullptr) << analysis.name;
    EXPECT_EQ(window->Descriptor(), &analysis);
    EXPECT_EQ(window->helpCtx, analysis.help_context) << analysis.name;
    EXPECT_EQ(window->title, analysis.title()) << analysis.name;
  }
}

TEST_F(StatAppTest, SettingsDialogCancelKeepsAllFourAndOkSetsTheLevel) {
  Start();
  settings_.AlphaIndex = 1;
  settings_.ZValue = 1.96L;
  settings_.AlphaRisk = 0.05L;
  settings_.ConfidenceText = "95%";
  term_.PushKey(kbF9);
  At([&] { EXPECT_NE(term_.Text().find("(•)  5%"), std::string::npos); });
  // Moves from index 1 (5%) to index 2 (1%), which Esc must then drop. Had it been kept, the two
  // Downs after the second F9 would start from 2 and end on 4 instead of 3.
  term_.PushKey(kbDown);
  term_.PushKey(kbEsc);
  At([&] {
    EXPECT_EQ(term_.Text().find("(•)  1%"), std::string::npos) << "the dialog is gone";
    EXPECT_EQ(settings_.AlphaIndex, 1);
    EXPECT_EQ(settings_.ZValue, 1.96L);
    EXPECT_EQ(settings_.AlphaRisk, 0.05L);
    EXPECT_EQ(settings_.ConfidenceText, "95%");
  });
  term_.PushKey(kbF9);
  term_.PushKey(kbDown);
  term_.PushKey(kbDown);
  term_.PushKey(kbEnter);
  At([&] {
    EXPECT_EQ(settings_.AlphaIndex, 3);
    // The level's Z comes with its five decimals, not as the 3.2905 that a settings file with four
    // decimals gives back.
    EXPECT_EQ(settings_.ZValue, 3.29053L);
    EXPECT_EQ(settings_.AlphaRisk, 0.001L);
    EXPECT_EQ(settings_.ConfidenceText, "99.9%");
  });
  app_->Run();
}

TEST_F(StatAppTest, LanguageSwitchRebuildsBothBars) {
  Start();
  term_.PushKey(AltKey('o'));
  // "l" opens the Language submenu and "f" chooses French in it.
  term_.PushText("lf");
  At([&] {
    EXPECT_TRUE(RowStarts(0, " ≡  Enquêtes  Comparaisons")) << Row(0);
    EXPECT_TRUE(RowStarts(24, " F1-Aide  F3-Déplacer")) << Row(24);
    EXPECT_NE(Row(24).find("Mem: 12.3G"), std::string::npos) << "the indicator stays in front";
    // The two marks joined: "√" for French, then the blank of English. Both marked would give
    // "√√", and neither two blanks.
    EXPECT_EQ(settings_.FrenchMark + settings_.EnglishMark, "√ ");
  });
  // The menu is opened again to see that the rebuilt one carries the mark, not only the settings.
  term_.PushKey(AltKey('o'));
  term_.PushText("l");
  At([&] { EXPECT_NE(term_.Text().find("Français   √"), std::string::npos); });
  app_->Run();
}

TEST_F(StatAppTest, TooSmallATerminalIsToldInTheLanguageInForce) {
  Start();
  term_.PushKey(AltKey('o'));
  term_.PushText("lf");
  // The switch to French comes before the resize, so a message kept from start-up would still be
  // in English and fail the check.
  term_.PushResize(60, 20);
  At([&] { EXPECT_NE(term_.Text().find("Agrandissez le terminal à au moins 80 x 24"), std::string::npos) << term_.Text(); });
  term_.PushResize(80, 25);
  At([&] { EXPECT_TRUE(RowStarts(0, " ≡  Enquêtes")) << Row(0); });
  app_->Run();
}

// 80 x 24 is the default size of most terminals: the program runs there, one
// row shorter; below it F10 (or Alt-X) still saves and quits.
TEST_F(StatAppTest, RunsAt80x24AndQuitsWithF10WhenSmaller) {
  for (std::uint16_t quit : {kbF10, kbAltX}) {
    // Without this, Start would build the second application while the first still exists.
    app_.reset();  // one application at a time
    Start();
    term_.PushResize(80, 24);
    At([&] {
      EXPECT_TRUE(RowStarts(0, " ≡  Surveys")) << Row(0);
      EXPECT_TRUE(RowStarts(23, " F1-Help")) << Row(23);
      EXPECT_FALSE(app_->ScreenTooSmall());
    });
    // One column and one row under the smallest size accepted, so the limit is tested from both
    // sides.
    term_.PushResize(79, 23);
    At([&] { EXPECT_TRUE(app_->ScreenTooSmall()); });
    term_.PushKey(quit);
    app_->Run();  // returns: the key quit the program
    // Status 0 also tells that the settings were saved; quitting without saving them ends with 1.
    EXPECT_EQ(app_->ExitCode(), 0);
  }
}

TEST_F(StatAppTest, MenuOpensByItselfWhenNoWindowIsLeft) {
  TStatApp& app = Start();
  app.GetDesktop()->Insert(WindowWithContext(3));
  // The menu opens by itself on an idle turn, so the script has to supply one before each check of
  // it.
  term_.PushIdle();
  At([&] { EXPECT_FALSE(MenuOpen()) << "a window is open"; });
  term_.PushEvent(Event::Command(cmClose));
  term_.PushIdle();
  At([&] {
    EXPECT_EQ(VisibleWindows(), 0);
    EXPECT_TRUE(MenuOpen());
  });
  term_.PushKey(kbEsc);
  At([&] { EXPECT_FALSE(MenuOpen()); });
  term_.PushIdle();
  At([&] { EXPECT_TRUE(MenuOpen()) << "and again after Esc"; });
  term_.PushKey(kbEsc);
  // Inserted from within the script. A direct call here would run before Run, and the window would
  // already be on the desktop when the steps above expect it empty.
  term_.PushCall([&] { app.GetDesktop()->Insert(WindowWithContext(25)); });
  // An idle turn with a window open leaves the menu closed, so the open menu checked below can
  // come only from F8.
  term_.PushIdle();
  term_.PushKey(kbF8);
  At([&] { EXPECT_TRUE(MenuOpen()) << "F8 opens it over a window"; });
  app.Run();
}

TEST_F(StatAppTest, ACommandShortOfMemoryShowsTheMessageAndLeavesTheDesktop) {
  TStatApp& app = Start();
  app.GetDesktop()->Insert(WindowWithContext(25));
  constexpr std::uint16_t kHungry = 3999;
  // The handler fails after making a window. Unwinding destroys that window before it reaches the
  // desktop, and the program must catch the exception, show its message and go on with the script.
  app.Commands().Add(kHungry, [&] {
    auto w = WindowWithContext(25);
    throw std::bad_alloc();
  });
  term_.PushEvent(Event::Command(kHungry));
  At([&] {
    EXPECT_NE(term_.Text().find("Not enough memory"), std::string::npos) << term_.Text();
    EXPECT_EQ(VisibleWindows(), 2) << "the test window and the message box";
  });
  term_.PushKey(kbEnter);
  At([&] { EXPECT_EQ(VisibleWindows(), 1); });
  app.Run();
}

TEST_F(StatAppTest, CloseAllClosesEveryWindow) {
  TStatApp& app = Start();
  for (int i = 0; i < 3; ++i) app.GetDesktop()->Insert(WindowWithContext(3));
  term_.PushEvent(Event::Command(cmCloseAll));
  At([&] {
    EXPECT_EQ(VisibleWindows(), 0);
    // WindowCount includes hidden windows, unlike VisibleWindows, hence 1 here and 0 above.
    EXPECT_EQ(app.GetDesktop()->WindowCount(), 1) << "the hidden clipboard stays";
  });
  term_.PushEvent(Event::Command(cmCloseAll));  // with none open: nothing
  app.Run();
}

TEST_F(StatAppTest, RightAndMiddleButtonsAreIgnored) {
  TStatApp& app = Start();
  // With a window open the menu does not open by itself, so an open menu could come only from a
  // click.
  app.GetDesktop()->Insert(WindowWithContext(3));
  // Titles count from 0 with "≡", so Options is number 6. One column further lands inside the
  // title.
  int titles_x = app.GetMenuBar()->TitleX(6) + 1;  // Options
  // The last case holds left and right together: the left button counts only when pressed alone.
  for (std::uint8_t buttons : {mbRightButton, mbMiddleButton, std::uint8_t(mbLeftButton | mbRightButton)}) {
    term_.PushEvent(Event::Mouse(evMouseDown, {titles_x, 0}, buttons));
    term_.PushEvent(Event::Mouse(evMouseUp, {titles_x, 0}, 0));
    At([&] { EXPECT_FALSE(MenuOpen()) << int(buttons); });
  }
  // The same spot with the left button opens the menu, which proves that the clicks above were
  // aimed at a title.
  term_.PushClick({titles_x, 0});
  At([&] { EXPECT_TRUE(MenuOpen()) << "the left button works"; });
  app.Run();
}

TEST_F(StatAppTest, HelpKeyOpensHelpOnceForTheFocusedContext) {
  std::vector<std::uint16_t> contexts;
  TStatApp& app = Start();
  // The handler acts like a help window with its own event loop: it puts a help command back and
  // fetches the next event. If GetEvent served that command again, the handler would be entered a
  // second time and more than one context would be recorded.
  CurrentHelpHandler() = [&](std::uint16_t context) {
    contexts.push_back(context);
    Event nested = Event::Command(cmHelp);
    app_->PutEvent(nested);
    Event ev;
    app_->GetEvent(ev);  // F1 inside help: no second help
  };
  app.GetDesktop()->Insert(WindowWithContext(25));
  term_.PushKey(kbF1);
  app.Run();
  EXPECT_EQ(contexts, (std::vector<std::uint16_t>{25}));
}

TEST_F(StatAppTest, ExitSavesTheSettingsAndEndsWithStatusZero) {
  TStatApp& app = Start();
  settings_.ConfidenceText = "99%";
  term_.PushKey(kbF10);
  app.Run();
  EXPECT_EQ(app.ExitCode(), 0);
  // The file is read back into fresh settings, so the label must have come from disk and not from
  // settings_.
  Settings read;
  ParseConfiguration(ReadWholeFile(files_.config_path), read);
  EXPECT_EQ(read.ConfidenceText, "99%");
}

TEST_F(StatAppTest, ExitThatCannotSaveAsksFirst) {
  // A plain file takes the name of the directory that the settings path needs, so that path cannot
  // be created and saving fails. It is written before the program tries to save.
  home_.Write("kestravo", "a file where the directory should be");
  TStatApp& app = Start();
  app.GetDesktop()->Insert(WindowWithContext(25));
  term_.PushKey(AltKey('x'));
  At([&] {
    EXPECT_NE(term_.Text().find("could not be saved"), std::string::npos) << term_.Text();
    EXPECT_NE(term_.Text().find("a directory"), std::string::npos) << "the reason is cut\n" << term_.Text();
    EXPECT_NE(term_.Text().find("Quit without saving them?"), std::string::npos) << "the question is cut\n"
                                                                                 << term_.Text();
  });
  // The box opens with Yes selected: one Right reaches No, while Enter alone, as in the second
  // round, answers Yes.
  term_.PushKey(kbRight);  // Yes, No: No stays
  term_.PushKey(kbEnter);
  At([&] { EXPECT_EQ(term_.Text().find("could not be saved"), std::string::npos); });
  term_.PushKey(AltKey('x'));
  term_.PushKey(kbEnter);  // Yes: quit without saving
  app.Run();
  EXPECT_EQ(app.ExitCode(), 1);
  // Tells an end brought about by the answer from one where Run merely came to the end of the
  // script.
  EXPECT_FALSE(term_.ScriptDone()) << "the program ended at the answer";
}

TEST_F(StatAppTest, MemoryIndicatorFollowsTheFigure) {
  TStatApp& app = Start();
  memory_ = 512ull << 20;
  // No event loop runs in this test, so the indicator is told to read the new figure by hand.
  app.MemIndicator()->Update();
  app.Redraw();
  // The indicator fills the last 12 of the 80 columns, from 68 on. substr counts bytes, so the
  // column is first turned into a byte offset.
  EXPECT_EQ(Row(24).substr(Utf8Offset(Row(24), 68)), " Mem:  512M ");
  // Column 75 falls on a digit in both figures, the 5 of "512M" and the first 0 of "10.0M", so the
  // colours compared belong to the same part of the text.
  std::uint8_t normal = term_.AttrAt(75, 24);
  memory_ = 10ull << 20;
  app.MemIndicator()->Update();
  app.Redraw();
  EXPECT_EQ(Row(24).substr(Utf8Offset(Row(24), 68)), " Mem: 10.0M ");
  EXPECT_NE(term_.AttrAt(75, 24), normal) << "low memory stands out";
}

TEST_F(StatAppTest, PrinterSetupTakesThePortAndTheStringAsTyped) {
  Start();
  // The doubled backslash makes this the typed text \027E, five characters. The dialog must keep
  // that spelling and not turn it into a control character.
  settings_.PrinterInit = "\\027E";
  term_.PushEvent(Event::Command(cmPrinterSetup));
  At([&] { EXPECT_NE(term_.Text().find("(•) LPT1"), std::string::npos) << term_.Text(); });
  term_.PushKey(kbDown);  // LPT2
  // Because the whole string is selected, the typed text replaces it; otherwise the old \027E
  // would remain beside the new one.
  term_.PushKey(kbShift | kbTab);  // the initialisation string, all of it selected
  term_.PushText("\\027(s12H");
  term_.PushKey(kbEnter);
  At([&] {
    EXPECT_EQ(settings_.PrinterPortIndex, 1);
    EXPECT_EQ(settings_.PrinterPort, "LPT2");
    EXPECT_EQ(settings_.PrinterInit, "\\027(s12H");
  });
  term_.PushEvent(Event::Command(cmPrinterSetup));
  // Moves on from LPT2, so a cancel that stored the choice would show up as another port.
  term_.PushKey(kbDown);
  term_.PushKey(kbEsc);
  At([&] { EXPECT_EQ(settings_.PrinterPort, "LPT2") << "cancel keeps the port"; });
  app_->Run();
}

// Tab goes down the rows to the file name; a name typed there chooses the
// file port at once, and a port chosen after it is kept.
TEST_F(StatAppTest, PrinterSetupTypingAFileNameChoosesTheFile) {
  struct Case {
    const char* what;
    std::vector<std::uint16_t> keysBefore;
    std::vector<std::uint16_t> keysAfter;
    const char* port;
  };
  // In the last case Shift-Tab returns to the ports with File chosen, and two Ups pass LPT3 and
  // stop on LPT2. The name already typed must not take the choice back.
  const Case cases[] = {
      {"Tab and the name", {kbTab}, {}, "/tmp/printout.txt"},
      {"Tab, Down three times and the name", {kbTab, kbDown, kbDown, kbDown}, {}, "/tmp/printout.txt"},
      {"the name, then LPT2", {kbTab}, {kbShift | kbTab, kbUp, kbUp}, "LPT2"},
  };
  Start();
  for (const Case& c : cases) {
    settings_.PrinterPort = "LPT1";
    settings_.PrinterPortIndex = 0;
    term_.PushEvent(Event::Command(cmPrinterSetup));
    for (std::uint16_t key : c.keysBefore) term_.PushKey(key);
    term_.PushText("/tmp/printout.txt");
    // Looks before Enter is pressed: the mark must have moved from LPT1 to File through the typing
    // alone.
    term_.PushCall([&] {
      EXPECT_EQ(Row(11), "▓▓▓▓▓▓▓▓▓║  ▒▒║   ( ) LPT1                ►  OK   ◄▄   Cancel  ▄ ║▌  ║█▓▓▓▓▓▓▓▓▓") << c.what;
      EXPECT_EQ(Row(14), "▓▓▓▓▓▓▓▓▓║  ▒▌║   (•) File                                       ║   ║█▓▓▓▓▓▓▓▓▓") << c.what;
    });
    for (std::uint16_t key : c.keysAfter) term_.PushKey(key);
    term_.PushKey(kbEnter);
    term_.PushCall([&] { EXPECT_EQ(settings_.PrinterPort, c.port) << c.what; });
  }
  app_->Run();
}

TEST_F(StatAppTest, SystemMenuShowsItsItemsKeysAndSeparators) {
  Start();
  term_.PushKey(kbAltSpace);
  At([&] {
    static const char* const rows[] = {
        "┌──────────────────────────┐", "│ About...                 │", "│ Help                  F1 │",
        "│ Move/resize window    F3 │", "├──────────────────────────┤", "│ Calculator            F7 │",
        "│ Shell                    │", "│ Open a text file...   F2 │", "│ Open line list...        │",
        "│ Close all windows        │", "├──────────────────────────┤", "│ Exit                 F10 │",
        "└──────────────────────────┘",
    };
    // The box hangs under the menu bar, so rows[0] is on screen row 1. The 13 rows are nine items,
    // two separators and the two borders.
    for (int i = 0; i < 13; ++i) EXPECT_TRUE(RowStarts(1 + i, rows[i])) << Row(1 + i);
  });
  app_->Run();
}

TEST_F(StatAppTest, PaletteCommandsRecolourTheScreen) {
  Start();
  struct Case {
    std::uint16_t command;
    PaletteKind palette;
  };
  // Colour comes last because the program starts in it: by then the screen is black and white, and
  // the check sees a real change.
  static const Case cases[] = {{cmMonochromePalette, PaletteKind::Monochrome},
                               {cmBlackWhitePalette, PaletteKind::BlackWhite},
                               {cmColourPalette, PaletteKind::Colour}};
  // The loop only queues the events and checks; Run plays them afterwards. The checks can still
  // read c then because it refers to an element of the static array.
  for (const auto& c : cases) {
    term_.PushEvent(Event::Command(c.command));
    term_.PushIdle();
    At([&] {
      EXPECT_EQ(term_.AttrAt(0, 3), PaletteFor(c.palette)[0]) << "desktop, palette " << int(c.palette);
      EXPECT_EQ(term_.AttrAt(4, 24), PaletteFor(c.palette)[1]) << "status line, palette " << int(c.palette);
    });
  }
  app_->Run();
}

TEST_F(StatAppTest, AboutBoxStaysOverTheBannerOnALargerScreen) {
  struct Case {
    int width, height, left, top;  // where the box's frame starts on screen
  };
  // 40 lines leave an even desktop height, where halving rounds differently.
  static const Case cases[] = {{80, 25, 9, 6}, {100, 40, 19, 14}, {101, 41, 19, 14}};
  // The columns fit a centred box 62 wide: (80 - 62) / 2 is 9, (100 - 62) / 2 is 19, and (101 -
  // 62) / 2 is 19 once the half is dropped.
  for (const auto& c : cases) {
    MemoryTerminal term(c.width, c.height);
    // Declared after its terminal, so it is destroyed before it at the end of each round.
    TStatApp app(term, settings_, files_, [] { return kFreeMemory; });
    term.PushEvent(Event::Command(cmAbout));
    term.PushCall([&] {
      EXPECT_EQ(term.TextAt(c.left, c.top, 1), "╔") << c.width << ": " << term.Row(c.top);
      // The banner's own border is covered, not left beside the box's.
      EXPECT_EQ(term.TextAt(c.left - 1, c.top + 1, 2), "▓║") << c.width << ": " << term.Row(c.top + 1);
      EXPECT_EQ(term.TextAt(c.left + 1, c.top + 12, 1), "█") << c.height << ": the banner's shadow under the box";
      EXPECT_NE(term.Row(c.top + 2).find("Kestravo"), std::string::npos) << c.width;
    });
    app.Run();
  }
}

TEST_F(StatAppTest, F7OpensTheCalculatorWithItsHelpContext) {
  Start();
  // Closes the menu in case it has opened by itself over the empty desktop, so that F7 goes to the
  // program.
  term_.PushKey(kbEsc);
  term_.PushKey(kbF7);
  At([&] {
    auto* calc = dynamic_cast<TDeskCalc*>(app_->GetDesktop()->Current());
    // A fatal failure inside a lambda leaves only the lambda: it guards the next line, and the
    // rest of the script still plays.
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->helpCtx, 9);
  });
  term_.PushText("200+10%");
  At([&] {
    auto* calc = dynamic_cast<TDeskCalc*>(app_->GetDesktop()->Current());
    ASSERT_NE(calc, nullptr);
    // The percent is taken of the first number: 10% of 200 is 20, which gives 220. Read as a plain
    // 0.1 it would give 200.1.
    EXPECT_EQ(calc->Display()->Calc().Display(), "220");
    EXPECT_NE(Row(6).find("║                220   ║"), std::string::npos) << Row(6);
  });
  term_.PushKey(kbAltX);
  app_->Run();
}
