/*
 * Drives ChartScreen with a scripted terminal and checks the grids it shows, the files it saves
 * and how often it hands the terminal back. ScriptedDisplay feeds queued keys and resizes to the
 * screen, renders a grid at each showing and counts the calls of Restore. Scratch directories hold
 * the saved pictures, whose numbering depends on what is already there. The tests of the program's
 * own chart screen go through SetChartDisplay instead, and so share one display for the whole
 * process. The language is shared as well: a test that changes it puts English back.
 */
#include "graphics/chart_screen.h"

#include <unistd.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/canvas/terminal_canvas.h"
#include "tests/support/beep_counter.h"
#include "tests/support/language_file.h"
#include "ui/language_strings.h"

namespace {

namespace fs = std::filesystem;

// The chart screen's hints come from the English language file.
class EnglishTexts : public ::testing::Environment {
 public:
  void SetUp() override { UseLanguage("KESTENG.RES"); }
};
// The initializer registers the environment before main runs, so the texts are loaded before the
// first test. GoogleTest owns the object and deletes it; the pointer is there to give the call a
// place at namespace scope.
const auto* const kEnglishTexts = ::testing::AddGlobalTestEnvironment(new EnglishTexts);

// A terminal that answers with queued keys, each maybe after a resize, and
// keeps every grid shown.
class ScriptedDisplay : public ChartDisplay {
 public:
  struct Step {
    ChartKey key;
    // A resizeColumns of 0 means no resize, whatever resizeRows holds, so {ChartKey::Enter} is a
    // plain key press.
    int resizeColumns = 0, resizeRows = 0;  // a resize first, when set
  };
  ScriptedDisplay(int columns, int rows, std::deque<Step> steps) : columns_(columns), rows_(rows), steps_(steps) {}
  int Columns() const override { return columns_; }
  int Rows() const override { return rows_; }
  int ColorCount() const override { return 16; }
  // Renders at the present size, then plays the next step. A resize renders a second time within
  // the same call, so `shown` gains one grid per showing and one more per resize; tests index it
  // by that count. A script that has run out answers Escape, which ends the chart instead of
  // waiting for ever.
  ChartKey Show(const ChartRender& render) override {
    shown.push_back(render(columns_, rows_));
    if (steps_.empty()) return ChartKey::Escape;
    const Step step = steps_.front();
    steps_.pop_front();
    if (step.resizeColumns > 0) {
      columns_ = step.resizeColumns;
      rows_ = step.resizeRows;
      shown.push_back(render(columns_, rows_));
    }
    return step.key;
  }
  void Restore() override { ++restored; }

  // The bottom row of the n-th grid shown, as text.
  std::string BottomRow(std::size_t n) const {
    // Takes the text to end in a line break and starts the backward search before it. For
    // "ab\ncd\n", of size 6, the search from 4 finds the break at 2, and substr(3, 2) gives "cd".
    // With a single row nothing is found, and npos + 1 wraps to 0, which still yields the whole
    // row. A grid that was not shown makes at() throw.
    const std::string text = CellGridText(shown.at(n));
    const std::size_t start = text.rfind('\n', text.size() - 2);
    return text.substr(start + 1, text.size() - start - 2);
  }

  std::vector<CellGrid> shown;
  int restored = 0;

