#include "platform/terminal/screen_terminal.h"

#include <mutex>
#include <vector>

#include "platform/os/program_module.h"
#include "platform/terminal/ncurses_module.h"

namespace {

// The module's functions, loaded on the first call; nullptr with *why
// listing what was tried when no place had it. The module stays loaded: the
// terminal's signal handlers live in it.
const NcursesModuleFunctions* NcursesModule(std::string* why) {
  static std::once_flag once;
  static const NcursesModuleFunctions* functions = nullptr;
  static std::string failure;
  std::call_once(once, [] {
    const auto entry = reinterpret_cast<NcursesModuleEntry>(ProgramModuleEntry(
        kNcursesModuleFile, kNcursesModuleEntry,
        "Kestravo cannot load its terminal module " + std::string(kNcursesModuleFile) + ":", &failure));
    if (entry) functions = entry();
  });
  if (!functions && why) *why = failure;
  return functions;
}

}  // namespace

bool ScreenTerminal::Usable(std::string* why) {
  const NcursesModuleFunctions* module = NcursesModule(why);
  return module && module->usable(why);
}

ScreenTerminal::ScreenTerminal() : terminal_(NcursesModule(nullptr)->open()) {}

int ScreenTerminal::EndSignal() const { return NcursesModule(nullptr)->end_signal(*terminal_); }
