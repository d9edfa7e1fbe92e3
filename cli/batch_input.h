#pragma once
// The lines of a batch (`kestravo run NAME --input FILE|-`), read from a
// file descriptor in pieces so that memory stays flat however long the
// input: a line longer than kMaxLine is skipped to its end and given as bad,
// never held whole, and so is a line holding a NUL byte.
//
// Before a read that would block (a pipe whose writer pauses) the reader
// calls `before_wait`, so that the results of the lines read so far reach
// their reader first.

#include <functional>
#include <string>

class BatchInput {
 public:
  static constexpr std::size_t kMaxLine = std::size_t{1} << 20;

  struct Line {
    long long number = 0;  // from 1
    std::string text;      // without its line end
    std::string problem;   // non-empty: the line is bad ("is longer than 1 MiB")
  };

  // Reads `fd`, which the caller opened and closes; its first line is
  // numbered `first` (a chunk of a batch split elsewhere keeps the numbers
  // of the whole).
  explicit BatchInput(int fd, long long first = 1) : fd_(fd), number_(first - 1), first_(first) {}

  // What makes the file open as `fd` no batch ("is a directory"), or empty
  // for a regular file, a pipe, a socket, a terminal or /dev/null.
  static std::string Refusal(int fd);

  // The next line; false at the end of the input or on a read error
  // (Error() says which).
  bool Next(Line& line);
  // True when the next line can be had without waiting.
  bool Ready();
  const std::string& Error() const { return error_; }
  long long First() const { return first_; }

  std::function<void()> before_wait;

 private:
  // Reads more into the buffer; false at the end or on an error.
  bool Fill();

  int fd_;
  std::string buffer_;
  std::size_t start_ = 0;  // the unread part of buffer_ begins here
  long long number_ = 0;
  long long first_ = 1;
  bool ended_ = false;
  std::string error_;
};
