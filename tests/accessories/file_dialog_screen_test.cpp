// The file dialog and the file errors on an in-memory screen, and printing
// from the notepad and from help to a printer port that names a file.

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "accessories/editor_dialogs.h"
#include "accessories/note_window.h"
#include "accessories/notepad.h"
#include "platform/editor/history.h"
#include "platform/terminal/key_codes.h"
#include "platform/terminal/memory_terminal.h"
#include "platform/views/desktop.h"
#include "tests/accessories/notepad_test_app.h"
#include "tests/support/temp_dir.h"
#include "ui/settings.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, made the current one, with a readable text file and a file that
// is not text. Tests queue keys and checks on the terminal, and app->Run() plays them in order, so
// a check sees the screen as the keys before it left it.
class FilesOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folder.
    dir = fs::temp_directory_path() / ("kestravo-files-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "reports");
    std::ofstream(dir / "reports" / "week1.txt", std::ios::binary) << "week one\r\n";
    // The length is given because the bytes contain zeros; built from the pointer alone, the
    // string would end after "PNG".
    std::ofstream(dir / "image.bin", std::ios::binary) << std::string("\x89PNG\0\0", 6);
    saved = CurrentSettings();
    // Set before the application starts, so that relative names typed in the tests, such as
    // "image.bin", are looked up in the test's folder.
    fs::current_path(dir);
    app = std::make_unique<NotepadTestApp>(terminal);
  }
  void TearDown() override {
    // The application goes first, while its settings and files are still in place.
    app.reset();
    CurrentSettings() = saved;
    // The current folder belongs to the whole process, so it is moved away before the test's
    // folder is deleted.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir);
  }
  bool Shows(const char* text) const { return app->Screen().find(text) != std::string::npos; }
  // Null when no window is current or when the current one is not a notepad, a dialog for example.
  TNoteWindow* Front() const { return dynamic_cast<TNoteWindow*>(app->GetDesktop()->Current()); }

  MemoryTerminal terminal{80, 25};
  std::unique_ptr<NotepadTestApp> app;
  fs::path dir;
  Settings saved;
};

}  // namespace

TEST_F(FilesOnScreen, ListAndTypedPathsLeadToTheFile) {
  terminal.PushKey(kbF2);
  terminal.PushCall([&] {
    EXPECT_TRUE(Shows("../")) << app->Screen();
    EXPECT_TRUE(Shows("reports/"));
    EXPECT_TRUE(Shows("image.bin"));
  });
  terminal.PushText("nowhere/x.txt");
  terminal.PushKey(kbEnter);
  terminal.PushCall([&] { EXPECT_TRUE(Shows("There is no such folder.")) << app->Screen(); });
  // Closes the message only; the file dialog is still open for the keys that follow.
  terminal.PushKey(kbEnter);
  // Into "reports" through the list: Tab to it, down past "..", Enter.
  terminal.PushKey(kbTab);
  terminal.PushKey(kbDown);
  terminal.PushKey(kbEnter);
  terminal.PushCall([&] {
    EXPECT_TRUE(Shows("week1.txt")) << app->Screen();
    EXPECT_TRUE(Shows("/reports/*.*")) << app->Screen();
  });
  terminal.PushKey(kbDown);  // "..", then the file
  terminal.PushKey(kbEnter);
  terminal.PushCall([&] {
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->Editor()->Editor().GetText(), "week one\n");
    // A file picked from the list enters history 100 by its full path, although only list keys
    // were pressed. The newest entry is at the front.
    EXPECT_EQ(HistoryItems(100).front(), (dir / "reports" / "week1.txt").string());
  });
  app->Run();
}

TEST_F(FilesOnScreen, TheHistoryOffersEarlierFiles) {
  const std::string week1 = (dir / "reports" / "week1.txt").string();
  // Added before F2, so the entry is there when the dialog opens.
  HistoryAdd(100, week1);
  terminal.PushKey(kbF2);
  terminal.PushKey(kbDown);  // in the name line: opens its history
  terminal.PushCall([&] { EXPECT_TRUE(Shows("/reports/week1.txt")) << app->Screen(); });
  terminal.PushKey(kbEnter);  // takes the entry
  terminal.PushKey(kbEnter);  // and opens it
  terminal.PushCall([&] {
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->Editor()->Document().FileName(), week1);
  });
  app->Run();
}

