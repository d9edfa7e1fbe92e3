// The notepad on an in-memory screen: clipboard between editors, the
// question before closing a changed text, and F2 with a notepad open.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "accessories/note_window.h"
#include "accessories/notepad.h"
#include "platform/editor/editor_dialog.h"
#include "platform/terminal/glyph_table.h"
#include "platform/terminal/key_codes.h"
#include "platform/terminal/memory_terminal.h"
#include "platform/views/desktop.h"
#include "tests/accessories/notepad_test_app.h"
#include "tests/support/temp_dir.h"
#include "ui/language_strings.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a fresh application and an empty folder of its own. Keys, events and checks are
// queued on the terminal and nothing of them happens until Run(); code outside a PushCall runs at
// once, before the script.
class NotepadScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("kestravo-notepad-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    app = std::make_unique<NotepadTestApp>(terminal);
  }
  void TearDown() override {
    // Windows and editors go before the files they were opened from.
    app.reset();
    fs::remove_all(dir);
  }
  // Paths are absolute, so these tests do not depend on the current folder.
  std::string Path(const char* name) const { return (dir / name).string(); }
  void Write(const char* name, const std::string& bytes) const {
    // Binary mode writes the bytes as given, so the CR LF pairs in the tests are exact on disk.
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string Read(const char* name) const { return ReadWholeFile(Path(name)); }
  TNoteWindow* Open(const char* name) { return OpenTextFileNamed(*app->GetDesktop(), Path(name)); }
  // Runs the script pushed so far.
  void Run() { app->Run(); }

  // Declared before app, which keeps a reference to it: members are destroyed in reverse order, so
  // the terminal outlives the application.
  MemoryTerminal terminal{80, 25};
  std::unique_ptr<NotepadTestApp> app;
  fs::path dir;
};

}  // namespace

// Follows two transfers, one copy and one cut, from a to b. The clipboard is itself an editor, so
// its contents are checked as that editor's selected text.
TEST_F(NotepadScreen, ClipboardCarriesTextBetweenTwoEditors) {
  Write("a.txt", "risk ratio 2.5\r\n");
  Write("b.txt", "odds\r\n");
  TNoteWindow* a = Open("a.txt");
  TNoteWindow* b = Open("b.txt");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  TextEditor& clip = app->Clipboard()->Editor()->Editor();

  // b was opened last and is in front. The change to a is queued so that it takes its turn in the
  // script, just before the keys meant for a.
  terminal.PushCall([&] { a->Select(); });
  // Select "risk" with Shift+Ctrl+Right, copy with Ctrl+Ins.
  terminal.PushKey(kbShift | kbCtrl | kbRight);
  terminal.PushKey(kbCtrlIns);
  terminal.PushCall([&] {
    // The word step takes the following space along: five characters are copied, and "odds\n"
    // becomes "odds\nrisk " after the paste.
    EXPECT_EQ(clip.SelectedText(), "risk ");
    EXPECT_EQ(a->Editor()->Editor().GetText(), "risk ratio 2.5\n");
    b->Select();
  });
  // Paste at the end of b with Shift+Ins; in a, Right ends the selection
  // at its end, then cut "ratio " with Shift+Del and paste it with Ctrl+V.
  terminal.PushKey(kbCtrl | kbEnd);
  terminal.PushKey(kbShiftIns);
  terminal.PushCall([&] {
    EXPECT_EQ(b->Editor()->Editor().GetText(), "odds\nrisk ");
    a->Select();
  });
  terminal.PushKey(kbRight);
  terminal.PushKey(kbShift | kbCtrl | kbRight);
  terminal.PushKey(kbShiftDel);
  terminal.PushCall([&] {
    EXPECT_EQ(a->Editor()->Editor().GetText(), "risk 2.5\n");
    EXPECT_FALSE(View::CommandEnabled(cmCut));  // nothing selected any more
    // The text just cut is in the clipboard, so there is something to paste.
    EXPECT_TRUE(View::CommandEnabled(cmPaste));
    b->Select();
  });
  terminal.PushKey(CtrlKey('v'));
  terminal.PushCall([&] { EXPECT_EQ(b->Editor()->Editor().GetText(), "odds\nrisk ratio "); });
  Run();
  // The clipboard keeps no undo.
  EXPECT_FALSE(clip.CanUndo());
}

