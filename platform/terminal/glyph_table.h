#pragma once
// What a terminal shows for each character the program draws. The program
// draws in Unicode (frames, shades, arrows, the chart's blocks and braille
// dots, the letters of its texts); a terminal of another kind shows each of
// them with the nearest form it has:
// - kUtf8: every character as it is;
// - kLinuxConsole: UTF-8, within the glyphs of the Linux console's fonts,
//   which have the frames, ░ ▒ █ ■ ▲ ▼ ↑ ↓ and Latin letters but not ▓, the
//   half and quarter blocks, ◄ ► ↕ or braille;
// - kEightBit: a one-byte character set (ISO-8859-1...): its own letters,
//   the frames and ▒ from the terminal's line-drawing set, ASCII for the rest;
// - kAscii: ASCII, with the line-drawing set.
// Where a terminal has no line-drawing set, its frames are ASCII too. A
// block stands as a space in reverse colours where the terminal has no
// block; a letter with no form at all shows as "?".

#include <string_view>
#include <unordered_map>

#include "platform/terminal/character_set.h"
#include "platform/terminal/screen_cell.h"

enum class TerminalKind { kUtf8, kLinuxConsole, kEightBit, kAscii };

class GlyphTable {
 public:
  // Every character as it is.
  GlyphTable() = default;
  // The table for a terminal of type `term` (TERM) reading and writing
  // `characters`, with or without a line-drawing set.
  GlyphTable(const CharacterSet& characters, std::string_view term, bool lineDrawingSet);

  TerminalKind Kind() const { return kind_; }
  const CharacterSet& Characters() const { return characters_; }

  // The cell the terminal shows for `cell`: its character replaced by the
  // one the terminal has, the colours swapped for a block drawn as a space.
  ScreenCell Shown(ScreenCell cell) const;
  // The letter of the line-drawing set (the VT100 special graphics letter,
  // such as 'q' for ─) with which the terminal draws `shown`, a character
  // that Shown returned; 0 when it is written as text.
  char LineDrawingLetter(char32_t shown) const;

 private:
  struct Form {
    char32_t ch;
    bool reverse;  // a space in swapped colours
  };
  Form Find(char32_t c) const;

  TerminalKind kind_ = TerminalKind::kUtf8;
  CharacterSet characters_;
  bool lineDrawingSet_ = false;
  mutable std::unordered_map<char32_t, Form> forms_;
};
