#include "platform/terminal/terminal.h"

#include "platform/terminal/key_codes.h"

void Terminal::SetGlyphs(GlyphTable glyphs) {
  glyphs_ = std::move(glyphs);
  Invalidate();
}

void Terminal::Present(const CellGrid& screen, Point cursor, CursorShape shape) {
  bool full = shown_.width != screen.width || shown_.height != screen.height;
  if (full) shown_ = CellGrid(screen.width, screen.height);
  std::vector<ScreenCell> row(static_cast<std::size_t>(screen.width));
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) row[static_cast<std::size_t>(x)] = glyphs_.Shown(screen.at(x, y));
    int x = 0;
    while (x < screen.width) {
      if (!full && row[static_cast<std::size_t>(x)] == shown_.at(x, y)) {
        ++x;
        continue;
      }
      int start = x;
      while (x < screen.width && (full || !(row[static_cast<std::size_t>(x)] == shown_.at(x, y)))) {
        shown_.at(x, y) = row[static_cast<std::size_t>(x)];
        ++x;
      }
      WriteCells(start, y, &row[static_cast<std::size_t>(start)], x - start);
      cellsSent_ += static_cast<std::size_t>(x - start);
    }
  }
  PlaceCursor(cursor, shape);
  Update();
}

void Terminal::BellIfUnreadable(const Event& ev) {
  if (ev.what == evKeyDown && ev.key.code == kbNoKey && ev.key.ch == U'\uFFFD') Bell();
}