// Goes through the question twice: Esc first, which must change neither the window nor the file,
// then Yes, which does both.
TEST_F(NotepadScreen, ClosingAChangedFileAsksToSave) {
  Write("report.txt", "line one\r\n");
  TNoteWindow* note = Open("report.txt");
  ASSERT_NE(note, nullptr);
  terminal.PushText("new ");
  terminal.PushKey(kbEsc);  // Esc closes the notepad: the question comes up
  terminal.PushCall([&] {
    EXPECT_NE(app->Screen().find("report.txt has been modified. Save?"), std::string::npos)
        << app->Screen();
  });
  terminal.PushKey(kbEsc);  // cancel: the notepad stays
  terminal.PushCall([&] {
    EXPECT_EQ(app->NoteCount(), 1);
    EXPECT_EQ(Read("report.txt"), "line one\r\n");
  });
  terminal.PushKey(kbEsc);
  terminal.PushKey(kbEnter);  // Yes, the first button: saves and closes
  terminal.PushCall([&] { EXPECT_EQ(app->NoteCount(), 0); });
  Run();
  // The editor holds bare line feeds; saving writes them as CR LF again. The typed text went in at
  // the start, where the cursor stands after opening.
  EXPECT_EQ(Read("report.txt"), "new line one\r\n");
}

// Asking for a file that is already open must select its window and not load the file a second
// time, which would lose unsaved typing.
TEST_F(NotepadScreen, F2BringsTheNotepadOfThatFileForward) {
  Write("data.txt", "on disk\r\n");
  TNoteWindow* note = Open("data.txt");
  ASSERT_NE(note, nullptr);
  TNoteWindow* other = OpenNotepad(*app->GetDesktop(), {}, true);
  ASSERT_EQ(other, note);  // the open notepad answers
  terminal.PushText("edited ");
  // The file now differs from both the loaded and the edited text, so a second reading would show
  // up as "changed on disk" in the last check.
  terminal.PushCall([&] { Write("data.txt", "changed on disk\r\n"); });
  terminal.PushKey(kbF2);
  terminal.PushCall([&] {
    EXPECT_NE(app->Screen().find("Open a file"), std::string::npos) << app->Screen();
  });
  terminal.PushText(Path("data.txt"));
  terminal.PushKey(kbEnter);
  terminal.PushCall([&] {
    EXPECT_EQ(app->NoteCount(), 1);
    EXPECT_EQ(app->GetDesktop()->Current(), note);
    // Not read again: the unsaved edit is still there.
    EXPECT_EQ(note->Editor()->Editor().GetText(), "edited on disk\n");
  });
  Run();
}

TEST_F(NotepadScreen, F2OpensAnotherFileInItsOwnWindow) {
  Write("first.txt", "first\r\n");
  Write("second.txt", "second\r\n");
  ASSERT_NE(Open("first.txt"), nullptr);
  terminal.PushKey(kbF2);
  terminal.PushText(Path("second.txt"));
  terminal.PushKey(kbEnter);
  terminal.PushCall([&] {
    // Unlike the same file asked for twice, another file adds a window and leaves the first one
    // open.
    EXPECT_EQ(app->NoteCount(), 2);
    auto* front = dynamic_cast<TNoteWindow*>(app->GetDesktop()->Current());
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->Editor()->Editor().GetText(), "second\n");
    EXPECT_EQ(front->GetTitle(80), "second.txt");
  });
  Run();
}

TEST_F(NotepadScreen, TitlesAndCommandsFollowTheFocus) {
  TNoteWindow* untitled = OpenNotepad(*app->GetDesktop(), {}, true);
  ASSERT_NE(untitled, nullptr);
  EXPECT_EQ(untitled->GetTitle(80), "Untitled");
  EXPECT_EQ(app->Clipboard()->GetTitle(80), "Clipboard");
  terminal.PushCall([&] {
    EXPECT_TRUE(View::CommandEnabled(cmFind));
    EXPECT_FALSE(View::CommandEnabled(cmUndo));
  });
  terminal.PushText("x");
  terminal.PushCall([&] {
    EXPECT_TRUE(View::CommandEnabled(cmUndo));
    untitled->Hide();  // no editor has the focus now
  });
  terminal.PushCall([&] {
    for (std::uint16_t command : {cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs, cmFind,
                                  cmReplace, cmSearchAgain})
      EXPECT_FALSE(View::CommandEnabled(command)) << command;
  });
  Run();
}