// A name that is not valid UTF-8 is shown with replacement characters, and
// opened and saved with its own bytes, whether it was picked from the list
// or from the history: no second file under the shown name.
TEST_F(FilesOnScreen, ANameThatIsNotUtf8IsOpenedAndSavedUnderItsOwnBytes) {
  const std::string name = "inv\xff\xfe.txt";
  struct Way {
    const char* what;
    std::vector<std::uint16_t> keys;  // after F2, to the name
    const char* nameLine;
  };
  const Way ways[] = {
      {"from the list", {kbTab, kbEnd},  // its last name: inv..txt, after image.bin
       "░░░░░░░░░║   inv��.txt                               ▐↓▌ ►  Open   ◄▄ ║░░░░░░░░░"},
      {"from the history", {kbDown, kbEnter},
       nullptr},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    std::ofstream(dir / name, std::ios::binary) << "kept bytes\r\n";
    HistoryAdd(100, (dir / name).string());
    std::vector<std::string> rows;
    terminal.PushKey(kbF2);
    for (std::uint16_t key : way.keys) terminal.PushKey(key);
    terminal.PushCall([&] { rows.push_back(terminal.Row(5)); });  // the name line
    terminal.PushKey(kbEnter);
    terminal.PushCall([&] {
      rows.push_back(terminal.Row(10));  // the notepad's title
      ASSERT_NE(Front(), nullptr);
      EXPECT_EQ(Front()->Editor()->Editor().GetText(), "kept bytes\n");
      EXPECT_EQ(Front()->Editor()->Document().FileName(), (dir / name).string());
    });
    terminal.PushText("more ");
    terminal.PushKey(CtrlKey('s'));
    terminal.PushKey(kbEsc);  // closes the notepad
    app->Run();
    ASSERT_EQ(rows.size(), 2u);
    if (way.nameLine != nullptr) {
      EXPECT_EQ(rows[0], way.nameLine);
    }
    EXPECT_EQ(rows[1], "░░░░░╔═[■] File  Edit  Search  ══════════════ inv��.txt ══════════════[↑]═╗░░░░░");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"image.bin", name, "reports"}));
    EXPECT_EQ(ReadWholeFile((dir / name).string()), "more kept bytes\r\n");
  }
}

TEST_F(FilesOnScreen, ATextThatIsNotTextIsRefusedWithItsReason) {
  terminal.PushKey(kbF2);
  terminal.PushText("image.bin");
  terminal.PushKey(kbEnter);
  terminal.PushCall([&] {
    EXPECT_TRUE(Shows("Error reading file")) << app->Screen();
    EXPECT_TRUE(Shows("This is not a text file.")) << app->Screen();
  });
  terminal.PushKey(kbEnter);
  // A refused file must not leave an empty notepad behind.
  terminal.PushCall([&] { EXPECT_EQ(app->NoteCount(), 0); });
  app->Run();
}

TEST_F(FilesOnScreen, SaveAsAsksForANameAndRetitles) {
  TNoteWindow* note = OpenNotepad(*app->GetDesktop(), {}, true);
  terminal.PushText("kappa 0.61");
  terminal.PushKey(AltKey('f'));  // the notepad's own File menu
  terminal.PushText("a");         // Save as
  terminal.PushCall([&] { EXPECT_TRUE(Shows("Save file as")) << app->Screen(); });
  terminal.PushText("reports/kappa.txt");
  terminal.PushKey(kbEnter);
  terminal.PushCall([&] {
    EXPECT_EQ(note->GetTitle(80), "kappa.txt") << app->Screen();
    EXPECT_FALSE(note->Editor()->Editor().Modified());
  });
  app->Run();
  // The text was typed without a line end and none is added on saving.
  EXPECT_EQ(ReadWholeFile(dir / "reports" / "kappa.txt"), "kappa 0.61");
}

