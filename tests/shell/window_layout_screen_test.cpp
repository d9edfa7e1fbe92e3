// Windows and dialogs as the shipped texts draw them, compared row by row:
// the kappa categories dialog, the cluster survey's numbered rows, the
// permutations window's cleared hints, the notepad's title beside its
// menus in every language, and the stratified person-time report within
// its pane.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "accessories/note_window.h"
#include "accessories/notepad.h"
#include "platform/terminal/key_codes.h"
#include "platform/terminal/memory_terminal.h"
#include "platform/utf8.h"
#include "platform/views/desktop.h"
#include "shell/language_resources.h"
#include "shell/stat_app.h"
#include "support/temp_dir.h"
#include "ui/analysis_commands.h"
#include "ui/analysis_window.h"
#include "ui/language_strings.h"
#include "ui/output_pane.h"

namespace {

// Drives the whole program on an in-memory 80 by 25 screen and compares what it draws, character
// by character, with expected rows. A test first queues commands, keys, text and callbacks on the
// terminal, and nothing happens until app.Run() takes them in order. The checks therefore sit in
// callbacks, placed between the inputs whose effect they read, and the keys that end the run are
// queued last. The terminal, settings and file locations belong to the fixture, so a test that
// starts the program several times shares them between rounds.
class WindowLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // The null check comes before the std::string below, which must not be built from a null
    // pointer. A fatal failure here makes gtest skip the test body.
    const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    files_.search = SearchPath({std::string(source) + "/lang"});
    // The configuration path lies in the temporary directory, apart from the user's own.
    files_.config_path = home_ / "kestravo/KESTRAVO.CFG";
    ASSERT_TRUE(OpenStartupLanguage(settings_, files_.search, nullptr));
  }
  // The current strings are global and outlast the fixture, so an empty list replaces them for
  // whatever test runs next.
  void TearDown() override { SetCurrentStrings(StringList()); }

  // Both ends are included and the last row gets its newline too: Rows(7, 8) is two lines.
  std::string Rows(int from, int to) const {
    std::string rows;
    for (int y = from; y <= to; ++y) rows += term_.Row(y) + "\n";
    return rows;
  }
  // Null when there is no current window or it is of another type, so callers check before use.
  TAnalysisWindow* FrontWindow(TStatApp& app) const {
    return dynamic_cast<TAnalysisWindow*>(app.GetDesktop()->CurrentWindow());
  }

  TempDir home_;
  Settings settings_;
  StartupFiles files_;
  MemoryTerminal term_{80, 25};
};

TEST_F(WindowLayout, TheKappaCategoriesDialogIs40WideWithItsButtonsFromColumn10) {
  TStatApp app(term_, settings_, files_, [] { return 1ull << 30; });
  term_.PushEvent(Event::Command(cmKappa));
  term_.PushCall([&] {
    EXPECT_EQ(Rows(7, 17),
              "▓▓▓▓▓▓▓▓▓║          ╔═[■]══════ Kappa agreement ═══════════╗         ║█▓▓▓▓▓▓▓▓▓\n"
              "▓▓▓▓▓▓▓▓▓║  ▒▌  ▒▌ ▒║                                      ║  ▒▒▒▌   ║█▓▓▓▓▓▓▓▓▓\n"
              "▓▓▓▓▓▓▓▓▓║  ▒▌ ▒▌  ▒║      Number of rows                  ║ ▒▌  ▒▌  ║█▓▓▓▓▓▓▓▓▓\n"
              "▓▓▓▓▓▓▓▓▓║  ▒▌▒▌   ▒║          (•) 2                       ║ ▒▌  ▒▌  ║█▓▓▓▓▓▓▓▓▓\n"
              "▓▓▓▓▓▓▓▓▓║  ▒▒▌    ▒║          ( ) 3           ►   OK    ◄▄║ ▒▌  ▒▌  ║█▓▓▓▓▓▓▓▓▓\n"
              "▓▓▓▓▓▓▓▓▓║  ▒▌▒▌   ▒║          ( ) 4            ▀▀▀▀▀▀▀▀▀▀▀║ ▒▌  ▒▌  ║█▓▓▓▓▓▓▓▓▓\n"
              "▓▓▓▓▓▓▓▓▓║  ▒▌ ▒▌  ▒║          ( ) 5             Cancel   ▄║ ▒▌  ▒▌  ║█▓▓▓▓▓▓▓▓▓\n"
              "▓▓▓▓▓▓▓▓▓║  ▒▌  ▒▌ ▒║          ( ) 6            ▀▀▀▀▀▀▀▀▀▀▀║  ▒▒▒▌   ║█▓▓▓▓▓▓▓▓▓\n"
              "▓▓▓▓▓▓▓▓▓║          ║                                      ║         ║█▓▓▓▓▓▓▓▓▓\n"
              "▓▓▓▓▓▓▓▓▓║          ╚══════════════════════════════════════╝         ║█▓▓▓▓▓▓▓▓▓\n"
              "▓▓▓▓▓▓▓▓▓╚═══════════════════════════════════════════════════════════╝█▓▓▓▓▓▓▓▓▓\n");
  });
  // Queued after the callback because input is taken in order: an earlier Esc would reach the
  // dialog before its rows were read.
  term_.PushKey(kbEsc);
  term_.PushKey(kbF10);
  app.Run();
}

