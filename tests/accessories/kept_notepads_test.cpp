// Notepad text kept at a signal's end: one new file per ending (two
// processes ending together both keep theirs, a file kept earlier is never
// written over, a planted link is never followed), the places tried when one
// refuses the text and what is said about it, and the offer at the next
// start (open, later, discard) on an in-memory screen.

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "accessories/kept_notepads.h"
#include "accessories/note_window.h"
#include "platform/editor/editor_view.h"
#include "platform/terminal/key_codes.h"
#include "platform/terminal/memory_terminal.h"
#include "platform/views/desktop.h"
#include "tests/accessories/notepad_test_app.h"
#include "tests/support/language_file.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The names in `dir`, sorted.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class KeptText : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(UseLanguage("KESTENG.RES"));
    state = tmp / "state/kestravo/";
    home = tmp / "home/";
    temp = tmp / "temp/";
    fs::create_directories(home);
    fs::create_directories(temp);
    places = {{state, "notepad", true}, {home, "kestravo-notepad"}, {temp, "kestravo-notepad"}};
  }
  void TearDown() override { SetCurrentStrings(StringList()); }

  TempDir tmp;
  std::string state, home, temp;
  std::vector<KeptTextPlace> places;
};

// Runs `child` in a forked process; its exit status.
template <typename F>
int InChild(F child) {
  const pid_t pid = fork();
  if (pid == 0) _exit(child());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

}  // namespace

TEST_F(KeptText, TwoProcessesEndingTogetherBothKeepTheirText) {
  // Both children wait on the pipe, so they keep at the same moment.
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  pid_t children[2];
  const char* texts[2] = {"cases at the school\n", "cases at the market\n"};
  for (int i = 0; i < 2; ++i) {
    children[i] = fork();
    if (children[i] == 0) {
      close(go[1]);
      char b;
      [[maybe_unused]] ssize_t n = read(go[0], &b, 1);
      const KeepOutcome kept = KeepText(texts[i], places, KeptTextStamp());
      _exit(kept.path.empty() ? 1 : 0);
    }
  }
  close(go[0]);
  close(go[1]);  // end of file wakes both
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::vector<std::string> files = KeptTextFiles(places);
  ASSERT_EQ(files.size(), 2u);
  std::vector<std::string> read;
  for (const std::string& f : files) {
    read.push_back(ReadWholeFile(f));
    EXPECT_EQ(ModeOf(f), 0600u) << f;
  }
  std::sort(read.begin(), read.end());
  EXPECT_EQ(read, (std::vector<std::string>{"cases at the market\r\n", "cases at the school\r\n"}));
}

TEST_F(KeptText, AFileKeptEarlierOrALinkPlantedUnderTheNameIsNeverWrittenThrough) {
  // A text kept before (not yet opened), a link where the next name would
  // be, and the single file of older versions, itself a planted link.
  fs::create_directories(state);
  std::ofstream(state + "notepad-1-1.txt") << "earlier text\r\n";
  const std::string victim = tmp.Write("victim.txt", "not to be touched\n");
  chmod(victim.c_str(), 0644);
  fs::create_symlink(victim, state + "notepad-1-1-2.txt");
  fs::create_symlink(victim, state + "notepad.txt");

  const KeepOutcome kept = KeepText("new text\n", places, "1-1");
  EXPECT_EQ(kept.path, state + "notepad-1-1-3.txt");
  EXPECT_TRUE(kept.failures.empty());
  EXPECT_EQ(ReadWholeFile(state + "notepad-1-1.txt"), "earlier text\r\n");
  EXPECT_EQ(ReadWholeFile(kept.path), "new text\r\n");
  EXPECT_EQ(ModeOf(kept.path), 0600u);
  EXPECT_EQ(ReadWholeFile(victim), "not to be touched\n");
  EXPECT_EQ(ModeOf(victim), 0644u);
  // The links are not offered at the start either.
  EXPECT_EQ(KeptTextFiles(places), (std::vector<std::string>{state + "notepad-1-1-3.txt", state + "notepad-1-1.txt"}));
}

TEST_F(KeptText, NothingUnsavedKeepsNothingAndSaysNothing) {
  const KeepOutcome kept = KeepText("", places, "1-1");
  EXPECT_TRUE(kept.nothingToKeep);
  EXPECT_EQ(KeepOutcomeText(kept), "");
  EXPECT_FALSE(fs::exists(state));
}

TEST_F(KeptText, AStateFolderThatCannotBeMadeSendsTheTextHome) {
  // The state folder's parent is a file.
  tmp.Write("state", "");
  const KeepOutcome kept = KeepText("text\n", places, "7-42");
  EXPECT_EQ(kept.path, home + "kestravo-notepad-7-42.txt");
  EXPECT_EQ(KeepOutcomeText(kept),
            "Kestravo: the unsaved notepad text could not be kept in " + state + ": " + state.substr(0, state.size() - 1) +
                ": Not a directory\n"
                "Kestravo: the unsaved notepad text was kept in " +
                home + "kestravo-notepad-7-42.txt; the next start offers it.\n");
  EXPECT_EQ(KeptTextFiles(places), (std::vector<std::string>{home + "kestravo-notepad-7-42.txt"}));
}

