#pragma once
// The program's standard output or error as a stream buffer: what is
// written passes through TerminalSafeText (cli/terminal_safe_text.h) and
// goes to the file descriptor in pieces cut after a line feed (so that no
// UTF-8 sequence is split), at the latest on each flush. A batch flushes it
// whenever its input would block, so a result reaches a pipe's reader
// while the next line is still to come.
//
// A write that fails (a full disk, a closed pipe, a file-size limit) fails
// every later one, and Failed() says so.

#include <streambuf>
#include <string>

class TerminalSafeOutput : public std::streambuf {
 public:
  // Keeps a copy of the first `keep` bytes written (the message a JSON
  // error object repeats).
  explicit TerminalSafeOutput(int fd, std::size_t keep = 0) : fd_(fd), keep_(keep) {}
  ~TerminalSafeOutput() override { sync(); }

  bool Failed() const { return failed_; }
  bool Wrote() const { return wrote_; }
  const std::string& Kept() const { return kept_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  // Writes the first `n` bytes of the pending text.
  bool WritePending(std::size_t n);

  int fd_;
  std::size_t keep_;
  std::string pending_;
  std::string kept_;
  bool failed_ = false;
  bool wrote_ = false;
};
