#pragma once
// A terminal in memory, for tests: a fixed-size screen whose text can be
// read back, and a script of events (keys, text, mouse, resizes, pauses and
// test callbacks) played back in order. When the script runs out, Poll
// reports kClosed, which ends every modal loop and the application's Run.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/terminal/terminal.h"

class MemoryTerminal : public Terminal {
 public:
  MemoryTerminal(int width = 80, int height = 25);

  // Script.
  void PushEvent(const Event& ev);
  void PushKey(std::uint16_t code);
  void PushText(std::string_view utf8);  // one character event per code point
  // The events of `bytes` typed on this terminal, read in the character set
  // of Glyphs() as the real terminal reads them.
  void PushTyped(std::string_view bytes);
  void PushMouseDown(Point where, bool doubleClick = false);
  void PushMouseMove(Point where);       // with the left button held
  void PushMouseUp(Point where);
  void PushClick(Point where);           // down and up
  void PushDrag(Point from, Point to);   // down, move, up
  void PushResize(int width, int height);
  void PushIdle();                        // one Poll that times out
  void PushCall(std::function<void()> fn);  // runs when the script reaches it
  bool ScriptDone() const { return script_.empty(); }

  // Screen as shown by the last Present.
  const CellGrid& Screen() const { return screen_; }
  // Rows of text, each of `width` characters, joined by '\n'.
  std::string Text() const;
  std::string Row(int y) const;
  // Columns [x, x + count) of row y.
  std::string TextAt(int x, int y, int count) const;
  std::uint8_t AttrAt(int x, int y) const { return screen_.at(x, y).attr; }
  Point Cursor() const { return cursor_; }
  CursorShape Shape() const { return shape_; }
  int Bells() const { return bells_; }
  // The timeouts that Poll was asked to wait, in order.
  const std::vector<int>& PollTimeouts() const { return pollTimeouts_; }
  bool Suspended() const { return suspended_; }

  Point Size() const override { return size_; }
  PollResult Poll(Event& ev, int timeoutMs) override;
  void Suspend() override { suspended_ = true; }
  void Resume() override;
  void Bell() override { ++bells_; }
  bool HasColours() const override { return colours_; }
  // A terminal without colours, as TERM=xterm-mono is.
  void SetColours(bool colours) { colours_ = colours; }

 protected:
  void WriteCells(int x, int y, const ScreenCell* cells, int count) override;
  void PlaceCursor(Point p, CursorShape shape) override;
  void Update() override {}

 private:
  struct Resize { Point size; };
  struct Idle {};
  using Step = std::variant<Event, Resize, Idle, std::function<void()>>;

  Point size_;
  CellGrid screen_;
  Point cursor_{-1, -1};
  CursorShape shape_ = CursorShape::kHidden;
  std::vector<int> pollTimeouts_;
  std::deque<Step> script_;
  int bells_ = 0;
  bool suspended_ = false;
  bool colours_ = true;
};