TEST_F(KeptText, AFullStateFolderSaysWhyAndKeepsTheTextAtHome) {
  // A 64 KB tmpfs, filled, as the state folder: in a child with a mount
  // namespace of its own. Where no namespace can be made the test is skipped
  // (the next test fails every write with RLIMIT_FSIZE instead).
  fs::create_directories(state);
  const int status = InChild([&] {
    if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return 77;
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
    if (mount("tmpfs", state.c_str(), "tmpfs", 0, "size=64k") != 0) return 77;
    {
      std::ofstream fill(state + "fill", std::ios::binary);
      const std::string block(4096, 'x');
      while (fill.write(block.data(), block.size())) {
      }
    }
    const KeepOutcome kept = KeepText(std::string(20000, 'a') + "\n", places, "7-42");
    const std::string expected = "Kestravo: the unsaved notepad text could not be kept in " + state +
                                 ": No space left on device\n"
                                 "Kestravo: the unsaved notepad text was kept in " +
                                 home + "kestravo-notepad-7-42.txt; the next start offers it.\n";
    if (KeepOutcomeText(kept) != expected) return 1;
    if (Names(state) != std::vector<std::string>{"fill"}) return 2;  // no half file left
    if (ReadWholeFile(kept.path).size() != 20002) return 3;
    return 0;
  });
  if (status == 77) GTEST_SKIP() << "no mount namespace here";
  EXPECT_EQ(status, 0);
}

TEST_F(KeptText, TextThatNoPlaceTakesIsSaidToBeLost) {
  const int status = InChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{1000, 1000};
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) return 77;
    const KeepOutcome kept = KeepText(std::string(5000, 'a'), places, "7-42");
    const std::string expected = "Kestravo: the unsaved notepad text could not be kept in " + state +
                                 ": File too large\n"
                                 "Kestravo: the unsaved notepad text could not be kept in " +
                                 home + ": File too large\n" +
                                 "Kestravo: the unsaved notepad text could not be kept in " + temp +
                                 ": File too large\n"
                                 "Kestravo: the unsaved notepad text could not be kept anywhere and is lost.\n";
    if (KeepOutcomeText(kept) != expected) return 1;
    if (!KeptTextFiles(places).empty()) return 2;  // half files removed
    return 0;
  });
  ASSERT_NE(status, 77);
  EXPECT_EQ(status, 0);
}

namespace {

class KeptTextOffer : public KeptText {
 protected:
  void SetUp() override {
    KeptText::SetUp();
    app = std::make_unique<NotepadTestApp>(terminal);
    ASSERT_NO_FATAL_FAILURE(UseLanguage("KESTENG.RES"));
  }
  void TearDown() override {
    app.reset();
    KeptText::TearDown();
  }
  // The text of the notepads opened, in desktop order.
  std::vector<std::string> Opened() const {
    std::vector<std::string> texts;
    for (View* view : app->GetDesktop()->Children()) {
      auto* note = dynamic_cast<TNoteWindow*>(view);
      if (note != nullptr && note != app->Clipboard()) texts.push_back(note->Editor()->Editor().GetText());
    }
    return texts;
  }

  MemoryTerminal terminal{80, 25};
  std::unique_ptr<NotepadTestApp> app;
};

}  // namespace

TEST_F(KeptTextOffer, EachKeptFileIsOfferedWithItsThreeChoices) {
  fs::create_directories(state);
  std::ofstream(state + "notepad-20270104-051230-11.txt") << "school\r\n";
  std::ofstream(state + "notepad-20270104-051230-12.txt") << "market\r\n";
  std::ofstream(home + "kestravo-notepad-20270104-051231-13.txt") << "clinic\r\n";
  // The box's rows (72 columns from column 4, rows 5 to 18) at each step.
  std::vector<std::vector<std::string>> boxes;
  auto look = [&] {
    terminal.PushCall([&] {
      std::vector<std::string> rows;
      for (int y = 5; y < 19; ++y) rows.push_back(terminal.TextAt(4, y, 72));
      boxes.push_back(rows);
    });
  };
  look();
  terminal.PushKey(kbEnter);  // Open, the default
  look();
  terminal.PushKey(kbEsc);    // Later
  terminal.PushText("d");     // Discard ...
  terminal.PushText("y");     // ... yes, for good
  OfferKeptNotepads(*app->GetDesktop(), places);

  EXPECT_EQ(Opened(), (std::vector<std::string>{"school\n"}));
  EXPECT_EQ(Names(state), (std::vector<std::string>{"notepad-20270104-051230-12.txt"}));
  EXPECT_EQ(Names(home), (std::vector<std::string>{}));
  ASSERT_EQ(boxes.size(), 2u);
  // The path (rows 4 and 5) depends on the temporary folder: it is read
  // from those rows and compared on its own.
  auto inside = [](const std::string& row) { return row.substr(std::strlen("║  "), row.size() - 2 * std::strlen("║ ") - 1); };
  std::string shown = inside(boxes[0][4]) + inside(boxes[0][5]);
  shown.erase(shown.find_last_not_of(' ') + 1);
  EXPECT_EQ(shown, state + "notepad-20270104-051230-11.txt");
  boxes[0][4] = boxes[0][5] = "(path)";
  EXPECT_EQ(boxes[0], (std::vector<std::string>{
      "╔═[■]═══════════════════ Kept notepad text 1/3 ════════════════════════╗",
      "║                                                                      ║",
      "║  Kestravo was ended before this notepad text was saved, and kept it  ║",
      "║  in                                                                  ║",
      "(path)",
      "(path)",
      "║                                                                      ║",
      "║  Open it in a notepad now (it is then removed from there), keep it   ║",
      "║  for a later start, or discard it?                                   ║",
      "║                                                                      ║",
      "║                                                                      ║",
      "║               Open     ▄       Later    ▄      Discard   ▄           ║",
      "║            ▀▀▀▀▀▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀▀▀▀▀▀           ║",
      "╚══════════════════════════════════════════════════════════════════════╝",
  }));
  EXPECT_EQ(boxes[1][0], "╔═[■]═══════════════════ Kept notepad text 2/3 ════════════════════════╗");
}
