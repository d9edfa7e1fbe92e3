#include "platform/os/terminal_resize.h"

#include <cstdlib>
#include <unistd.h>

std::string TerminalResizeEscape(int columns, int rows) {
  return "\x1b[8;" + std::to_string(rows) + ";" + std::to_string(columns) + "t";
}

bool TerminalTakesResizeEscape(const std::string& term) {
  // xterm itself and the emulators that call themselves xterm-compatible;
  // the Linux console, screen and tmux do not resize on request.
  return term.rfind("xterm", 0) == 0 && term.find("screen") == std::string::npos;
}

bool RequestTerminalSize(int columns, int rows) {
  const char* term = std::getenv("TERM");
  if (!term || !TerminalTakesResizeEscape(term) || !isatty(STDOUT_FILENO)) return false;
  if (std::getenv("TMUX")) return false;  // inside tmux the pane, not the window, has the size
  std::string escape = TerminalResizeEscape(columns, rows);
  return write(STDOUT_FILENO, escape.data(), escape.size()) == static_cast<ssize_t>(escape.size());
}
