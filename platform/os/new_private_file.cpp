/*
 * Tries one name after another until an exclusive open succeeds, then writes, syncs and closes
 * that file; a failure at any stage comes back as its errno.
 */
#include "platform/os/new_private_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int kMaxNames = 100;

// 0 or the errno of the first failure.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // write may take only part: of 10 bytes with 4 taken, 6 stay for the next round.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

NewPrivateFileResult WriteNewPrivateFile(const std::string& dir, const std::string& stem, std::string_view bytes) {
  NewPrivateFileResult result;
  for (int i = 1; i <= kMaxNames; ++i) {
    const std::string path = dir + stem + (i == 1 ? std::string() : "-" + std::to_string(i)) + ".txt";
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      // Only a taken name leads on to the next; another error, such as a missing directory, ends
      // the search.
      if (errno == EEXIST || errno == ELOOP) continue;
      result.errorNumber = errno;
      return result;
    }
    int error = WriteAll(fd, bytes);
    // The descriptor is closed even after a failed write, but the earlier error is the one kept.
    if (close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
      unlink(path.c_str());
      result.errorNumber = error;
      return result;
    }
    result.path = path;
    return result;
  }
  result.errorNumber = EEXIST;
  return result;
}
