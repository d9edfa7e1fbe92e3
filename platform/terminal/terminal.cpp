/*
 * Compares each frame with a copy of the last one and hands the backend only the runs of cells
 * that differ. The copy holds cells after glyph mapping, so a new glyph table has to discard it.
 */
#include "platform/terminal/terminal.h"

#include "platform/terminal/key_codes.h"

void Terminal::SetGlyphs(GlyphTable glyphs) {
  glyphs_ = std::move(glyphs);
  Invalidate();
}

void Terminal::Present(const CellGrid& screen, Point cursor, CursorShape shape) {
  // Invalidate leaves a 0 x 0 copy, so it takes this path too. The fresh copy holds blanks the
  // terminal may not show, hence `full` skips the comparison below.
  bool full = shown_.width != screen.width || shown_.height != screen.height;
  if (full) shown_ = CellGrid(screen.width, screen.height);
  const bool asItIs = glyphs_.Kind() == TerminalKind::kUtf8;
  mapped_.resize(static_cast<std::size_t>(screen.width));
  for (int y = 0; y < screen.height; ++y) {
    // The row as the terminal shows it.
    const ScreenCell* row = &screen.at(0, y);
    if (!asItIs) {
      for (int x = 0; x < screen.width; ++x) mapped_[static_cast<std::size_t>(x)] = glyphs_.Shown(row[x]);
      row = mapped_.data();
    }
    int x = 0;
    while (x < screen.width) {
      if (!full && row[x] == shown_.at(x, y)) {
        ++x;
        continue;
      }
      int start = x;
      // If only cells 3 to 5 differ, one call writes 3 cells from column 3.
      while (x < screen.width && (full || !(row[x] == shown_.at(x, y)))) {
        shown_.at(x, y) = row[x];
        ++x;
      }
      WriteCells(start, y, row + start, x - start);
      cellsSent_ += static_cast<std::size_t>(x - start);
    }
  }
  PlaceCursor(cursor, shape);
  Update();
}

void Terminal::BellIfUnreadable(const Event& ev) {
  if (ev.what == evKeyDown && ev.key.code == kbNoKey && ev.key.ch == U'\uFFFD') Bell();
}
