// The help window on an in-memory screen: F1 opens the topic of the
// focused view, cross-references are followed, a second F1 does nothing,
// and a missing help file gives its error box.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "accessories/help_command.h"
#include "accessories/notepad.h"
#include "platform/help/help_window.h"
#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"
#include "platform/views/desktop.h"
#include "platform/terminal/memory_terminal.h"
#include "tests/accessories/notepad_test_app.h"
#include "ui/settings.h"

namespace {

class HelpScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    savedHelpFile = CurrentSettings().HelpFile;
    CurrentSettings().HelpFile = std::string(source) + "/lang/KESTENG.HLP";
    app = std::make_unique<NotepadTestApp>(terminal);
  }
  void TearDown() override {
    app.reset();
    CurrentSettings().HelpFile = savedHelpFile;
  }
  // Help windows on the desktop now.
  int HelpWindows() const {
    int count = 0;
    for (View* view : app->GetDesktop()->Children()) count += dynamic_cast<HelpWindow*>(view) != nullptr;
    return count;
  }
  HelpViewer* Viewer() const {
    for (View* view : app->GetDesktop()->Children())
      if (auto* help = dynamic_cast<HelpWindow*>(view)) return help->Viewer();
    return nullptr;
  }
  bool Shows(const char* text) const { return app->Screen().find(text) != std::string::npos; }

  MemoryTerminal terminal{80, 25};
  std::unique_ptr<NotepadTestApp> app;
  std::string savedHelpFile;
};

}  // namespace

TEST_F(HelpScreen, OpensOnTheFocusedViewsTopicAndFollowsReferences) {
  ShowNotepad(*app->GetDesktop());  // help context 10: the notepad topic
  terminal.PushKey(kbF1);
  terminal.PushCall([&] {
    ASSERT_EQ(HelpWindows(), 1);
    EXPECT_TRUE(HelpInUse());
    EXPECT_TRUE(Shows("The notepad and clipboard")) << app->Screen();
  });
  // Its second cross-reference is the notepad's Edit menu; Tab selects it.
  terminal.PushKey(kbTab);
  terminal.PushKey(kbEnter);
  terminal.PushCall([&] { EXPECT_TRUE(Shows("The notepad's Edit menu")) << app->Screen(); });
  // That topic's last cross-reference leads back to the index; Shift+Tab
  // from the first goes round to it.
  terminal.PushKey(kbShiftTab);
  terminal.PushKey(kbEnter);
  terminal.PushCall([&] {
    HelpViewer* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->CurrentTopic(), 0u);
    EXPECT_TRUE(Shows("Kestravo help")) << app->Screen();
  });
  // From the index, the second reference is the cohort table.
  terminal.PushKey(kbTab);
  terminal.PushKey(kbEnter);
  terminal.PushCall([&] { EXPECT_TRUE(Shows("Cohort two-by-two table")) << app->Screen(); });
  terminal.PushKey(kbBack);
  terminal.PushCall([&] {
    HelpViewer* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->CurrentTopic(), 0u);
  });
  terminal.PushKey(kbEsc);
  terminal.PushCall([&] {
    EXPECT_EQ(HelpWindows(), 0);
    EXPECT_FALSE(HelpInUse());
  });
  app->Run();
}

TEST_F(HelpScreen, F1InsideHelpDoesNothingMore) {
  terminal.PushKey(kbF1);
  terminal.PushKey(kbF1);
  terminal.PushKey(kbF1);
  terminal.PushCall([&] {
    EXPECT_EQ(HelpWindows(), 1);
    HelpViewer* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->CurrentTopic(), 0u);  // no window: the index
  });
  terminal.PushKey(kbEsc);
  terminal.PushCall([&] { EXPECT_EQ(HelpWindows(), 0); });
  app->Run();
}

TEST_F(HelpScreen, ClickingACrossReferenceFollowsIt) {
  terminal.PushKey(kbF1);
  terminal.PushCall([&] {
    // Find "Fisher's exact test" on the screen and click it.
    for (int y = 0; y < 25; ++y) {
      std::string row = terminal.Row(y);
      std::size_t at = row.find("Fisher's exact test");
      if (at == std::string::npos) continue;
      terminal.PushClick({static_cast<int>(Utf8Length(row.substr(0, at))) + 2, y});
      terminal.PushCall([&] {
        ASSERT_NE(Viewer(), nullptr);
        EXPECT_TRUE(Shows("The exact probability of a two-by-two table")) << app->Screen();
      });
      terminal.PushKey(kbEsc);
      return;
    }
    ADD_FAILURE() << app->Screen();
  });
  app->Run();
}

TEST_F(HelpScreen, AMissingHelpFileGivesItsErrorBox) {
  CurrentSettings().HelpFile = "/nonexistent/KESTENG.HLP";
  terminal.PushKey(kbF1);
  terminal.PushCall([&] {
    EXPECT_TRUE(Shows("The help file cannot be opened.")) << app->Screen();
    EXPECT_EQ(HelpWindows(), 0);
  });
  terminal.PushKey(kbEnter);
  terminal.PushCall([&] { EXPECT_FALSE(HelpInUse()); });
  app->Run();
}
