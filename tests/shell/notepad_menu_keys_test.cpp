// With a notepad in front, the program's menus keep their Alt keys in every
// language, and the notepad's own menus open with the letters left free;
// the shipped language files, because the clashes are theirs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/terminal/key_codes.h"
#include "platform/terminal/memory_terminal.h"
#include "shell/language_resources.h"
#include "shell/stat_app.h"
#include "support/temp_dir.h"
#include "ui/language_strings.h"

namespace {

struct LanguageCase {
  const char* name;
  std::uint16_t command;  // the language switch, 0 for English
  char programKey;        // Alt + this opens Epidemiology
  std::vector<std::string> programRows;  // rows 1 and 2: the box's border and first item
  char notepadKey;        // Alt + this opens the notepad's Edit menu
  int editTitle, editHot;  // columns of that title's first letter and hot letter
  std::string notepadRow;  // the row of that menu's first item (Undo)
};

class NotepadMenuKeys : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    files_.search = SearchPath({std::string(source) + "/lang"});
    files_.config_path = home_ / "kestravo/KESTRAVO.CFG";
    ASSERT_TRUE(OpenStartupLanguage(settings_, files_.search, nullptr));
  }
  void TearDown() override { SetCurrentStrings(StringList()); }

  TempDir home_;
  Settings settings_;
  StartupFiles files_;
  MemoryTerminal term_{80, 25};
};

TEST_P(NotepadMenuKeys, BothMenuBarsAreReached) {
  const LanguageCase& c = GetParam();
  TStatApp app(term_, settings_, files_, [] { return 1ull << 30; });
  if (c.command != 0) term_.PushEvent(Event::Command(c.command));
  term_.PushEvent(Event::Command(cmNotepad));
  term_.PushKey(AltKey(c.programKey));
  term_.PushCall([&] {
    EXPECT_EQ(term_.Row(1), c.programRows[0]);
    EXPECT_EQ(term_.Row(2), c.programRows[1]);
  });
  term_.PushKey(kbEsc);
  term_.PushCall([&] {
    // The notepad's title row shows the letter that opens its Edit menu.
    EXPECT_NE(term_.AttrAt(c.editHot, 10), term_.AttrAt(c.editTitle, 10)) << term_.Row(10);
  });
  term_.PushKey(AltKey(c.notepadKey));
  term_.PushCall([&] { EXPECT_EQ(term_.Row(12), c.notepadRow) << term_.Text(); });
  term_.PushKey(kbEsc);
  term_.PushKey(kbEsc);  // closes the empty notepad
  term_.PushKey(kbF10);
  app.Run();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NotepadMenuKeys,
    ::testing::Values(
        LanguageCase{"English", 0, 'e',
                     {"▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓┌───────────────────────┐▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓",
                      "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓│ Cohort study        ► │▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓"},
                     'd', 17, 18,
                     "▓▓▓▓▓║         │ Undo       Ctrl-Z │                                      ■▓▓▓▓▓"},
        LanguageCase{"French", cmFrench, 'd',
                     {"▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓┌─────────────────────────┐▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓",
                      "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓│ Cohorte               ► │▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓"},
                     't', 20, 23,
                     "▓▓▓▓▓║            │ Annuler     Ctrl-Z │                                  ■▓▓▓▓▓"},
        LanguageCase{"Spanish", cmSpanish, 'd',
                     {"▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓┌──────────────────────┐▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓",
                      "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓│ Cohorte            ► │▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓"},
                     'i', 20, 22,
                     "▓▓▓▓▓║            │ Deshacer    Ctrl-Z │                                  ■▓▓▓▓▓"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

}  // namespace
