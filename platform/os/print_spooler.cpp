#include "platform/os/print_spooler.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How long a printout waits, in all, for a pipe or device that takes its
// bytes slowly before it gives up: the screen waits with it.
constexpr int kStallMilliseconds = 2000;

// Writes all of `bytes` to `fd`. On a descriptor opened without blocking, a
// full pipe is waited for with poll, at most kStallMilliseconds in all.
bool WriteAll(int fd, std::string_view bytes, std::string* error) {
  int stalled_ms = 0;
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        constexpr int kStep = 100;
        pollfd p{fd, POLLOUT, 0};
        if (stalled_ms >= kStallMilliseconds) {
          if (error) *error = "the program reading it takes no more now";
          return false;
        }
        poll(&p, 1, kStep);
        stalled_ms += kStep;
        continue;
      }
      if (error) *error = std::strerror(errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A reader that goes away mid-printout must not kill the program with
// SIGPIPE: the write fails with EPIPE instead.
class SigpipeIgnored {
 public:
  SigpipeIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &old_);
  }
  ~SigpipeIgnored() { sigaction(SIGPIPE, &old_, nullptr); }
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

 private:
  struct sigaction old_ {};
};

}  // namespace

std::string FindProgramOnPath(const std::string& name, const std::string& path_list) {
  std::size_t start = 0;
  // With "<=" the entry after a final colon is looked at too; it is empty and gets skipped. After
  // the last entry, start is one past the length and the loop ends.
  while (start <= path_list.size()) {
    std::size_t colon = path_list.find(':', start);
    if (colon == std::string::npos) colon = path_list.size();
    std::string dir = path_list.substr(start, colon - start);
    start = colon + 1;
    // Only absolute directories: a relative PATH entry would run whatever
    // "lp" lies in the directory the user happens to be in.
    if (dir.empty() || dir[0] != '/') continue;
    std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

std::string FindSpooler() {
  const char* path = std::getenv("PATH");
  return path ? FindProgramOnPath("lp", path) : std::string();
}

bool SendToSpooler(const std::string& spooler, std::string_view bytes, std::string* error) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  pid_t pid = fork();
  if (pid < 0) {
    if (error) *error = std::strerror(errno);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    return false;
  }
  if (pid == 0) {
    dup2(pipe_fds[0], STDIN_FILENO);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    // The spooler's own messages ("request id is ...") would land on the
    // full-screen display.
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) {
      dup2(null_fd, STDOUT_FILENO);
      dup2(null_fd, STDERR_FILENO);
      close(null_fd);
    }
    execl(spooler.c_str(), "lp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_fds[0]);
  bool written = false;
  {
    const SigpipeIgnored quits_early;  // a spooler that ends before reading all
    written = WriteAll(pipe_fds[1], bytes, error);
    close(pipe_fds[1]);
  }

  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      if (error) *error = std::strerror(errno);
      return false;
    }
  }
  if (!written) return false;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (error) *error = "the print spooler " + spooler + " refused the job";
    return false;
  }
  return true;
}

bool AppendToFile(const std::string& path, std::string_view bytes, std::string* error) {
  // Opened without blocking: a FIFO that no program reads would otherwise
  // hold open() until one does. The descriptor stays non-blocking, so a
  // reader that stops taking bytes cannot hold the program either.
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) {
    const int open_errno = errno;
    struct stat st {};
    const bool unread_fifo = open_errno == ENXIO && stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
    if (error) *error = path + ": " + (unread_fifo ? std::string("no program is reading it") : std::strerror(open_errno));
    return false;
  }
  const SigpipeIgnored reader_may_go;
  bool ok = WriteAll(fd, bytes, error);
  if (close(fd) != 0 && ok) {
    if (error) *error = path + ": " + std::strerror(errno);
    ok = false;
  }
  if (!ok && error && error->find(path) == std::string::npos) *error = path + ": " + *error;
  return ok;
}
