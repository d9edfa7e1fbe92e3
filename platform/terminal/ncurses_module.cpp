// The entry point of the terminal module (ncurses_module.h).
#include "platform/terminal/ncurses_module.h"

#include "platform/terminal/ncurses_terminal.h"

namespace {

bool Usable(std::string* why) { return NcursesTerminal::Usable(why); }
Terminal* Open() { return new NcursesTerminal(); }
// The downcast is unchecked, so `terminal` must be one that Open returned.
int EndSignal(const Terminal& terminal) { return static_cast<const NcursesTerminal&>(terminal).EndSignal(); }

constexpr NcursesModuleFunctions kFunctions{Usable, Open, EndSignal};

}  // namespace

// C linkage keeps the symbol spelled exactly as the string kNcursesModuleEntry, by which it is
// looked up at run time.
extern "C" __attribute__((visibility("default"))) const NcursesModuleFunctions* KestravoNcursesTerminal() {
  return &kFunctions;
}