// Starts with the English menu titles, swaps the string list while the notepad is open and expects
// the same menu bar in French.
TEST_F(NotepadScreen, MenusFollowALanguageSwitch) {
  OpenNotepad(*app->GetDesktop(), {}, true);
  terminal.PushCall([&] {
    EXPECT_NE(app->Screen().find("File  Edit  Search"), std::string::npos) << app->Screen();
    StringList french;
    std::string error;
    // Only the three menu titles are needed, under the numbers that hold File, Edit and Search in
    // the application's own texts. The list stays current after this test; the next NotepadTestApp
    // installs the English one again.
    french.Parse("303\t~F~ichier\n308\tÉ~d~ition\n314\t~R~echercher\n", &error);
    SetCurrentStrings(std::move(french));
    // Tells the open windows about the new list; the idle turn after it comes before the screen is
    // checked.
    Message(app->GetDesktop(), evBroadcast, cmLanguageChanged);
  });
  terminal.PushIdle();
  terminal.PushCall([&] {
    EXPECT_NE(app->Screen().find("Fichier  Édition  Rechercher"), std::string::npos) << app->Screen();
  });
  app->Run();
}

TEST_F(NotepadScreen, ClosingTheClipboardOnlyHidesIt) {
  TNoteWindow* clipboard = app->Clipboard();
  clipboard->Show();
  clipboard->Select();
  terminal.PushKey(kbEsc);
  terminal.PushCall([&] {
    EXPECT_FALSE(clipboard->GetState(sfVisible));
    // The editor is still the one that cut, copy and paste use, so the window must survive Esc.
    // Really closing it would leave that pointer without its editor.
    EXPECT_EQ(EditorView::Clipboard(), clipboard->Editor());
  });
  app->Run();
}

// Message() returns the view that answered the broadcast, or null when none did. The same
// clipboard window is asked while hidden and while shown, to tell visibility apart from mere
// presence on the desktop.
TEST_F(NotepadScreen, OnlyAShownNotepadAnswersTheBroadcast) {
  Desktop* desktop = app->GetDesktop();
  EXPECT_EQ(Message(desktop, evBroadcast, cmFindNotepad), nullptr);  // the clipboard is hidden
  app->Clipboard()->Show();
  EXPECT_EQ(Message(desktop, evBroadcast, cmFindNotepad), app->Clipboard());
  app->Clipboard()->Hide();
  TNoteWindow* note = OpenNotepad(*desktop, {}, true);
  View* answer = Message(desktop, evBroadcast, cmFindNotepad);
  EXPECT_EQ(answer, note);
  // What the analysis windows do with the answer.
  auto* receiver = dynamic_cast<ReportReceiver*>(answer);
  ASSERT_NE(receiver, nullptr);
  // The report arrives with CR LF, and the editor stores a single line feed.
  receiver->ReceiveReport("Attack rate 25%\r\n");
  EXPECT_EQ(note->Editor()->Editor().GetText(), "Attack rate 25%\n");
}

// The first copy creates a notepad, the second finds it and adds to it: the count stays 1 and the
// reports follow each other without a blank line. No script is needed, as the calls act directly
// on the desktop.
TEST_F(NotepadScreen, CopiedReportsAppendAtTheCursor) {
  CopyToNotepad(*app->GetDesktop(), "Report 1\r\nRR 2.0\r\n");
  ASSERT_EQ(app->NoteCount(), 1);
  CopyToNotepad(*app->GetDesktop(), "Report 2\r\n");
  ASSERT_EQ(app->NoteCount(), 1);
  auto* note = dynamic_cast<TNoteWindow*>(app->GetDesktop()->Current());
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Editor()->Editor().GetText(), "Report 1\nRR 2.0\nReport 2\n");
  // In the lower part of the desktop.
  Point size = app->GetDesktop()->Size();
  // For a desktop of 80 x 23 this is Rect(5, 9, 75, 21): 23 / 2 is 11, less 2 gives the top row 9.
  EXPECT_EQ(note->GetBounds(), Rect(5, size.y / 2 - 2, size.x - 5, size.y - 2));
}

