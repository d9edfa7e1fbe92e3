/*
 * Stores text in one array with a gap that follows the edits. Bytes before gapStart_ and from
 * gapEnd_ on are text, so a position at or past gapStart_ lies GapLength() further along in data_.
 * Insert makes room, moves the gap and fills it from the front, while Erase only widens it. Both
 * then repair lineStarts_, which must begin with 0 and stay ascending for the binary searches.
 */
#include "platform/editor/text_buffer.h"

#include <algorithm>
#include <cstring>

void TextBuffer::Assign(std::string text) {
  data_.assign(text.begin(), text.end());
  gapStart_ = gapEnd_ = data_.size();
  IndexLines();
}

void TextBuffer::IndexLines() {
  lineStarts_.assign(1, 0);
  std::string_view text = View();
  // A line starts after each '\n': "a\nb" gives 0 and 2, and a final '\n' leaves an empty last
  // line.
  for (std::size_t pos = text.find('\n'); pos != std::string_view::npos;
       pos = text.find('\n', pos + 1))
    lineStarts_.push_back(pos + 1);
}

std::string TextBuffer::Text(std::size_t from, std::size_t to) const {
  to = std::min(to, Size());
  if (from >= to) return {};
  std::string out;
  out.reserve(to - from);
  // A range across the gap is copied in two pieces, the part in front of it first.
  if (from < gapStart_) {
    std::size_t end = std::min(to, gapStart_);
    out.append(data_.data() + from, end - from);
    from = end;
  }
  if (from < to) out.append(data_.data() + from + GapLength(), to - from);
  return out;
}

std::string_view TextBuffer::View() {
  MoveGap(Size());
  return {data_.data(), gapStart_};
}

void TextBuffer::MoveGap(std::size_t pos) {
  if (pos == gapStart_) return;
  std::size_t gap = GapLength();
  // Only the bytes between the old and new gap positions move. Source and target may overlap,
  // hence memmove.
  if (pos < gapStart_) {
    std::memmove(data_.data() + pos + gap, data_.data() + pos, gapStart_ - pos);
  } else {
    std::memmove(data_.data() + gapStart_, data_.data() + gapEnd_, pos - gapStart_);
  }
  gapStart_ = pos;
  gapEnd_ = pos + gap;
}

void TextBuffer::Reserve(std::size_t extra) {
  if (GapLength() >= extra) return;
  // Grow by half the text at least, so typing stays amortised constant.
  std::size_t grow = std::max(extra, data_.size() / 2 + 64);
  std::size_t tail = data_.size() - gapEnd_;
  data_.resize(data_.size() + grow);
  // The tail moves to the new end and the added space joins the gap: with 100 bytes, gapEnd_ 80
  // and a growth of 114, the tail goes from 80 to 194.
  std::memmove(data_.data() + gapEnd_ + grow, data_.data() + gapEnd_, tail);
  gapEnd_ += grow;
}

void TextBuffer::Insert(std::size_t pos, std::string_view text) {
  if (text.empty()) return;
  pos = std::min(pos, Size());
  // May reallocate data_, so `text` must not point into this buffer.
  Reserve(text.size());
  MoveGap(pos);
  std::memcpy(data_.data() + gapStart_, text.data(), text.size());
  gapStart_ += text.size();

  std::size_t line = LineOf(pos);
  // The line holding pos keeps its start and later ones shift. Inserting "x\ny" at 2 in "ab\ncd"
  // moves start 3 to 6 and adds 4.
  for (std::size_t i = line + 1; i < lineStarts_.size(); ++i) lineStarts_[i] += text.size();
  std::vector<std::size_t> added;
  for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1))
    added.push_back(pos + i + 1);
  lineStarts_.insert(lineStarts_.begin() + static_cast<std::ptrdiff_t>(line + 1), added.begin(),
                     added.end());
}

void TextBuffer::Erase(std::size_t from, std::size_t to) {
  to = std::min(to, Size());
  if (from >= to) return;
  MoveGap(from);
  gapEnd_ += to - from;

  // Line starts in (from, to] disappear; those after move back.
  auto first = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), from);
  auto last = std::upper_bound(first, lineStarts_.end(), to);
  for (auto it = last; it != lineStarts_.end(); ++it) *it -= to - from;
  lineStarts_.erase(first, last);
}

std::size_t TextBuffer::LineStart(std::size_t line) const {
  return lineStarts_[std::min(line, lineStarts_.size() - 1)];
}

std::size_t TextBuffer::LineEnd(std::size_t line) const {
  if (line + 1 >= lineStarts_.size()) return Size();
  return lineStarts_[line + 1] - 1;
}

std::size_t TextBuffer::LineOf(std::size_t pos) const {
  auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), pos);
  // The first entry is 0, so upper_bound is at least one past the beginning and the subtraction
  // cannot wrap.
  return static_cast<std::size_t>(it - lineStarts_.begin()) - 1;
}
