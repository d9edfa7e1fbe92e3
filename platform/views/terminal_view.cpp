/*
 * Keeps the newest bytes written in a ring and shows them as scrollable lines. head_ and tail_ are
 * byte positions counted since the last Clear, and a position modulo the ring size gives its slot.
 * Write appends the bytes, forgets the lines that were overwritten, then derives limit, offset and
 * cursor from what is left.
 */
#include "platform/views/terminal_view.h"

#include <algorithm>

#include "platform/utf8.h"

TerminalView::TerminalView(const Rect& bounds, ScrollBar* hScrollBar, ScrollBar* vScrollBar, std::size_t bufferSize)
    : Scroller(bounds, hScrollBar, vScrollBar), ring_(std::max<std::size_t>(bufferSize, 16)) {
  growMode = gfGrowHiX | gfGrowHiY;
  state_ |= sfCursorVis;
  // Even an empty pane has one line start, since whatever follows the last LF is a line too;
  // LineCount() is thus at least 1.
  lineStarts_.push_back(0);
  SetLimit(0, 1);
}

void TerminalView::Clear() {
  head_ = tail_ = 0;
  lineStarts_.assign(1, 0);
  widest_ = currentWidth_ = 0;
  SetLimit(0, 1);
  ScrollTo(0, 0);
  SetCursor(0, 0);
  DrawView();
}

void TerminalView::Drop() {
  // Forget lines that now start at or before the oldest byte kept.
  while (lineStarts_.size() > 1 && lineStarts_[1] <= head_) lineStarts_.pop_front();
}

void TerminalView::Append(char c) {
  ring_[static_cast<std::size_t>(tail_ % ring_.size())] = c;
  ++tail_;
  // After 20 bytes in a ring of 16, head_ is 4 and the newest byte sits in slot 19 % 16 = 3.
  if (tail_ - head_ > ring_.size()) head_ = tail_ - ring_.size();
  if (c == '\n') {
    widest_ = std::max(widest_, currentWidth_);
    currentWidth_ = 0;
    lineStarts_.push_back(tail_);
  } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
    // UTF-8 continuation bytes (10xxxxxx) do not get here, so the width counts characters.
    ++currentWidth_;
  }
}

void TerminalView::Write(std::string_view text) {
  for (char c : text)
    if (c != '\r') Append(c);
  Drop();
  int lines = LineCount();
  // The extra column gives the cursor room after the last character of the widest line.
  SetLimit(std::max(widest_, currentWidth_) + 1, lines);
  ScrollTo(delta_.x, std::max(0, lines - size_.y));
  // Must follow ScrollTo, as the cursor is placed relative to the new offset.
  SetCursor(currentWidth_ - delta_.x, lines - 1 - delta_.y);
  DrawView();
}

std::uint64_t TerminalView::LineEnd(std::size_t i) const {
  return i + 1 < lineStarts_.size() ? lineStarts_[i + 1] - 1 : tail_;
}

std::string TerminalView::Line(int i) const {
  if (i < 0 || i >= LineCount()) return {};
  std::size_t k = static_cast<std::size_t>(i);
  std::uint64_t from = std::max(lineStarts_[k], head_);
  std::uint64_t to = std::max(from, LineEnd(k));
  std::string s;
  s.reserve(static_cast<std::size_t>(to - from));
  for (std::uint64_t p = from; p < to; ++p) s += ring_[static_cast<std::size_t>(p % ring_.size())];
  if (lineStarts_[k] < head_)  // cut by the wrap: skip a partial character
    while (!s.empty() && (static_cast<unsigned char>(s[0]) & 0xC0) == 0x80) s.erase(0, 1);
  return s;
}

std::string TerminalView::Text() const {
  std::string s;
  s.reserve(static_cast<std::size_t>(tail_ - head_));
  for (std::uint64_t p = head_; p < tail_; ++p) s += ring_[static_cast<std::size_t>(p % ring_.size())];
  std::size_t skip = 0;
  while (skip < s.size() && (static_cast<unsigned char>(s[skip]) & 0xC0) == 0x80) ++skip;
  return s.substr(skip);
}

void TerminalView::Draw(DrawContext& dc) {
  std::uint8_t attr = GetColor(1);
  dc.Fill(0, 0, size_.x, size_.y, U' ', attr);
  for (int y = 0; y < size_.y; ++y) {
    int i = delta_.y + y;
    if (i >= LineCount()) break;
    std::u32string line = Utf8Decode(Line(i));
    if (delta_.x < static_cast<int>(line.size()))
      dc.Text(0, y, std::u32string_view(line).substr(static_cast<std::size_t>(delta_.x)), attr, size_.x);
  }
}
