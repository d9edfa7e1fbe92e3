#include "ui/progress_ruler.h"

#include <gtest/gtest.h>

#include "platform/terminal/key_codes.h"
#include "platform/terminal/memory_terminal.h"
#include "platform/utf8.h"
#include "platform/views/application.h"
#include "platform/views/desktop.h"
#include "ui/language_strings.h"

namespace {

class ProgressRulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StringList list;
    ASSERT_TRUE(list.Parse("213\t~C~ancel\n", nullptr));
    SetCurrentStrings(std::move(list));
    app.Init();
  }
  void TearDown() override { SetCurrentStrings(StringList()); }

  MemoryTerminal terminal{80, 25};
  Application app{terminal};
};

}  // namespace

TEST_F(ProgressRulerTest, ShowsTheScaleAndFillsItAsTheMarkerMoves) {
  auto ruler = OpenProgressRuler("Computing...");
  terminal.PushIdle();
  EXPECT_TRUE(ruler->Step(4));
  // The dialog spans desktop rows 14 to 18 (screen rows 15 to 19, under the
  // menu bar); the scale starts at its column 4.
  EXPECT_EQ(terminal.TextAt(9, 16, 51), "▄▄▄▄▄▄────┬─────────┬─────────┬─────────┬─────────┐");
  EXPECT_EQ(terminal.TextAt(9, 17, 51), "▀▀▀▀▀▀┴┴┴┴┼┴┴┴┴┴┴┴┴┴┼┴┴┴┴┴┴┴┴┴┼┴┴┴┴┴┴┴┴┴┼┴┴┴┴┴┴┴┴┴┤");
  EXPECT_EQ(terminal.TextAt(9, 18, 53), "0%       20%       40%       60%       80%       100%");
  EXPECT_NE(terminal.Row(17).find("Cancel"), std::string::npos) << terminal.Text();
  ruler.reset();
  app.Redraw();
  EXPECT_EQ(terminal.Row(16).find("▄"), std::string::npos) << terminal.Text();
}

TEST_F(ProgressRulerTest, EscOrTheCancelButtonStopsTheNextSteps) {
  {
    auto ruler = OpenProgressRuler("Computing...");
    terminal.PushKey(kbEsc);  // becomes a cancel command, handled at the next step
    EXPECT_TRUE(ruler->Step(4));
    EXPECT_FALSE(ruler->Step(7));
    EXPECT_FALSE(ruler->Step(10));
  }
  {
    auto ruler = OpenProgressRuler("Computing...");
    // The button's face is on screen row 17 (dialog row 2).
    const std::string row = terminal.Row(17);
    const std::size_t at = row.find("Cancel");
    ASSERT_NE(at, std::string::npos) << terminal.Text();
    terminal.PushClick({static_cast<int>(Utf8Length(row.substr(0, at))) + 1, 17});
    EXPECT_TRUE(ruler->Step(4));   // pressed: its command is queued
    EXPECT_FALSE(ruler->Step(7));  // and reaches the ruler
  }
}
