#pragma once
// The text of an editor: UTF-8 bytes in a gap buffer, with an index of line
// starts kept up to date by every edit so that line/offset mapping stays a
// binary search even in a file of many megabytes. Lines are separated by a
// single '\n'; the last line has no terminator of its own.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TextBuffer {
 public:
  TextBuffer() = default;
  explicit TextBuffer(std::string text) { Assign(std::move(text)); }

  // Replaces the whole text.
  void Assign(std::string text);

  std::size_t Size() const { return data_.size() - GapLength(); }
  char At(std::size_t pos) const {
    return pos < gapStart_ ? data_[pos] : data_[pos + GapLength()];
  }
  // Bytes [from, to), clipped to the text.
  std::string Text(std::size_t from, std::size_t to) const;
  std::string Text() const { return Text(0, Size()); }
  // The whole text as one contiguous view (moves the gap out of the way);
  // valid until the next edit.
  std::string_view View();

  // `pos` must be within [0, Size()].
  void Insert(std::size_t pos, std::string_view text);
  // Removes [from, to); positions past the end are clipped.
  void Erase(std::size_t from, std::size_t to);

  // At least 1: an empty text has one empty line.
  std::size_t LineCount() const { return lineStarts_.size(); }
  // Offset of the first byte of `line` (clipped to the last line).
  std::size_t LineStart(std::size_t line) const;
  // Offset of the '\n' ending `line`, or Size() for the last line.
  std::size_t LineEnd(std::size_t line) const;
  // The line holding byte `pos` (a '\n' belongs to the line it ends).
  std::size_t LineOf(std::size_t pos) const;

 private:
  std::size_t GapLength() const { return gapEnd_ - gapStart_; }
  void MoveGap(std::size_t pos);
  void Reserve(std::size_t extra);
  void IndexLines();

  std::vector<char> data_;
  std::size_t gapStart_ = 0;
  std::size_t gapEnd_ = 0;
  std::vector<std::size_t> lineStarts_{0};
};
