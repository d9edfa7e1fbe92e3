#include "platform/os/user_shell.h"

#include <cerrno>
#include <csignal>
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

  int status = -1;
  pid_t pid = fork();
  if (pid == 0) {
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    // The shell is named by the environment of the user who runs us; it is
    // started directly, with no command line of ours.
    execl(shell.c_str(), shell.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid > 0) {
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0) {
      if (errno != EINTR) break;
    }
    if (WIFEXITED(wstatus)) status = WEXITSTATUS(wstatus) == 127 ? -1 : WEXITSTATUS(wstatus);
  }
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
  return status;
}
