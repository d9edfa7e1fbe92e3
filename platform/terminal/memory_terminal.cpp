/*
 * Plays a terminal in memory: input comes from a queue of steps, and output lands in a cell grid
 * that can be read back as text. The Push methods append to script_, and Poll takes steps off its
 * front, so events, resizes, idle polls and calls take effect in the order pushed. A resize step
 * also replaces the grid that WriteCells fills and TextAt reads.
 */
#include "platform/terminal/memory_terminal.h"

#include "platform/terminal/input_decoder.h"
#include "platform/utf8.h"

MemoryTerminal::MemoryTerminal(int width, int height) : size_{width, height}, screen_(width, height) {}

void MemoryTerminal::PushEvent(const Event& ev) { script_.emplace_back(ev); }
void MemoryTerminal::PushKey(std::uint16_t code) { PushEvent(Event::Key(code)); }

void MemoryTerminal::PushText(std::string_view utf8) {
  for (char32_t c : Utf8Decode(utf8)) PushEvent(Event::Char(c));
}

// Each call has its own decoder and flushes it, so a sequence must come whole: "\x1B[A" is kbUp,
// but "\x1B" and "[A" in two calls give Esc, '[' and 'A'.
void MemoryTerminal::PushTyped(std::string_view bytes) {
  InputDecoder decoder;
  const CharacterSet& characters = Glyphs().Characters();
  if (characters.IsOneByte()) decoder.SetUpperHalf(characters.UpperHalf());
  std::vector<Event> events;
  decoder.Feed(bytes, events);
  decoder.Flush(events);
  for (const Event& ev : events) PushEvent(ev);
}

void MemoryTerminal::PushMouseDown(Point where, bool doubleClick) {
  PushEvent(Event::Mouse(evMouseDown, where, mbLeftButton, doubleClick));
}
void MemoryTerminal::PushMouseMove(Point where) { PushEvent(Event::Mouse(evMouseMove, where, mbLeftButton)); }
void MemoryTerminal::PushMouseUp(Point where) { PushEvent(Event::Mouse(evMouseUp, where, 0)); }

void MemoryTerminal::PushClick(Point where) {
  PushMouseDown(where);
  PushMouseUp(where);
}

void MemoryTerminal::PushDrag(Point from, Point to) {
  PushMouseDown(from);
  PushMouseMove(to);
  PushMouseUp(to);
}

void MemoryTerminal::PushResize(int width, int height) { script_.emplace_back(Resize{{width, height}}); }
void MemoryTerminal::PushIdle() { script_.emplace_back(Idle{}); }
void MemoryTerminal::PushCall(std::function<void()> fn) { script_.emplace_back(std::move(fn)); }

// Records timeoutMs without waiting for it.
PollResult MemoryTerminal::Poll(Event& ev, int timeoutMs) {
  pollTimeouts_.push_back(timeoutMs);
  while (!script_.empty()) {
    Step step = std::move(script_.front());
    // The step leaves the queue before it runs, so a call may push further steps or poll again
    // without meeting itself.
    script_.pop_front();
    if (auto* e = std::get_if<Event>(&step)) {
      ev = *e;
      BellIfUnreadable(ev);
      return PollResult::kEvent;
    }
    if (auto* r = std::get_if<Resize>(&step)) {
      size_ = r->size;
      screen_ = CellGrid(size_.x, size_.y);
      Invalidate();
      return PollResult::kResized;
    }
    if (std::holds_alternative<Idle>(step)) return PollResult::kTimeout;
    // A call ends no poll: the loop goes on to the next step, or to kClosed when none is left.
    std::get<std::function<void()>>(step)();
  }
  return PollResult::kClosed;
}

void MemoryTerminal::Resume() {
  suspended_ = false;
  Terminal::Resume();
}

void MemoryTerminal::WriteCells(int x, int y, const ScreenCell* cells, int count) {
  if (y < 0 || y >= screen_.height) return;
  // Cells past the right edge are dropped: at width 80, five cells from x = 78 store two.
  for (int i = 0; i < count && x + i < screen_.width; ++i) screen_.at(x + i, y) = cells[i];
}

void MemoryTerminal::PlaceCursor(Point p, CursorShape shape) {
  cursor_ = p;
  shape_ = shape;
}

// Counts cells, not bytes: one '─' adds three bytes of UTF-8.
std::string MemoryTerminal::TextAt(int x, int y, int count) const {
  std::string s;
  for (int i = x; i < x + count && i < screen_.width; ++i) s += Utf8Encode(screen_.at(i, y).ch);
  return s;
}

std::string MemoryTerminal::Row(int y) const { return TextAt(0, y, screen_.width); }

std::string MemoryTerminal::Text() const {
  std::string s;
  for (int y = 0; y < screen_.height; ++y) {
    if (y) s += '\n';
    s += Row(y);
  }
  return s;
}