// Command 1089 shows the notepad: a new untitled one the first time, the
// same one afterwards, even from behind another file's window.
TEST_F(NotepadScreen, TheNotepadCommandOpensOrBringsItForward) {
  Write("other.txt", "other\r\n");
  TNoteWindow* first = nullptr;
  terminal.PushEvent(Event::Command(cmNotepad));
  terminal.PushCall([&] {
    EXPECT_EQ(app->NoteCount(), 1);
    first = dynamic_cast<TNoteWindow*>(app->GetDesktop()->Current());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetState(sfVisible));
    EXPECT_EQ(first->GetTitle(80), "Untitled");
    first->Editor()->InsertText("kept");
    Open("other.txt");
  });
  terminal.PushEvent(Event::Command(cmNotepad));
  terminal.PushCall([&] {
    EXPECT_EQ(app->NoteCount(), 2);
    EXPECT_EQ(app->GetDesktop()->Current(), first);
    EXPECT_EQ(first->Editor()->Editor().GetText(), "kept");
  });
  Run();
}

// The find and replace dialogs on the screen: each check box reaches the
// search it names, and the replace prompt's answers are kept.
TEST_F(NotepadScreen, FindAndReplaceDialogsApplyTheirOptions) {
  struct Case {
    const char* what;
    std::uint16_t command;
    std::vector<std::uint16_t> optionKeys;  // Alt keys of the check boxes
    std::vector<std::uint16_t> answers;     // to the replace prompt
    const char* text;                       // afterwards
    std::size_t selStart;                   // of the match found (find only)
  };
  // The words differ in one respect each: "Ratio" in case, "ratio" in nothing, "ratios" in its
  // ending. A search for "ratio" finds offset 0, or 6 when case counts. Replacing all whole words
  // leaves "ratios" alone, while without that option it becomes "RRs". In the last row No keeps
  // the first word, Yes changes the second and Esc stops before the third.
  const Case cases[] = {
      {"find ignores case", cmFind, {}, {}, "Ratio ratio ratios", 0},
      {"find, case sensitive", cmFind, {AltKey('c')}, {}, "Ratio ratio ratios", 6},
      {"find whole words", cmFind, {AltKey('w')}, {}, "Ratio ratio ratios", 0},
      {"replace asks first", cmReplace, {}, {AltKey('y')}, "RR ratio ratios", 0},
      {"replace, answer No", cmReplace, {}, {AltKey('n')}, "Ratio ratio ratios", 0},
      {"replace, case sensitive, no prompt", cmReplace, {AltKey('c'), AltKey('p')}, {},
       "Ratio RR ratios", 0},
      {"replace all whole words", cmReplace, {AltKey('w'), AltKey('r'), AltKey('p')}, {},
       "RR RR ratios", 0},
      {"replace all", cmReplace, {AltKey('r'), AltKey('p')}, {}, "RR RR RRs", 0},
      {"replace all, prompted No, Yes, Cancel", cmReplace, {AltKey('r')},
       {AltKey('n'), AltKey('y'), kbEsc}, "Ratio RR ratios", 0},
  };
  TNoteWindow* note = OpenNotepad(*app->GetDesktop(), {}, true);
  ASSERT_NE(note, nullptr);
  TextEditor& editor = note->Editor()->Editor();
  // The queued calls run only in Run(), after this loop has ended. They may use c because it
  // refers to an element of cases, which lives until the test returns.
  for (const Case& c : cases) {
    terminal.PushCall([&] {
      // Clears the remembered search, so that options ticked in one case do not carry over into
      // the next.
      LastEditorSearch() = EditorSearch{};
      editor.SetText("Ratio ratio ratios");
    });
    terminal.PushEvent(Event::Command(c.command));
    terminal.PushText("ratio");
    if (c.command == cmReplace) {
      // Here Alt+N goes to the field "New text"; among the answers the same key means No, because
      // by then the prompt has the keyboard.
      terminal.PushKey(AltKey('n'));  // to the new text
      terminal.PushText("RR");
    }
    for (std::uint16_t key : c.optionKeys) terminal.PushKey(key);
    terminal.PushKey(kbEnter);
    // One key for each prompt expected; the list is empty for a find or when prompting is switched
    // off.
    for (std::uint16_t key : c.answers) terminal.PushKey(key);
    terminal.PushCall([&] {
      EXPECT_EQ(editor.GetText(), c.text) << c.what;
      if (c.command == cmFind) {
        EXPECT_EQ(editor.SelStart(), c.selStart) << c.what;
        // The selection shows the document's own spelling, so offset 0 gives "Ratio" although
        // "ratio" was typed.
        EXPECT_EQ(editor.SelectedText(), c.selStart == 0 ? "Ratio" : "ratio") << c.what;
      }
    });
  }
  Run();
}

