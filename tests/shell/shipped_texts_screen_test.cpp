// The application with the shipped language files, where their texts
// matter: with a notepad in front the program's menus keep their Alt keys in
// every language and the notepad's own open with the letters left free;
// quitting names the windows whose reports would be lost; the language box
// opens on the language in force, and a switch names the windows that keep
// their old texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "platform/terminal/key_codes.h"
#include "platform/terminal/memory_terminal.h"
#include "shell/language_resources.h"
#include "shell/stat_app.h"
#include "support/temp_dir.h"
#include "ui/analysis_commands.h"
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

  friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }
};

// Shipped texts, a settings file in a temporary home.
class ShippedTexts {
 protected:
  void SetUp() {
    const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    files_.search = SearchPath({std::string(source) + "/lang"});
    files_.config_path = home_ / "kestravo/KESTRAVO.CFG";
    ASSERT_TRUE(OpenStartupLanguage(settings_, files_.search, nullptr));
  }
  void TearDown() { SetCurrentStrings(StringList()); }

  TempDir home_;
  Settings settings_;
  StartupFiles files_;
  MemoryTerminal term_{80, 25};
};

class NotepadMenuKeys : public ShippedTexts, public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override { ShippedTexts::SetUp(); }
  void TearDown() override { ShippedTexts::TearDown(); }
};

class ShippedTextsApp : public ShippedTexts, public ::testing::Test {
 protected:
  void SetUp() override { ShippedTexts::SetUp(); }
  void TearDown() override { ShippedTexts::TearDown(); }
  // Opens the cohort two-by-two table and, with `compute`, writes a report.
  void OpenCohortTable(bool compute) {
    term_.PushEvent(Event::Command(cmCohort2x2));
    if (!compute) return;
    for (const char* count : {"10", "90", "5", "95"}) {
      term_.PushText(count);
      term_.PushKey(kbTab);
    }
    term_.PushKey(AltKey('c'));
    // The exact tests look for keys while they run (Cancel): they find none.
    for (int i = 0; i < 200; ++i) term_.PushIdle();
  }
  // Options › Language, its box open.
  void OpenLanguageBox() {
    term_.PushKey(AltKey('o'));
    term_.PushKey(kbDown);
    term_.PushKey(kbDown);
    term_.PushKey(kbEnter);
  }
  std::string LanguageInForce() const {
    if (settings_.FrenchMark != " ") return "French";
    if (settings_.SpanishMark != " ") return "Spanish";
    return "English";
  }
  std::string Rows(int from, int to) const {
    std::string rows;
    for (int y = from; y <= to; ++y) rows += term_.Row(y) + "\n";
    return rows;
  }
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
    [](const ::testing::TestParamInfo<LanguageCase>& p) { return std::string(p.param.name); });

TEST_F(ShippedTextsApp, QuittingNamesOnceTheWindowsWhoseReportsWouldBeLost) {
  TStatApp app(term_, settings_, files_, [] { return 1ull << 30; });
  OpenCohortTable(true);
  OpenCohortTable(true);
  term_.PushEvent(Event::Command(cmPersonTime));  // no report: not named
  term_.PushKey(kbF10);
  term_.PushCall([&] {
    EXPECT_EQ(Rows(7, 17),
              "▓▓│Exp-│ 0     ╔═[■]═══════════════ Confirm ════════════════════╗From list  ▄│▓▓\n"
              "▓▓│    └───────║                                                ║▀▀▀▀▀▀▀▀▀▀▀▀│▓▓\n"
              "▓▓│            ║  These windows hold a report neither printed   ║ Compute   ▄│▓▓\n"
              "▓▓│            ║  nor copied to the notepad:                    ║▀▀▀▀▀▀▀▀▀▀▀▀│▓▓\n"
              "▓▓│            ║    Cohort study, two-by-two table              ║  Clear    ▄│▓▓\n"
              "▓▓│            ║    Cohort study, two-by-two table              ║▀▀▀▀▀▀▀▀▀▀▀▀│▓▓\n"
              "▓▓│            ║  Quit all the same?                            ║ Notepad   ▄│▓▓\n"
              "▓▓│            ║                                                ║▀▀▀▀▀▀▀▀▀▀▀▀│▓▓\n"
              "▓▓│            ║              Yes     ▄       No     ▄          ║  Print    ▄│▓▓\n"
              "▓▓│            ║           ▀▀▀▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀▀▀▀          ║▀▀▀▀▀▀▀▀▀▀▀▀│▓▓\n"
              "▓▓│            ╚════════════════════════════════════════════════╝  Close    ▄│▓▓\n");
  });
  term_.PushKey(kbRight);  // No: the program stays
  term_.PushKey(kbEnter);
  term_.PushCall([&] { EXPECT_EQ(term_.Text().find("Quit all the same?"), std::string::npos); });
  term_.PushKey(kbAltX);
  term_.PushKey(kbEnter);  // Yes
  app.Run();
  EXPECT_FALSE(term_.ScriptDone()) << "the program ended at the answer";
  EXPECT_EQ(app.ExitCode(), 0);
}

