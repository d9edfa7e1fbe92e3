/*
 * Checks the chart display that runs inside the text application, on a terminal held in memory.
 * The tests queue keys, resizes and callbacks first and then call ChartScreen::Show, which works
 * through that queue; the callbacks copy the bottom row between keys, while the chart is still up.
 * Afterwards the tests look at the files written and at whether the text screen has come back. Key
 * translation and the size and colour answers are checked without showing a chart.
 */
#include "graphics/application_chart_display.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

#include <filesystem>
#include <string>

#include "graphics/chart_screen.h"
#include "platform/terminal/key_codes.h"
#include "platform/terminal/memory_terminal.h"
#include "platform/views/application.h"
#include "ui/settings.h"

namespace {

namespace fs = std::filesystem;

TEST(ChartKeyOfTest, EnterEscF2AndS) {
  struct Case {
    KeyEvent key;
    std::optional<ChartKey> chart;
  };
  // A letter arrives as a character with kbNoKey, a function key as a code. The code is compared
  // with its modifiers, so Shift+F2 and Alt+S do not save.
  const Case cases[] = {
      {{kbEnter, 0}, ChartKey::Enter}, {{kbEsc, 0}, ChartKey::Escape},  {{kbF1, 0}, ChartKey::Help},  {{kbF2, 0}, ChartKey::Save},
      {{kbNoKey, U's'}, ChartKey::Save}, {{kbNoKey, U'S'}, ChartKey::Save}, {{AltKey('s'), 0}, std::nullopt},
      {{kbNoKey, U'x'}, std::nullopt},   {{kbF3, 0}, std::nullopt},        {{kbShift | kbF2, 0}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ChartKeyOf(c.key), c.chart) << KeyName(c.key.code, c.key.ch);
}

class ApplicationChartDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.Init();
    app_.Redraw();
  }

  // Members are built in this order and each needs an earlier one: app_ takes term_, display_
  // takes app_, and dir_ asks temp_ for its path.
  MemoryTerminal term_{80, 25};
  Application app_{term_};
  ApplicationChartDisplay display_{app_};
  TempDir temp_;
  fs::path dir_ = temp_.path();
};

TEST_F(ApplicationChartDisplayTest, ChartFillsTheTerminalSavesAndGivesTheScreenBack) {
  const std::string before = term_.Row(0);
  std::string hint, saved, resized;
  term_.PushKey(kbF3);  // not a chart key: ignored
  term_.PushCall([&] { hint = term_.Row(24); });
  term_.PushText("s");
  term_.PushCall([&] { saved = term_.Row(24); });
  term_.PushResize(100, 30);
  term_.PushCall([&] { resized = term_.Row(29); });
  term_.PushKey(kbEnter);

  ChartScreen screen(display_, dir_);
  ASSERT_TRUE(screen.Show("Cohort", ShowNotImplemented));
  EXPECT_NE(hint.find("S or F2"), std::string::npos) << hint;
  EXPECT_NE(saved.find("Cohort-1.png"), std::string::npos) << saved;
  EXPECT_TRUE(fs::exists(dir_ / "Cohort-1.png"));
  EXPECT_TRUE(fs::exists(dir_ / "Cohort-1.svg"));
  // Drawn again for the new size, still with the message of the save.
  EXPECT_EQ(term_.Screen().width, 100);
  EXPECT_NE(resized.find("Cohort-1.svg"), std::string::npos) << resized;
  // The text interface is back.
  EXPECT_EQ(term_.Row(0).substr(0, 10), before.substr(0, 10));
  EXPECT_EQ(term_.Row(0).find("Option not yet"), std::string::npos);
}

// Nothing is queued, so Show must take the end of input as leaving and not wait for a key.
TEST_F(ApplicationChartDisplayTest, EndOfInputLeavesTheChart) {
  ChartScreen screen(display_, dir_);
  EXPECT_TRUE(screen.Show("Cohort", ShowNotImplemented));
  EXPECT_FALSE(screen.Active());
}

TEST_F(ApplicationChartDisplayTest, SizeAndColoursFollowTheScreenAndPalette) {
  EXPECT_EQ(display_.Columns(), 80);
  EXPECT_EQ(display_.Rows(), 25);
  Settings& settings = CurrentSettings();
  // The settings are shared by the whole program, so the choice is put back at the end for the
  // tests that follow.
  const auto palette = settings.PaletteChoice;
  settings.PaletteChoice = 3;
  EXPECT_EQ(display_.ColorCount(), 16);
  settings.PaletteChoice = 1;
  EXPECT_EQ(display_.ColorCount(), 2);
  settings.PaletteChoice = palette;
}

}  // namespace
