/*
 * Checks which character and attribute a terminal is sent for each character the program draws. A
 * GlyphTable is made from a character set, a terminal name and a flag for the line-drawing set,
 * and from these it settles on a kind. The helper Shown turns its answer into a short string, so
 * that one row of the table can compare five terminals.
 */
#include "platform/terminal/glyph_table.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

namespace {

// What the terminal shows for `c`, written with 0x17 (white on blue): the
// character, "@q" when it comes from the line-drawing set as the letter q,
// "~" when it is a space in swapped colours.
std::string Shown(const GlyphTable& table, char32_t c) {
  const ScreenCell cell = table.Shown({c, 0x17});
  std::string s = Utf8Encode(cell.ch);
  // A letter of zero means the character is written as text. '•' thus gives "·" on Latin-1, which
  // has that dot, but "·@~" on the vt100, which takes it from the line-drawing set as the letter
  // ~.
  if (const char letter = table.LineDrawingLetter(cell.ch)) s += std::string("@") + letter;
  // 0x71 is 0x17 with its two halves swapped: the space's background then carries the colour a
  // full block would have had.
  if (cell.attr == 0x71) s += "~";
  return s;
}

TEST(GlyphTable, EachKindShowsWhatItsTerminalHas) {
  const GlyphTable utf8(CharacterSet("UTF-8"), "xterm-256color", true);
  const GlyphTable console(CharacterSet("UTF-8"), "linux", true);
  const GlyphTable latin1(CharacterSet("ISO-8859-1"), "xterm", true);
  const GlyphTable ascii(CharacterSet("ANSI_X3.4-1968"), "vt100", true);
  // With false there is no line-drawing set to fall back on, so '─' becomes a plain "-".
  const GlyphTable bare(CharacterSet("ANSI_X3.4-1968"), "dumb-screen", false);
  ASSERT_EQ(utf8.Kind(), TerminalKind::kUtf8);
  ASSERT_EQ(console.Kind(), TerminalKind::kLinuxConsole);
  ASSERT_EQ(latin1.Kind(), TerminalKind::kEightBit);
  ASSERT_EQ(ascii.Kind(), TerminalKind::kAscii);
  // The character set counts before the name: "linux" gives the console kind with UTF-8, but not
  // with a one-byte set.
  EXPECT_EQ(GlyphTable(CharacterSet("ISO-8859-1"), "linux", true).Kind(), TerminalKind::kEightBit);

  struct Case {
    char32_t ch;
    const char *utf8, *console, *latin1, *ascii, *bare;
  };
  // Detail is lost from left to right: '╔' stays on both UTF-8 terminals, becomes the single
  // corner '┌' as letter l where the line-drawing set serves, and "+" without it. Where partial
  // blocks are missing, those here that cover half a cell or more turn full, and the single
  // quarter '▗' turns empty.
  static const Case cases[] = {
      {U'─', "─", "─", "─@q", "─@q", "-"},
      {U'┤', "┤", "┤", "┤@u", "┤@u", "+"},
      {U'═', "═", "═", "─@q", "─@q", "="},
      {U'╔', "╔", "╔", "┌@l", "┌@l", "+"},
      {U'║', "║", "║", "│@x", "│@x", "|"},
      {U'▓', "▓", "▒", "▒@a", "▒@a", ":"},
      {U'░', "░", "░", "▒@a", "▒@a", "."},
      {U'█', "█", "█", " ~", " ~", " ~"},
      {U'▀', "▀", "█", " ~", " ~", " ~"},
      {U'▐', "▐", "█", " ~", " ~", " ~"},
      {U'▙', "▙", "█", " ~", " ~", " ~"},
      {U'▗', "▗", " ", " ", " ", " "},
      // The chart's braille cells drawn whole: filled, a line along a row
      // or a column, a dot, empty.
      {U'⣾', "⣾", "█", " ~", " ~", " ~"},
      {U'⠛', "⠛", "─", "─@q", "─@q", "-"},
      {U'⣀', "⣀", "─", "─@q", "─@q", "-"},
      {U'⡇', "⡇", "│", "│@x", "│@x", "|"},
      {U'⠁', "⠁", "·", "·", "·@~", "."},
      {U'⠑', "⠑", "─", "─@q", "─@q", "-"},
      {U'⠡', "⠡", "·", "·", "·@~", "."},
      {U'⠀', "⠀", " ", " ", " ", " "},
      {U'■', "■", "■", "#", "#", "#"},
      {U'►', "►", "»", "»", ">", ">"},
      {U'◄', "◄", "«", "«", "<", "<"},
      {U'▲', "▲", "▲", "^", "^", "^"},
      {U'↕', "↕", "↓", "v", "v", "v"},
      {U'•', "•", "•", "·", "·@~", "*"},
      {U'√', "√", "•", "*", "*", "*"},
      {U'²', "²", "²", "²", "2", "2"},
      {U'é', "é", "é", "é", "?", "?"},
      {U'±', "±", "±", "±", "?", "?"},
      {U'Œ', "Œ", "Œ", "?", "?", "?"},
      {U'\uFFFD', "\uFFFD", "\uFFFD", "?", "?", "?"},
      {U'A', "A", "A", "A", "A", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8Encode(c.ch));
    EXPECT_EQ(Shown(utf8, c.ch), c.utf8);
    EXPECT_EQ(Shown(console, c.ch), c.console);
    EXPECT_EQ(Shown(latin1, c.ch), c.latin1);
    EXPECT_EQ(Shown(ascii, c.ch), c.ascii);
    EXPECT_EQ(Shown(bare, c.ch), c.bare);
  }
}

// KOI8-R holds frames and shades itself, so no "@" letter appears and '▓' keeps its own shade.
TEST(GlyphTable, AOneByteSetThatHasTheFramesWritesThemAsText) {
  const GlyphTable koi8(CharacterSet("KOI8-R"), "xterm", true);
  EXPECT_EQ(Shown(koi8, U'─'), "─");
  EXPECT_EQ(Shown(koi8, U'▓'), "▓");
  EXPECT_EQ(Shown(koi8, U'ж'), "ж");
  EXPECT_EQ(Shown(koi8, U'é'), "?");
}

}  // namespace