// On a terminal in ISO-8859-1 the bytes typed are its letters; a byte that
// is none (a C1 control) goes in as U+FFFD with a bell, and a letter the
// set lacks ("€") is shown as "?" but kept as it is.
TEST_F(NotepadScreen, LettersTypedOnALatin1TerminalArriveAsTyped) {
  Write("notes.txt", "5 \xE2\x82\xAC\r\n");
  terminal.SetGlyphs(GlyphTable(CharacterSet("ISO-8859-1"), "xterm", true));
  ASSERT_NE(Open("notes.txt"), nullptr);
  terminal.PushTyped("caf\xE9 \xC9pid\xE9mie \x85");
  terminal.PushCall([&] {
    EXPECT_EQ(terminal.Row(11), "▒▒▒▒▒│café Épidémie ?5 ?" + std::string(50, ' ') + "^▒▒▒▒▒");
  });
  terminal.PushKey(kbEsc);
  terminal.PushKey(kbEnter);  // saves and closes
  Run();
  EXPECT_EQ(Read("notes.txt"), "café Épidémie \xEF\xBF\xBD" "5 \xE2\x82\xAC\r\n");
  EXPECT_EQ(terminal.Bells(), 1);
}

TEST_F(NotepadScreen, AFailedSaveSaysTheSystemsReason) {
  // Files may grow to 64 bytes only (RLIMIT_FSIZE, in a child process): the
  // save of a longer text fails as on a full disk, and the box says why.
  Write("notes.txt", "short\r\n");
  int rows[2];
  ASSERT_EQ(pipe(rows), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(rows[0]);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{64, 64};
    setrlimit(RLIMIT_FSIZE, &small);
    TNoteWindow* note = Open("notes.txt");
    if (note == nullptr) _exit(1);
    note->Editor()->Editor().InsertText(std::string(100, 'x'));
    terminal.PushKey(CtrlKey('s'));
    terminal.PushCall([&] {
      std::string box;
      for (int y = 8; y < 17; ++y) box += terminal.TextAt(15, y, 50) + "\n";
      [[maybe_unused]] ssize_t n = write(rows[1], box.data(), box.size());
    });
    terminal.PushKey(kbEnter);
    Run();
    _exit(0);
  }
  close(rows[1]);
  std::string box;
  char buf[4096];
  for (ssize_t n; (n = read(rows[0], buf, sizeof buf)) > 0;) box.append(buf, static_cast<std::size_t>(n));
  close(rows[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The file's path (rows 4 and 5) holds this process's id: compared apart.
  std::vector<std::string> lines;
  std::istringstream in(box);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 9u);
  auto inside = [](const std::string& row) { return row.substr(std::strlen("║  "), row.size() - 2 * std::strlen("║ ") - 1); };
  std::string shown = inside(lines[3]) + inside(lines[4]);
  shown.erase(shown.find_last_not_of(' ') + 1);
  EXPECT_EQ(shown, Path("notes.txt") + ".");
  lines[3] = lines[4] = "(path)";
  EXPECT_EQ(lines, (std::vector<std::string>{
      "╔═[■]════════════════ Error ═════════════════════╗",
      "║                                                ║",
      "║  Error writing file                            ║",
      "(path)",
      "(path)",
      "║  File too large                                ║",
      "║                      OK     ▄                  ║",
      "║                  ▀▀▀▀▀▀▀▀▀▀▀▀                  ║",
      "╚════════════════════════════════════════════════╝",
  }));
  EXPECT_EQ(Read("notes.txt"), "short\r\n");
}
