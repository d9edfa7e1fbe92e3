#include "cli/batch_input.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::string BatchInput::Refusal(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return std::strerror(errno);
  if (S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || isatty(fd)) return {};
  // /dev/null is an empty batch, as a script run with no input gives it.
  struct stat null {};
  if (S_ISCHR(st.st_mode) && stat("/dev/null", &null) == 0 && st.st_rdev == null.st_rdev) return {};
  if (S_ISDIR(st.st_mode)) return "is a directory, not a file of lines";
  // /dev/zero or /dev/urandom would be read without end.
  return "is a device, not a file, a pipe or a terminal";
}

bool BatchInput::Ready() {
  if (buffer_.find('\n', start_) != std::string::npos || ended_) return true;
  pollfd p{fd_, POLLIN, 0};
  return poll(&p, 1, 0) != 0;
}

bool BatchInput::Fill() {
  if (ended_) return false;
  if (before_wait) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 0) == 0) before_wait();
  }
  // Keep the unread part only, so the buffer never holds more than one
  // line and one piece.
  if (start_ > 0) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  constexpr std::size_t kPiece = 64 * 1024;
  const std::size_t had = buffer_.size();
  buffer_.resize(had + kPiece);
  ssize_t n;
  do n = read(fd_, buffer_.data() + had, kPiece);
  while (n < 0 && errno == EINTR);
  buffer_.resize(had + static_cast<std::size_t>(n > 0 ? n : 0));
  if (n < 0) error_ = std::strerror(errno);
  if (n <= 0) ended_ = true;
  return n > 0;
}

bool BatchInput::Next(Line& line) {
  line.text.clear();
  line.problem.clear();
  bool too_long = false;
  while (true) {
    const std::size_t end = buffer_.find('\n', start_);
    if (end != std::string::npos || (ended_ && start_ < buffer_.size())) {
      const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
      line.number = ++number_;
      if (too_long || stop - start_ > kMaxLine) {
        line.problem = "the line is longer than 1 MiB";
      } else {
        line.text.assign(buffer_, start_, stop - start_);
        if (line.text.find('\0') != std::string::npos) {
          line.problem = "the line holds a NUL byte";
          line.text.clear();
        }
      }
      start_ = end == std::string::npos ? buffer_.size() : end + 1;
      return true;
    }
    if (buffer_.size() - start_ > kMaxLine) {
      // Past the limit with no line end yet: drop what is held and skip on.
      too_long = true;
      buffer_.clear();
      start_ = 0;
    }
    if (!Fill()) {
      if (too_long) {
        line.number = ++number_;
        line.problem = "the line is longer than 1 MiB";
        return true;
      }
      if (start_ < buffer_.size()) continue;
      return false;
    }
  }
}
