#pragma once
// A scrolling text pane fed by writes: text goes into a ring buffer of a
// size its owner chooses; when the buffer is full the oldest text is
// overwritten. CR is dropped, LF ends a line. After each write the pane
// shows the end of the text. Text() reads back what the buffer holds.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/views/scroller.h"

class TerminalView : public Scroller {
 public:
  // `bufferSize` bytes of ring buffer (at least 16).
  TerminalView(const Rect& bounds, ScrollBar* hScrollBar, ScrollBar* vScrollBar, std::size_t bufferSize);

  // Appends UTF-8 text.
  void Write(std::string_view text);
  // Empties the buffer.
  void Clear();
  // The text in the buffer, oldest first (without a character cut in
  // half at the start after the buffer wrapped).
  std::string Text() const;
  std::size_t BufferSize() const { return ring_.size(); }

  int LineCount() const { return static_cast<int>(lineStarts_.size()); }
  // Line `i` (0 = oldest still in the buffer), without its LF.
  std::string Line(int i) const;

  void Draw(DrawContext& dc) override;

 private:
  void Append(char c);
  void Drop();
  std::uint64_t LineEnd(std::size_t i) const;

  std::vector<char> ring_;
  std::uint64_t head_ = 0;  // logical position of the oldest byte kept
  std::uint64_t tail_ = 0;  // logical position after the newest byte
  std::deque<std::uint64_t> lineStarts_;  // first line may start before head_
  int widest_ = 0;       // widest line seen since the last Clear, in characters
  int currentWidth_ = 0; // characters in the last line
};