// "N°" before the first group's numbers, each cluster's number
// right-justified in two columns before its fields.
TEST_F(WindowLayout, TheClusterSurveyNumbersItsRows) {
  TStatApp app(term_, settings_, files_, [] { return 1ull << 30; });
  term_.PushEvent(Event::Command(cmClusterSurvey));
  term_.PushCall([&] {
    // Twelve clusters go down each group, so the row of cluster 1 also holds 13, 25 and 37, and
    // screen row 14 ends the groups with 12, 24, 36 and 48.
    EXPECT_EQ(Rows(1, 3),
              "▓▓╔═[■]════════════════ Cluster survey, ratio estimate ═════════════════[↑]═╗▓▓▓\n"
              "▓▓║ Clust Num  Den      Num  Den      Num  Den      Num  Den                ║▓▓▓\n"
              "▓▓║ N° 1  0    0    13  0    0    25  0    0    37  0    0                  ║▓▓▓\n");
    EXPECT_EQ(Rows(13, 14),
              "▓▓║ N°11  0    0    23  0    0    35  0    0    47  0    0     ▀▀▀▀▀▀▀▀▀▀▀▀▀║▓▓▓\n"
              "▓▓║ N°12  0    0    24  0    0    36  0    0    48  0    0       Notepad   ▄║▓▓▓\n");
  });
  term_.PushKey(kbEsc);
  term_.PushKey(kbF10);
  app.Run();
}

// The fields show "N" and "X" when cleared, and those hints read as 0: the
// report of 0 among 0 without a refusal.
TEST_F(WindowLayout, ThePermutationFieldsClearToTheirHints) {
  // The same two rows are expected three times: on opening, after clearing, and after computing.
  const std::string hints =
      "▓▓▓▓▓▓▓║  Number of items (N)                       N       Compute   ▄║▓▓▓▓▓▓▓▓\n"
      "▓▓▓▓▓▓▓║  Items chosen (X)                          X     ▀▀▀▀▀▀▀▀▀▀▀▀▀║▓▓▓▓▓▓▓▓\n";
  TStatApp app(term_, settings_, files_, [] { return 1ull << 30; });
  term_.PushEvent(Event::Command(cmPermutations));
  term_.PushCall([&] { EXPECT_EQ(Rows(7, 8), hints); });
  term_.PushText("12");
  term_.PushKey(kbTab);
  term_.PushText("3");
  term_.PushCall([&] {
    EXPECT_EQ(Rows(7, 8),
              "▓▓▓▓▓▓▓║  Number of items (N)                  12           Compute   ▄║▓▓▓▓▓▓▓▓\n"
              "▓▓▓▓▓▓▓║  Items chosen (X)                     3          ▀▀▀▀▀▀▀▀▀▀▀▀▀║▓▓▓▓▓▓▓▓\n");
  });
  term_.PushEvent(Event::Command(cmClearForm));
  term_.PushCall([&] { EXPECT_EQ(Rows(7, 8), hints); });
  term_.PushEvent(Event::Command(cmCompute));
  term_.PushCall([&] {
    TAnalysisWindow* w = FrontWindow(app);
    // A failed ASSERT leaves only this callback. The quit keys below are still queued, so the run
    // can end.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(std::string(w->Output().Report()),
              " \n\nPermutations and combinations\n\n"
              "Number of items (N)               0\n"
              "Items chosen (X)                  0\n"
              "Permutations                      1\n"
              "Combinations                      1\n");
    // Computing reads the hints as 0 but leaves them in the fields, without writing the zeros
    // there.
    EXPECT_EQ(Rows(7, 8), hints);
  });
  term_.PushKey(kbAltX);
  term_.PushKey(kbEnter);  // quit without the report
  app.Run();
}