TEST_F(FilesOnScreen, SaveAsAsksBeforeReplacingAnotherFile) {
  TNoteWindow* note = OpenNotepad(*app->GetDesktop(), {}, true);
  terminal.PushText("new text");
  terminal.PushKey(AltKey('f'));
  terminal.PushText("a");
  terminal.PushText("reports/week1.txt");
  terminal.PushKey(kbEnter);
  terminal.PushCall([&] { EXPECT_TRUE(Shows("week1.txt already exists. Replace it?")) << app->Screen(); });
  terminal.PushKey(kbTab);  // No: back to the dialog
  terminal.PushKey(kbEnter);
  // After No the dialog is back and the file on disk still has its old bytes. The typed name is
  // kept, which is why a single Enter submits it again below.
  terminal.PushCall([&] {
    EXPECT_TRUE(Shows("Save file as")) << app->Screen();
    EXPECT_EQ(ReadWholeFile(dir / "reports" / "week1.txt"), "week one\r\n");
  });
  terminal.PushKey(kbEnter);  // the same name again, and this time Yes
  terminal.PushKey(kbEnter);
  terminal.PushCall([&] { EXPECT_EQ(note->GetTitle(80), "week1.txt"); });
  app->Run();
  EXPECT_EQ(ReadWholeFile(dir / "reports" / "week1.txt"), "new text");
}

TEST_F(FilesOnScreen, NotepadAndHelpPrintToTheConfiguredPort) {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  // The three settings changed here are global; TearDown puts the saved copy back.
  CurrentSettings().HelpFile = std::string(source) + "/lang/KESTENG.HLP";
  CurrentSettings().PrinterPort = (dir / "printer.out").string();
  // The setting holds a backslash, three digits and E. The digits are decimal: 027 is sent as byte
  // 27, hex 1b, as the check on the printout shows.
  CurrentSettings().PrinterInit = "\\027E";
  TNoteWindow* note = OpenNotepad(*app->GetDesktop(), {}, true);
  terminal.PushText("line 1");
  terminal.PushKey(kbEnter);
  terminal.PushText("line 2");
  terminal.PushKey(kbCtrl | kbHome);  // the whole text prints wherever the cursor is
  terminal.PushKey(kbF5);             // the notepad menu's print key
  terminal.PushKey(kbEnter);          // the box that says where the printout went
  terminal.PushIdle();
  terminal.PushCall([&] {
    // The literal is split because E is a hex digit and would otherwise become part of the \x1b
    // escape. Line ends are printed as CR LF, with none added after the last line.
    EXPECT_EQ(ReadWholeFile(dir / "printer.out"), "\x1b" "Eline 1\r\nline 2") << app->Screen();
    // Removed so that the next check can only read what help prints.
    fs::remove(dir / "printer.out");
    (void)note;
  });
  terminal.PushKey(kbF1);
  terminal.PushKey(kbF5);
  terminal.PushCall([&] {
    std::string printed = ReadWholeFile(dir / "printer.out");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(printed.rfind("\x1b" "E", 0), 0u);
    EXPECT_NE(printed.find("The notepad and clipboard\r\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Back to the index\r\n"), std::string::npos) << printed;
  });
  terminal.PushKey(kbEsc);
  app->Run();
}

// The lower edge of a Rect is exclusive: the upper box, 1 to 8, covers rows 1 to 7. A cursor on
// row 7 therefore sends the box down to row 15, while one on row 8, just below it, leaves it at
// the top.
TEST(ReplacePrompt, StaysOffTheCursorsRow) {
  struct Case {
    int cursorRow;
    Rect bounds;
  };
  // A desktop of 80 x 23: the box is 40 x 7, centred, at the top unless
  // the cursor is on one of its rows.
  static const Case cases[] = {
      {0, Rect(20, 15, 60, 22)},
      {7, Rect(20, 15, 60, 22)},
      {8, Rect(20, 1, 60, 8)},
      {20, Rect(20, 1, 60, 8)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReplacePromptBounds({80, 23}, c.cursorRow), c.bounds) << c.cursorRow;
}
