// A terminal without colours (TERM=xterm-mono, vt100): the program starts
// with the monochrome palette, whose menus show the selected item in
// normal video among items in reverse video, and the palette submenu marks
// the palette in use as the language submenu marks the language.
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

class Monochrome : public ::testing::Test {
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

// What a terminal without colours makes of a cell: reverse video where the
// background is the lighter of the two, as the terminal layer draws it.
bool Reverse(std::uint8_t attr) { return ((attr >> 4) & 7) > (attr & 7); }

// Options > Palette: the submenu opens on the palette in use, marked, and
// only the selected item stands out in reverse video.
TEST_F(Monochrome, ThePaletteSubmenuMarksThePaletteInUseAndShowsItsSelection) {
  struct Case {
    bool colours;
    int marked_row;  // screen row of the palette in use, where the submenu opens
    std::string rows;
  };
  const Case cases[] = {
      {false, 2,
       "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓┌─────────────────────┐\n"
       "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓│ Monochrome        √ │\n"
       "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓│ Black and white     │\n"
       "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓│ Colour              │\n"},
      {true, 4,
       "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓┌─────────────────────┐\n"
       "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓│ Monochrome          │\n"
       "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓│ Black and white     │\n"
       "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓│ Colour            √ │\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colours ? "colours" : "no colours");
    MemoryTerminal term(80, 25);
    term.SetColours(c.colours);
    Settings settings = settings_;
    TStatApp app(term, settings, files_, [] { return 1ull << 30; });
    term.PushKey(AltKey('o'));
    term.PushKey(kbEnter);  // Palette
    term.PushCall([&] {
      std::string rows;
      for (int y = 1; y <= 4; ++y) rows += term.Row(y) + "\n";
      EXPECT_EQ(rows, c.rows);
      if (c.colours) return;
      // As the terminal shows it: the selected item alone in reverse video.
      for (int y = 2; y <= 4; ++y) EXPECT_EQ(Reverse(term.AttrAt(60, y)), y == c.marked_row) << y;
    });
    term.PushKey(kbEsc);
    term.PushKey(kbEsc);
    term.PushKey(kbF10);
    app.Run();
  }
}

}  // namespace