// The box opens on the language in force, so that one key away from it
// is the language beside it (French, English, Spanish in that order).
TEST_F(ShippedTextsApp, TheLanguageBoxOpensOnTheLanguageInForce) {
  struct Case {
    std::uint16_t start;  // 0: English
    std::uint16_t key;
    const char* expected;
  };
  const Case cases[] = {
      {0, kbUp, "French"},       {0, kbDown, "Spanish"},      {0, kbEnter, "English"},
      {cmSpanish, kbUp, "English"}, {cmFrench, kbDown, "English"}, {cmFrench, kbUp, "Spanish"},
  };
  const Settings english = settings_;
  for (const Case& c : cases) {
    settings_ = english;
    ASSERT_TRUE(OpenStartupLanguage(settings_, files_.search, nullptr));
    TStatApp app(term_, settings_, files_, [] { return 1ull << 30; });
    if (c.start != 0) term_.PushEvent(Event::Command(c.start));
    OpenLanguageBox();
    if (c.key != kbEnter) term_.PushKey(c.key);
    term_.PushKey(kbEnter);
    term_.PushKey(kbEsc);  // the menu bar that opens by itself on an empty desktop
    term_.PushKey(kbF10);
    app.Run();
    EXPECT_EQ(LanguageInForce(), c.expected) << c.start << " " << KeyName(c.key, 0);
  }
}

// A switch with windows open: the notepad takes the new texts, the analysis
// window keeps its own and is named in the new language's words.
TEST_F(ShippedTextsApp, ASwitchNamesTheWindowsThatKeepTheirTexts) {
  TStatApp app(term_, settings_, files_, [] { return 1ull << 30; });
  OpenCohortTable(false);
  term_.PushEvent(Event::Command(cmNotepad));
  OpenLanguageBox();
  term_.PushKey(kbUp);  // Français
  term_.PushKey(kbEnter);
  term_.PushCall([&] { EXPECT_EQ(Rows(7, 16),
              "▓▓│Exp-│ 0     ╔═[■]═════════════ Information ══════════════════╗rom list  ▄│▓▓▓\n"
              "▓▓│    └───────║                                                ║▀▀▀▀▀▀▀▀▀▀▀│▓▓▓\n"
              "▓▓│            ║  Ces fenêtres gardent les textes de la langue  ║Compute   ▄│▓▓▓\n"
              "▓▓│  ┌──── Fich║  dans laquelle elles ont été ouvertes ;        ║─────────┐▀│▓▓▓\n"
              "▓▓│  │         ║  fermez-les et rouvrez-les pour les avoir dans ║         ▲▄│▓▓▓\n"
              "▓▓│  │         ║  cette langue :                                ║         ■▀│▓▓▓\n"
              "▓▓│  │         ║    Cohort study, two-by-two table              ║         ▒▄│▓▓▓\n"
              "▓▓│  │         ║                                                ║         ▒▀│▓▓▓\n"
              "▓▓│  │         ║                      OK     ▄                  ║         ▒▄│▓▓▓\n"
              "▓▓│  │         ║                  ▀▀▀▀▀▀▀▀▀▀▀▀                  ║         ▒▀│▓▓▓\n"); });
  term_.PushKey(kbEnter);
  OpenLanguageBox();
  term_.PushKey(kbUp);  // from Français round to Español
  term_.PushKey(kbEnter);
  term_.PushCall([&] { EXPECT_EQ(Rows(7, 16),
              "▓▓│Exp-│ 0     ╔═[■]═════════════ Información ══════════════════╗rom list  ▄│▓▓▓\n"
              "▓▓│    └───────║                                                ║▀▀▀▀▀▀▀▀▀▀▀│▓▓▓\n"
              "▓▓│            ║  Estas ventanas conservan los textos del       ║Compute   ▄│▓▓▓\n"
              "▓▓│  ┌──── Arch║  idioma en que se abrieron; ciérrelas y        ║─────────┐▀│▓▓▓\n"
              "▓▓│  │         ║  ábralas de nuevo para tenerlos en este        ║         ▲▄│▓▓▓\n"
              "▓▓│  │         ║  idioma:                                       ║         ■▀│▓▓▓\n"
              "▓▓│  │         ║    Cohort study, two-by-two table              ║         ▒▄│▓▓▓\n"
              "▓▓│  │         ║                                                ║         ▒▀│▓▓▓\n"
              "▓▓│  │         ║                      OK     ▄                  ║         ▒▄│▓▓▓\n"
              "▓▓│  │         ║                  ▀▀▀▀▀▀▀▀▀▀▀▀                  ║         ▒▀│▓▓▓\n"); });
  term_.PushKey(kbEnter);
  term_.PushCall([&] { EXPECT_EQ(term_.Text().find("Estas ventanas"), std::string::npos); });
  term_.PushKey(kbEsc);  // the notepad, empty, closes
  term_.PushKey(kbAltX);
  app.Run();
  EXPECT_EQ(LanguageInForce(), "Spanish");
}

}  // namespace
