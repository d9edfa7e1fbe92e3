#include <cstdio>

#include "platform/terminal/ncurses_terminal.h"
#include "shell/stat_app.h"
#include "shell/startup.h"

int main() {
  StartupFiles files;
  std::string message, detail;
  if (!PrepareStartup(CurrentSettings(), files, &message, &detail)) {
    std::printf("%s\n", message.c_str());
    if (!detail.empty()) std::fprintf(stderr, "%s\n", detail.c_str());
    return 0;
  }
  NcursesTerminal terminal;
  TStatApp app(terminal, CurrentSettings(), files);
  app.Run();
  return app.ExitCode();
}
