/*
 * Finds the "lp" program and feeds it a job through a pipe, or appends the job to a file instead.
 * Both ways use WriteAll and report failure by false, with a reason in *error when the caller gave
 * one. SendToSpooler blocks until the spooler has ended, since its exit status decides the result.
 */
#include "platform/os/print_spooler.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// write may take only part of the bytes, so the rest is offered again until none is left.
bool WriteAll(int fd, std::string_view bytes, std::string* error) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if (error) *error = std::strerror(errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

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
    // If the child kept its copy of the write end, the spooler would never see the end of its
    // input.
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
    // _exit skips the exit handlers and buffered output copied from the parent. The parent sees
    // 127 as a refused job.
    _exit(127);
  }
  close(pipe_fds[0]);
  // A spooler that quits early must not kill us with SIGPIPE.
  struct sigaction ignore {}, old_pipe {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &old_pipe);
  bool written = WriteAll(pipe_fds[1], bytes, error);
  // This is the end of the spooler's input; waiting before it could block forever.
  close(pipe_fds[1]);
  sigaction(SIGPIPE, &old_pipe, nullptr);

  int status = 0;
  // The child is waited for even after a failed write, so no zombie remains.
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
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = path + ": " + std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes, error);
  // close can report a write error that was held back; it counts only if no earlier one is already
  // in *error.
  if (close(fd) != 0 && ok) {
    if (error) *error = path + ": " + std::strerror(errno);
    ok = false;
  }
  // WriteAll gives the bare reason, so the path is put in front here.
  if (!ok && error && error->find(path) == std::string::npos) *error = path + ": " + *error;
  return ok;
}
