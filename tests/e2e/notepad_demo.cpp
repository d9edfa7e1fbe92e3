// The notepad and help on the real terminal, for the end-to-end test:
// F2 opens a text file, F1 shows help (the KESTENG.HLP beside the
// program), Alt+X quits.

#include <filesystem>

#include "platform/terminal/ncurses_terminal.h"
#include "tests/accessories/notepad_test_app.h"
#include "ui/settings.h"

int main() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  CurrentSettings().HelpFile = (self.parent_path() / "KESTENG.HLP").string();
  NcursesTerminal terminal;
  NotepadTestApp app(terminal);
  app.Run();
  return 0;
}
