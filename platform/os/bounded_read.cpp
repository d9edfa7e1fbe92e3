/*
 * Opens the file, checks the open descriptor rather than the path, and then reads until the end or
 * one byte past the cap. Errors become a ReadStatus, which ReadStatusText puts into words. The
 * caller's `bytes` changes only on Ok.
 */
#include "platform/os/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

ReadStatus StatusOfErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return ReadStatus::NotFound;
    case EACCES:
    case EPERM: return ReadStatus::NoPermission;
    case EISDIR: return ReadStatus::NotRegular;
    default: return ReadStatus::ReadError;
  }
}

}  // namespace

ReadStatus ReadRegularFile(const std::string& path, std::size_t max_bytes, std::string& bytes) {
  // O_NOCTTY keeps a terminal from becoming the controlling one, and O_CLOEXEC keeps the
  // descriptor out of programs started later.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return StatusOfErrno(errno);
  struct stat st {};
  ReadStatus status = ReadStatus::Ok;
  if (fstat(fd, &st) != 0) {
    status = StatusOfErrno(errno);
  } else if (!S_ISREG(st.st_mode)) {
    status = ReadStatus::NotRegular;
  } else if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
    status = ReadStatus::TooBig;
  } else {
    std::string text;
    // The size is only a first guess: a file that reports 0 but has contents is still read by the
    // loop.
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    // A file that grows while it is read is still read up to the cap only.
    for (;;) {
      if (got == text.size()) {
        if (text.size() > max_bytes) break;
        // One byte beyond the cap shows that a file is too big. With a cap of 100, a 10-byte file
        // fills its buffer, which grows to 101; the next read returns 0 and the text is cut back
        // to 10.
        text.resize(std::min(max_bytes + 1, text.size() + 65536));
      }
      const ssize_t n = read(fd, text.data() + got, text.size() - got);
      if (n < 0) {
        if (errno == EINTR) continue;
        status = ReadStatus::ReadError;
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    if (status == ReadStatus::Ok && got > max_bytes) status = ReadStatus::TooBig;
    if (status == ReadStatus::Ok) bytes = std::move(text);
  }
  close(fd);
  return status;
}

const char* ReadStatusText(ReadStatus status) {
  switch (status) {
    case ReadStatus::Ok: return "read";
    case ReadStatus::NotFound: return "no such file";
    case ReadStatus::NoPermission: return "permission denied";
    case ReadStatus::NotRegular: return "not a regular file";
    case ReadStatus::TooBig: return "file too large";
    case ReadStatus::ReadError: return "read error";
  }
  // Reached only by a value outside the enumeration.
  return "read error";
}
