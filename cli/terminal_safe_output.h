#pragma once
// The program's standard output or error as a stream buffer: what is
// written passes through TerminalSafeText (cli/terminal_safe_text.h) as it
// comes, a UTF-8 sequence cut short held back until its rest, and goes to
// the file descriptor in pieces, at the latest on each flush. A batch
// flushes it whenever its input would block, so a result reaches a pipe's
// reader while the next line is still to come.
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
  ~TerminalSafeOutput() override;

  // Writes `text` that TerminalSafeText has made safe already, whole UTF-8
  // sequences only (a batch makes its results safe on the threads that
  // computed them, so the one writing thread only copies them).
  bool WriteSafe(std::string_view text);

  bool Failed() const { return failed_; }
  // The errno of the write that failed.
  int Error() const { return error_; }
  bool Wrote() const { return wrote_; }
  const std::string& Kept() const { return kept_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool WritePending();

  int fd_;
  std::size_t keep_;
  std::string pending_;  // made safe, not yet written
  std::string cut_;      // the start of a UTF-8 sequence whose rest is to come
  std::string kept_;
  bool failed_ = false;
  int error_ = 0;
  bool wrote_ = false;
};
