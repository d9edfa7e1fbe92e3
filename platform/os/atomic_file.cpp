/*
 * Writes a file through a temporary one that takes the target's place in a single rename. Calls go
 * Open, Write as often as needed, then Commit; fd_ and temp_ record what is still to be cleaned
 * up. Errors pass through Fail, which removes the temporary file, so later writes fail until the
 * next Open.
 */
#include "platform/os/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

mode_t NewFileMode() {
  // umask can be read just by setting it, so the old value is put back at once. A mask of 022
  // gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Fail(int error, const char* reason) {
  // Keeps the first error: a later EBADF from a closed descriptor must not hide the cause.
  if (error_.empty()) {
    error_ = path_ + ": " + (reason ? reason : std::strerror(error));
    errno_ = error;
  }
  Discard();
  return false;
}

void AtomicFile::Discard() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  // temp_ is empty after a successful Commit, so the destructor leaves the finished file alone.
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
}

bool AtomicFile::Open(const std::string& path) {
  Discard();
  error_.clear();
  errno_ = 0;
  path_ = path;
  target_ = path;
  // A dangling link has no real path: its name is replaced then.
  if (char* real = realpath(path.c_str(), nullptr)) {
    target_ = real;
    std::free(real);
  }
  struct stat old {};
  mode_t mode;
  if (stat(target_.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) return Fail(EISDIR);
    if (!S_ISREG(old.st_mode)) return Fail(EINVAL, "not a regular file");
    mode = old.st_mode & 07777;
  } else {
    mode = NewFileMode();
  }
  const std::size_t slash = target_.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  // "d/a.txt" gives "d/.a.txt.XXXXXX"; sharing the folder keeps the rename within one file system.
  // mkstemp fills in the X's, so temp_ is set after it.
  std::string temp = dir + "." + name + ".XXXXXX";
  fd_ = mkstemp(temp.data());
  if (fd_ < 0) return Fail(errno);
  temp_ = temp;
  if (fchmod(fd_, mode) != 0) return Fail(errno);
  return true;
}

bool AtomicFile::UseNewFileMode() {
  if (fd_ < 0) return Fail(EBADF);
  if (fchmod(fd_, NewFileMode()) != 0) return Fail(errno);
  return true;
}

bool AtomicFile::Write(std::string_view bytes) {
  if (fd_ < 0) return Fail(EBADF);
  while (!bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(errno);
    }
    // write may take fewer bytes than asked; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool AtomicFile::Commit() {
  if (fd_ < 0) return Fail(EBADF);
  if (fsync(fd_) != 0) return Fail(errno);
  const int fd = fd_;
  // Cleared before close, so that Fail's cleanup cannot close the same descriptor twice.
  fd_ = -1;
  if (close(fd) != 0) return Fail(errno);
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) return Fail(errno);
  temp_.clear();
  return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  AtomicFile file;
  const bool ok = file.Open(path) && file.Write(bytes) && file.Commit();
  if (!ok && error) *error = file.Error();
  return ok;
}