 private:
  int columns_, rows_;
  std::deque<Step> steps_;
};

class ChartScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps apart test runs of other build trees on this machine.
    dir_ = fs::temp_directory_path() /
           ("kestravo-screen-" + std::to_string(getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Leftover pictures would take numbers and shift the names the tests expect, so the directory
    // starts empty.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

void Placeholder(Canvas& canvas) { ShowNotImplemented(canvas); }

TEST_F(ChartScreenTest, EnterNeedsATerminalLargeEnoughAndIsIdempotent) {
  struct Case {
    int columns, rows;
    bool enters;
  };
  // 40 x 12 is the smallest size accepted; 39 columns or 11 rows fail even when the other measure
  // is ample.
  static const Case cases[] = {{80, 24, true}, {40, 12, true}, {39, 24, false}, {80, 11, false}, {0, 0, false}};
  for (const Case& c : cases) {
    ScriptedDisplay display(c.columns, c.rows, {});
    ChartScreen screen(display, dir_);
    EXPECT_EQ(screen.Enter(), c.enters) << c.columns << "x" << c.rows;
    EXPECT_EQ(screen.Active(), c.enters);
    EXPECT_EQ(screen.ErrorText().empty(), c.enters) << screen.ErrorText();
    if (c.enters) {
      EXPECT_TRUE(screen.Enter());
    } else {
      EXPECT_NE(screen.ErrorText().find("too small"), std::string::npos);
    }
    // The second Leave must not restore the terminal again, and after a refused Enter neither call
    // may restore it at all.
    screen.Leave();
    screen.Leave();
    EXPECT_EQ(display.restored, c.enters ? 1 : 0);
  }
}

TEST_F(ChartScreenTest, ShowsTheChartAtTheTerminalSizeUntilEnterOrEscape) {
  for (const ChartKey last : {ChartKey::Enter, ChartKey::Escape}) {
    // The resize comes before the key within one showing, so the drawing runs twice: for 60 x 20
    // cells and then for 100 x 30.
    ScriptedDisplay display(60, 20, {{last, 100, 30}});
    ChartScreen screen(display, dir_);
    std::vector<std::pair<int, int>> sizes;
    EXPECT_TRUE(screen.Show("Cohort", [&](Canvas& canvas) {
      sizes.emplace_back(canvas.Width(), canvas.Height());
      Placeholder(canvas);
    }));
    const int w = TerminalCanvas::kCellWidth, h = TerminalCanvas::kCellHeight;
    // The canvas is measured in pixels, cells times cell size, so a drawing sees the new width and
    // height after a resize.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{60 * w, 20 * h}, {100 * w, 30 * h}}));
    ASSERT_EQ(display.shown.size(), 2u);
    EXPECT_EQ(display.shown[1].width, 100);
    EXPECT_EQ(display.restored, 1);
    EXPECT_FALSE(screen.Active());
    EXPECT_NE(display.BottomRow(0).find("S or F2: save as PNG and SVG"), std::string::npos) << display.BottomRow(0);
    EXPECT_NE(CellGridText(display.shown[0]).find("Option not yet implemented..."), std::string::npos);
  }
}

// The bottom bar names the three keys of the chart screen, in the
// language in force.
TEST_F(ChartScreenTest, TheBottomBarNamesEnterTheSaveKeysAndF1InEachLanguage) {
  struct Case {
    const char* file;
    std::string row;
  };
  // Each row fills 80 cells, with the hints centred and an odd cell going to the right. The
  // English hints take 61, leaving 19: 9 blocks before and 10 after. The French take 79, leaving
  // one block at the end.
  const Case cases[] = {
      {"KESTENG.RES", "█████████Press Enter to return  S or F2: save as PNG and SVG  F1: help██████████"},
      {"KESTFRA.RES", "Appuyez sur Entrée pour revenir  S ou F2 : enregistrer en PNG et SVG  F1 : aide█"},
      {"KESTSPA.RES", "███████Pulse Intro para volver  S o F2: guardar como PNG y SVG  F1: ayuda███████"},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(UseLanguage(c.file));
    ScriptedDisplay display(80, 25, {{ChartKey::Enter}});
    ChartScreen screen(display, dir_);
    EXPECT_TRUE(screen.Show("Cohort", Placeholder));
    EXPECT_EQ(display.BottomRow(0), c.row) << c.file;
  }
  // The language outlives the test, and other tests look for the English hints.
  UseLanguage("KESTENG.RES");
}

// A drawing's beeps sound as the chart first appears, once each: not again
// when it is drawn anew for a resize, after a save or after the help.
TEST_F(ChartScreenTest, ADrawingsBeepsSoundOnceAsTheChartAppears) {
  ScriptedDisplay display(80, 24, {{ChartKey::Save, 100, 30}, {ChartKey::Help}, {ChartKey::Enter}});
  ChartScreen screen(display, dir_);
  // An empty help function is enough to make F1 leave the chart and come back to it, which draws
  // it once more.
  screen.SetHelp([] {});
  BeepCounter beeps;
  int drawn = 0;
  EXPECT_TRUE(screen.Show("Vaccine", [&](Canvas& canvas) {
    ++drawn;
    canvas.Beep();
    Placeholder(canvas);
    canvas.Beep();
  }));
  EXPECT_EQ(beeps.count, 2);
  EXPECT_GE(drawn, 4);  // first, resized, after the save (and its files), after the help
}

// F1 hands the screen back to the text interface for the help, then the
// chart is shown again; without a help function F1 only shows it again.
TEST_F(ChartScreenTest, F1ShowsTheHelpBetweenTwoShowingsOfTheChart) {
  for (const bool withHelp : {true, false}) {
    ScriptedDisplay display(80, 24, {{ChartKey::Help}, {ChartKey::Help}, {ChartKey::Enter}});
    ChartScreen screen(display, dir_);
    std::vector<int> restoredAtHelp;
    if (withHelp) screen.SetHelp([&] { restoredAtHelp.push_back(display.restored); });
    EXPECT_TRUE(screen.Show("Cohort", Placeholder));
    EXPECT_EQ(display.shown.size(), 3u);
    // The terminal is handed back before each help call, so the first sees a count of 1 and the
    // second 2. The final return makes 3. Without a help function the chart is never left in
    // between, and the single restore is that of the end.
    EXPECT_EQ(restoredAtHelp, withHelp ? (std::vector<int>{1, 2}) : std::vector<int>{});
    EXPECT_EQ(display.restored, withHelp ? 3 : 1);
    EXPECT_FALSE(screen.Active());
  }
}

TEST_F(ChartScreenTest, SaveWritesNumberedPngAndSvgAndSaysWhere) {
  ScriptedDisplay display(120, 30, {{ChartKey::Save}, {ChartKey::Save}, {ChartKey::Enter}});
  ChartScreen screen(display, dir_);
  ASSERT_TRUE(screen.Show("Cohort study: 2 x 2", Placeholder));
  // Both files of a save carry the same number. The second save finds 1 in use and takes 2.
  for (const char* name : {"Cohort-study-2-x-2-1.png", "Cohort-study-2-x-2-1.svg", "Cohort-study-2-x-2-2.png",
                           "Cohort-study-2-x-2-2.svg"})
    EXPECT_TRUE(fs::exists(dir_ / name)) << name;
  ASSERT_EQ(display.shown.size(), 3u);
  // A save's message stands on the grid shown after it: row 1 names the first pair, row 2 the
  // second.
  EXPECT_NE(display.BottomRow(1).find("Cohort-study-2-x-2-1.png, Cohort-study-2-x-2-1.svg"), std::string::npos)
      << display.BottomRow(1);
  EXPECT_NE(display.BottomRow(2).find("-2.png"), std::string::npos) << display.BottomRow(2);
}

// With a report-style picture the files hold it, not the screen's look.
TEST_F(ChartScreenTest, SaveWritesTheReportStyleWhenTheChartHasOne) {
  ScriptedDisplay display(80, 24, {});
  ChartScreen screen(display, dir_);
  const ChartDrawing report = [](Canvas& canvas) {
    canvas.SetBackground(White);
    canvas.Clear();
    canvas.SetColor(Black);
    canvas.Text(10, 10, "report page");
  };
  // Save is called without Show or Enter, so writing the files needs no active chart screen. The
  // placeholder is the screen's drawing and `report` the one the files should hold.
  screen.Save("Cohort", Placeholder, report);
  std::ifstream in(dir_ / "Cohort-1.svg");
  const std::string svg{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(svg.find(">report page</text>"), std::string::npos) << svg;
  EXPECT_EQ(svg.find("#0000AA"), std::string::npos) << "no blue of the screen's frame";
  EXPECT_TRUE(fs::exists(dir_ / "Cohort-1.png"));
}

TEST_F(ChartScreenTest, SaveSkipsNumbersInUseAndReportsFailures) {
  ScriptedDisplay display(80, 24, {});
  ChartScreen screen(display, dir_);
  // An empty title gives the stem "chart". Only the SVG name is taken, yet the PNG moves on to 2
  // as well, which keeps the pair together.
  fs::create_directories(dir_ / "chart-1.svg");  // either file in use takes the number
  const std::string saved = screen.Save("", Placeholder);
  EXPECT_NE(saved.find((dir_ / "chart-2.png").string()), std::string::npos) << saved;

  // Save does not create the missing directory; the failure comes back in the message, with the
  // file's name.
  ChartScreen nowhere(display, dir_ / "missing");
  const std::string failed = nowhere.Save("Cohort", Placeholder);
  EXPECT_NE(failed.find("could not be saved"), std::string::npos) << failed;
  EXPECT_NE(failed.find("Cohort-1.png"), std::string::npos) << failed;
}

TEST_F(ChartScreenTest, LongMessagesKeepTheirEndOnTheBar) {
  // The directory's name alone is longer than the 40 columns of the bar, so the message has to be
  // cut: an ellipsis stands in front and the file names at the end survive.
  const fs::path deep = dir_ / std::string(70, 'd');
  fs::create_directories(deep);
  ScriptedDisplay display(40, 12, {{ChartKey::Save}, {ChartKey::Enter}});
  ChartScreen screen(display, deep);
  ASSERT_TRUE(screen.Show("Cohort", Placeholder));
  const std::string bar = display.BottomRow(1);
  EXPECT_EQ(bar.rfind("…", 0), 0u) << bar;
  EXPECT_NE(bar.find("Cohort-1.svg"), std::string::npos) << bar;
}

TEST(ChartFileStemTest, TitlesBecomeSafeFileNames) {
  struct Case {
    const char* title;
    const char* stem;
  };
  // Runs of spaces and punctuation become one dash, and none is left at either end:
  // "../../etc/passwd" gives "etc-passwd". A tilde vanishes without a dash, so "~R~isk" gives
  // "Risk". Accented and Greek letters stay, but "²" does not. A title with nothing usable gives
  // "chart".
  static const Case cases[] = {
      {"Cohort study", "Cohort-study"},
      {"  Tabla 2x2: cohorte, ñandú ", "Tabla-2x2-cohorte-ñandú"},
      {"../../etc/passwd", "etc-passwd"},
      {"C:\\DOS\\~R~isk", "C-DOS-Risk"},
      {"Étude χ²", "Étude-χ"},
      {"", "chart"},
      {"*** ", "chart"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChartFileStem(c.title), c.stem) << c.title;
}

TEST(ProgramChartScreenTest, WithoutADisplayChartsAreRefused) {
  SetChartDisplay(nullptr);
  EXPECT_FALSE(ChartsAvailable());
  EXPECT_FALSE(EnterGraphics());
  EXPECT_FALSE(GraphErrorText().empty());
  bool drawn = false;
  EXPECT_FALSE(ShowChart("Cohort", [&](Canvas&) { drawn = true; }));
  EXPECT_FALSE(drawn);
  LeaveGraphics();
}

TEST(ProgramChartScreenTest, ATooSmallTerminalSaysWhy) {
  ScriptedDisplay small(30, 10, {});
  SetChartDisplay(&small);
  // A display being set is all that counts here; its size is judged when a chart is to be shown.
  EXPECT_TRUE(ChartsAvailable());
  EXPECT_FALSE(ShowChart("Cohort", Placeholder));
  EXPECT_NE(GraphErrorText().find("30 x 10"), std::string::npos) << GraphErrorText();
  EXPECT_TRUE(small.shown.empty());

  ScriptedDisplay large(80, 24, {{ChartKey::Enter}});
  SetChartDisplay(&large);
  EXPECT_TRUE(ShowChart("Cohort", Placeholder));
  EXPECT_EQ(large.shown.size(), 1u);
  EXPECT_EQ(large.restored, 1);
  ASSERT_TRUE(EnterGraphics());
  // Releasing restores the terminal of an entered screen and also forgets the display. Both
  // displays are locals of this test, so the shared pointer must not outlive them.
  ReleaseGraphics();
  EXPECT_EQ(large.restored, 2);
  EXPECT_FALSE(ChartsAvailable());
}

}  // namespace

// A failed save's reason is long (a path and the system's reason): it goes
// to the error box whole, the screen handed back to the text interface
// meanwhile, and the bar keeps its key hints instead of a cut message.
// Without an error box the bar says it.
TEST_F(ChartScreenTest, AFailedSaveShowsItsWholeReasonInTheErrorBox) {
  // A plain file stands where the directory should be, so no picture can be created below it,
  // whatever the user's permissions.
  const fs::path not_a_directory = dir_ / "charts";
  std::ofstream(not_a_directory) << "a file where the charts should go";
  for (const bool withBox : {true, false}) {
    ScriptedDisplay display(80, 24, {{ChartKey::Save}, {ChartKey::Enter}});
    ChartScreen screen(display, not_a_directory);
    std::vector<std::string> boxes;
    std::vector<int> restoredAtBox;
    if (withBox) screen.SetErrorBox([&](const std::string& message) {
      boxes.push_back(message);
      restoredAtBox.push_back(display.restored);
    });
    ASSERT_TRUE(screen.Show("Cohort", Placeholder));
    ASSERT_EQ(display.shown.size(), 2u);
    bool failed = false;
    // The save during Show wrote nothing, so number 1 is still free and this second attempt fails
    // on the same path. Its reason can therefore be compared word for word with what the box
    // received.
    const std::string reason = screen.Save("Cohort", Placeholder, {}, &failed);
    EXPECT_TRUE(failed);
    EXPECT_NE(reason.find((not_a_directory / "Cohort-1.png").string()), std::string::npos) << reason;
    if (withBox) {
      EXPECT_EQ(boxes, std::vector<std::string>{reason});
      // A count of 1 inside the box shows that the terminal was handed back before the message
      // appeared, not after.
      EXPECT_EQ(restoredAtBox, std::vector<int>{1});
      EXPECT_EQ(display.BottomRow(1), display.BottomRow(0)) << "the bar keeps its hints";
    } else {
      EXPECT_NE(display.BottomRow(1), display.BottomRow(0));
    }
  }
}
