#include "platform/os/user_shell.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

int RunUserShell() {
  const char* env = std::getenv("SHELL");
  std::string shell = env && env[0] != '\0' ? env : "/bin/sh";

  // While the shell runs, Ctrl-C and Ctrl-\ belong to it, not to us.
  struct sigaction ignore {}, old_int {}, old_quit {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &old_int);
  sigaction(SIGQUIT, &ignore, &old_quit);

  // The child writes errno into this close-on-exec pipe only when exec
  // fails, so a shell that ran and ended with any status, 127 included
  // (its last command was not found), is told apart from one that never
  // started.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    return -1;
  }
  int status = -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(report[0]);
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    // The shell is named by the environment of the user who runs us; it is
    // started directly, with no command line of ours.
    execl(shell.c_str(), shell.c_str(), static_cast<char*>(nullptr));
    int err = errno;
    ssize_t ignored = write(report[1], &err, sizeof err);
    (void)ignored;
    _exit(127);
  }
  close(report[1]);
  if (pid > 0) {
    int exec_error = 0;
    ssize_t got;
    do got = read(report[0], &exec_error, sizeof exec_error);
    while (got < 0 && errno == EINTR);
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0) {
      if (errno != EINTR) break;
    }
    if (got <= 0) {
      if (WIFEXITED(wstatus)) status = WEXITSTATUS(wstatus);
      else if (WIFSIGNALED(wstatus)) status = 128 + WTERMSIG(wstatus);
    }
  }
  close(report[0]);
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
  return status;
}
