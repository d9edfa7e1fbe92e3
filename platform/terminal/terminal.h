#pragma once
// The screen and keyboard/mouse the view framework runs on. A backend
// (ncursesw on a real terminal, MemoryTerminal in tests) supplies the size,
// the events and the writing of cells; Present compares the new screen with
// the one shown last and sends only the cells that changed, each cell as the
// terminal's GlyphTable shows it (the nearest form the terminal has in place
// of a character it cannot show).

#include <cstddef>
#include <vector>

#include "platform/terminal/event.h"
#include "platform/terminal/glyph_table.h"
#include "platform/terminal/point.h"
#include "platform/terminal/screen_cell.h"

// Poll's timeout for a program with nothing to do until the user acts.
inline constexpr int kWaitForever = -1;

enum class PollResult {
  kEvent,    // `ev` holds an event
  kTimeout,  // nothing arrived in time
  kResized,  // the screen changed size: see Size()
  kClosed,   // input has ended (end of file, or the end of a test script)
};

enum class CursorShape { kHidden, kUnderline, kBlock };

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Current size in columns and rows.
  virtual Point Size() const = 0;
  // Waits up to `timeoutMs` (0: do not wait; kWaitForever: until an event,
  // a resize or the end of input, never kTimeout) for an event.
  virtual PollResult Poll(Event& ev, int timeoutMs) = 0;
  // Gives the terminal back to the shell the program was started from, and
  // takes it again; Resume repaints everything on the next Present.
  virtual void Suspend() {}
  virtual void Resume() { Invalidate(); }
  // Sounds the bell.
  virtual void Bell() {}
  // False on a terminal that shows no colours (TERM=vt100, xterm-mono):
  // its cells show only reverse video and bold.
  virtual bool HasColours() const { return true; }

  // What the terminal shows for each character; every character as it is
  // until set. Setting it repaints everything on the next Present.
  const GlyphTable& Glyphs() const { return glyphs_; }
  void SetGlyphs(GlyphTable glyphs);

  // Shows `screen` (of Size()) and puts the cursor at `cursor`.
  void Present(const CellGrid& screen, Point cursor, CursorShape shape);
  // Forgets what is on the screen, so the next Present sends every cell.
  void Invalidate() { shown_ = CellGrid(); }
  // Cells sent by Present since the start (or the last ResetCellsSent).
  std::size_t CellsSent() const { return cellsSent_; }
  void ResetCellsSent() { cellsSent_ = 0; }

 protected:
  // Writes `count` cells from (x, y) along one row, as Glyphs() shows them.
  virtual void WriteCells(int x, int y, const ScreenCell* cells, int count) = 0;
  virtual void PlaceCursor(Point p, CursorShape shape) = 0;
  // Makes what was written visible.
  virtual void Update() = 0;
  // Sounds the bell when a backend hands out U+FFFD for typed bytes that
  // were no character: the text shows the mark, the bell tells the user
  // that something typed was not read as typed.
  void BellIfUnreadable(const Event& ev);

 private:
  GlyphTable glyphs_;
  CellGrid shown_;
  std::vector<ScreenCell> mapped_;  // a row through glyphs_
  std::size_t cellsSent_ = 0;
};
