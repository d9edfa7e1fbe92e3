#pragma once
// The real terminal of the full-screen program, through the terminal module
// (ncurses_module.h), loaded on the first call of Usable: the module from the
// program's own directory (a build tree), then from the library directory
// beside it (an installation moved under another root), then from the one
// the program was installed with.

#include <memory>
#include <string>

#include "platform/terminal/terminal.h"

class ScreenTerminal {
 public:
  // False, with *why saying in plain words what is needed, when the module
  // cannot be loaded (*why lists where it was looked for), standard input or
  // output is not a terminal, TERM is unset or unknown, or the terminal
  // cannot place the cursor.
  static bool Usable(std::string* why);

  // Takes over the terminal on standard input and output; only after Usable
  // returned true.
  ScreenTerminal();

  Terminal& Get() { return *terminal_; }
  // The signal that ended input (SIGTERM, SIGHUP, SIGINT...), 0 while none did.
  int EndSignal() const;

 private:
  std::unique_ptr<Terminal> terminal_;
};
