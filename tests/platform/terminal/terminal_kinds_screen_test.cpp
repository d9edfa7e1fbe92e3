// The same screen on each kind of terminal, compared whole as its terminal
// shows it: the File menu open with its submenu mark over a window's frame
// with an accented title and icons, a default button and its shadow, the
// desktop's shade, the status line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/views/button.h"
#include "platform/views/window.h"
#include "tests/platform/test_app.h"

namespace {

// Draws one fixed screen through a given glyph table and keeps its text, so a test supplies just
// the glyphs and the expected rows. The terminal is a member and outlives the application made in
// Show, which lets a test read attributes afterwards.
class TerminalKindsScreen : public ::testing::Test {
 protected:
  // Shows the screen on a terminal with `glyphs`.
  void Show(const GlyphTable& glyphs) {
    // Set before the application exists, so that whatever it draws goes through these glyphs.
    term.SetGlyphs(glyphs);
    TestApp app(term);
    // The desktop starts below the menu bar, on screen row 1, so the window covers rows 3 to 10
    // and columns 8 to 35.
    Window* w = app.GetDesktop()->Insert(std::make_unique<Window>(Rect(8, 2, 36, 10), "Données", 1));
    w->Insert(std::make_unique<Button>(Rect(14, 4, 24, 6), "~O~K", cmOK, bfDefault));
    term.PushKey(AltKey('f'));
    // Queued behind Alt-F, so the text is taken during the run, while the File menu is open.
    term.PushCall([&] { text = term.Text(); });
    app.Run();
  }

  // The 25 rows: `top`, then `desktop` down to the status line.
  static std::string Screen(const std::vector<std::string>& top, const std::string& desktop) {
    std::string s;
    for (const std::string& row : top) s += row + "\n";
    // With the 11 rows the tests pass as `top`, this adds rows 11 to 23, and the status line makes
    // the 25th.
    for (std::size_t y = top.size(); y < 24; ++y) s += desktop + "\n";
    // The status text takes 35 columns and 45 spaces fill the row to 80. The last row ends without
    // a newline.
    return s + " F2 Save all  F9 Export  Alt-X Exit" + std::string(45, ' ');
  }
  // Counts characters, not bytes: '░' takes three bytes in UTF-8, so std::string(n, c) cannot
  // repeat it.
  static std::string Repeat(const char* utf8, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += utf8;
    return s;
  }

  MemoryTerminal term{80, 25};
  std::string text;
};

TEST_F(TerminalKindsScreen, LinuxConsoleDrawsWithItsFontsGlyphs) {
  Show(GlyphTable(CharacterSet("UTF-8"), "linux", true));
  const std::string d = Repeat("░", 80);
  // The frame is double except for its last two cells, "─┘", which are single. The ASCII screen
  // shows the same change as "-+" after the "=" signs.
  EXPECT_EQ(text, Screen({" ≡  File" + std::string(72, ' '),
                          "░░┌────────────┐" + Repeat("░", 64),
                          "░░│ Open    F3 │" + Repeat("░", 64),
                          "░░│ Export     │═ Données ═══1═[↑]═╗" + Repeat("░", 44),
                          "░░├────────────┤                   ║" + Repeat("░", 44),
                          "░░│ Format   » │                   ║" + Repeat("░", 44),
                          "░░│ Save all   │                   ║" + Repeat("░", 44),
                          "░░└────────────┘         OK    █   ║" + Repeat("░", 44),
                          "░░░░░░░░║              █████████   ║" + Repeat("░", 44),
                          "░░░░░░░░║                          ║" + Repeat("░", 44),
                          "░░░░░░░░╚═════════════════════════─┘" + Repeat("░", 44)},
                         d));
}

TEST_F(TerminalKindsScreen, Latin1TerminalTakesFramesFromTheLineDrawingSet) {
  Show(GlyphTable(CharacterSet("ISO-8859-1"), "xterm", true));
  // The line-drawing set has a single shade, so the desktop's '░' comes out as '▒'.
  const std::string d = Repeat("▒", 80);
  // The blocks of the button's shadow are spaces in swapped colours.
  EXPECT_EQ(text, Screen({" =  File" + std::string(72, ' '),
                          "▒▒┌────────────┐" + Repeat("▒", 64),
                          "▒▒│ Open    F3 │" + Repeat("▒", 64),
                          "▒▒│ Export     │─ Données ───1─[^]─┐" + Repeat("▒", 44),
                          "▒▒├────────────┤                   │" + Repeat("▒", 44),
                          "▒▒│ Format   » │                   │" + Repeat("▒", 44),
                          "▒▒│ Save all   │                   │" + Repeat("▒", 44),
                          "▒▒└────────────┘         OK        │" + Repeat("▒", 44),
                          "▒▒▒▒▒▒▒▒│                          │" + Repeat("▒", 44),
                          "▒▒▒▒▒▒▒▒│                          │" + Repeat("▒", 44),
                          "▒▒▒▒▒▒▒▒└──────────────────────────┘" + Repeat("▒", 44)},
                         d));
  // The same window and button on a plain terminal give the shadow's attribute before any swap. No
  // menu is opened, as it would not reach the cell compared.
  MemoryTerminal utf8;
  TestApp plain(utf8);
  plain.GetDesktop()->Insert(std::make_unique<Window>(Rect(8, 2, 36, 10), "Données", 1))
      ->Insert(std::make_unique<Button>(Rect(14, 4, 24, 6), "~O~K", cmOK, bfDefault));
  plain.Redraw();
  // Column 24 of row 8 lies in the shadow's lower edge, which runs from column 23 to 31: 8 + 14 +
  // 1 is its first column.
  const std::uint8_t shadow = utf8.AttrAt(24, 8);
  // The operands widen to int, so the cast must drop the bits above the eighth: 0x17 gives 0x01 |
  // 0x170 = 0x171, cut to 0x71.
  EXPECT_EQ(term.AttrAt(24, 8), static_cast<std::uint8_t>((shadow >> 4) | (shadow << 4)));
}

TEST_F(TerminalKindsScreen, AsciiTerminalWithoutLineDrawingSet) {
  // It is the false that turns corners into "+" here, as a vt100 given true draws real frames.
  // Each cell is then one byte, so std::string can fill the rows.
  Show(GlyphTable(CharacterSet("ANSI_X3.4-1968"), "vt100", false));
  // "é" has no form in ASCII: its place shows "?".
  EXPECT_EQ(text, Screen({" =  File" + std::string(72, ' '),
                          "..+------------+" + std::string(64, '.'),
                          "..| Open    F3 |" + std::string(64, '.'),
                          "..| Export     |= Donn?es ===1=[^]=+" + std::string(44, '.'),
                          "..+------------+                   |" + std::string(44, '.'),
                          "..| Format   > |                   |" + std::string(44, '.'),
                          "..| Save all   |                   |" + std::string(44, '.'),
                          "..+------------+         OK        |" + std::string(44, '.'),
                          "........|                          |" + std::string(44, '.'),
                          "........|                          |" + std::string(44, '.'),
                          "........+=========================-+" + std::string(44, '.')},
                         std::string(80, '.')));
}

}  // namespace