// The notepad on note1.txt, made as narrow as it goes: its menus and, beside
// them, the whole file name, in each language.
TEST_F(WindowLayout, TheNotepadTitleStaysBesideItsMenusInEveryLanguage) {
  struct Case {
    std::uint16_t language;  // 0: English
    std::string top_row;
  };
  const Case cases[] = {
      {0, "▓▓▓▓▓╔═[■] File  Edit  Search  ═ note1.txt [↑]═╗▌  ▒▌ ▒▌  ▒▌ ▒▌  ▒▌  ║█▓▓▓▓▓▓▓▓▓"},
      {cmFrench, "▓▓▓▓▓╔═[■] Fichier  Édition  Rechercher  ═ note1.txt [↑]═╗▒▌ ▒▌  ▒▌  ║█▓▓▓▓▓▓▓▓▓"},
      {cmSpanish, "▓▓▓▓▓╔═[■] Archivo  Edición  Buscar  ═ note1.txt [↑]═╗▒▌  ▒▌ ▒▌  ▒▌  ║█▓▓▓▓▓▓▓▓▓"},
  };
  const std::string file = home_ / "note1.txt";
  // The unnamed stream is destroyed at the end of this statement, so the text is written and the
  // file closed before the program opens it.
  std::ofstream(file) << "a note\n";
  const Settings english = settings_;
  for (const Case& c : cases) {
    // A language command in the previous round may have changed the settings and the global
    // strings, so both go back to English first.
    settings_ = english;
    ASSERT_TRUE(OpenStartupLanguage(settings_, files_.search, nullptr));
    TStatApp app(term_, settings_, files_, [] { return 1ull << 30; });
    if (c.language != 0) term_.PushEvent(Event::Command(c.language));
    // Set by the first callback and read by the second. It stays null if the first one fails.
    TNoteWindow* note = nullptr;
    term_.PushCall([&] {
      note = OpenTextFileNamed(*app.GetDesktop(), file);
      ASSERT_NE(note, nullptr);
      const Rect r = note->GetBounds();
      // Twenty columns are too few for the menus and the title, so the window stops at its own
      // minimum: 43 columns in English, 53 in French, 49 in Spanish.
      note->Locate(Rect(r.a.x, r.a.y, r.a.x + 20, r.b.y));
    });
    term_.PushIdle();
    term_.PushCall([&] {
      ASSERT_NE(note, nullptr);
      // Bounds count from the top of the desktop, one row below the top of the screen, hence the +
      // 1.
      EXPECT_EQ(term_.Row(note->GetBounds().a.y + 1), c.top_row) << c.language;
    });
    term_.PushKey(kbEsc);
    term_.PushKey(kbF10);
    app.Run();
  }
}

// Every line of the report, its summary lines too, within the output pane
// of its window, in each language.
TEST_F(WindowLayout, TheStratifiedPersonTimeReportFitsItsPane) {
  const Settings english = settings_;
  for (const std::uint16_t language : {std::uint16_t{0}, std::uint16_t{cmFrench}, std::uint16_t{cmSpanish}}) {
    settings_ = english;
    ASSERT_TRUE(OpenStartupLanguage(settings_, files_.search, nullptr));
    TStatApp app(term_, settings_, files_, [] { return 1ull << 30; });
    if (language != 0) term_.PushEvent(Event::Command(language));
    term_.PushEvent(Event::Command(cmStratifiedPersonTime));
    term_.PushKey(kbEnter);  // two strata
    // Four values for each of the two strata, with a Tab after each to move on.
    for (const char* v : {"10", "1000", "5", "1000", "20", "2000", "10", "2000"}) {
      term_.PushText(v);
      term_.PushKey(kbTab);
    }
    term_.PushEvent(Event::Command(cmCompute));
    // Gives work done in idle time a chance to finish before the report is read.
    for (int i = 0; i < 50; ++i) term_.PushIdle();
    term_.PushCall([&] {
      TAnalysisWindow* w = FrontWindow(app);
      ASSERT_NE(w, nullptr);
      int pane_width = 0;
      for (View* v : w->Children())
        if (dynamic_cast<OutputPane*>(v)) pane_width = v->Size().x;
      ASSERT_GT(pane_width, 0);
      const std::string report(w->Output().Report());
      // An empty report would pass the loop below without one comparison, so the summary's text
      // must be there first.
      ASSERT_NE(report.find("Mantel-Haenszel"), std::string::npos) << report;
      std::size_t start = 0;
      while (start < report.size()) {
        const std::size_t end = report.find('\n', start);
        const std::string line = report.substr(start, end - start);
        // Width is counted in characters, since an accented letter or a box-drawing sign takes
        // several bytes but one column. A line exactly as wide as the pane passes.
        EXPECT_LE(static_cast<int>(Utf8Length(line)), pane_width) << language << ": " << line;
        // Without a final newline, substr has already taken the rest of the text. Going on would
        // wrap npos + 1 to 0 and start the report again. With "ab\ncd\n", start goes 0, 3, 6 and
        // the loop ends at the size.
        if (end == std::string::npos) break;
        start = end + 1;
      }
    });
    term_.PushKey(kbAltX);
    term_.PushKey(kbEnter);
    app.Run();
  }
}

}  // namespace
