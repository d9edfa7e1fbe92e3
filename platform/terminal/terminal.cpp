/*
 * Sends a new screen to the backend as runs of changed cells, row by row, and records each sent
 * cell in shown_ for the next comparison.
 */
#include "platform/terminal/terminal.h"

void Terminal::Present(const CellGrid& screen, Point cursor, CursorShape shape) {
  bool full = shown_.width != screen.width || shown_.height != screen.height;
  if (full) shown_ = CellGrid(screen.width, screen.height);
  for (int y = 0; y < screen.height; ++y) {
    int x = 0;
    while (x < screen.width) {
      // A full repaint skips this test, since blank cells would equal the fresh shown_.
      if (!full && screen.at(x, y) == shown_.at(x, y)) {
        ++x;
        continue;
      }
      int start = x;
      while (x < screen.width && (full || !(screen.at(x, y) == shown_.at(x, y)))) {
        shown_.at(x, y) = screen.at(x, y);
        ++x;
      }
      WriteCells(start, y, &screen.at(start, y), x - start);
      cellsSent_ += static_cast<std::size_t>(x - start);
    }
  }
  PlaceCursor(cursor, shape);
  Update();
}
