#include "platform/terminal/screen_terminal.h"

#include <dlfcn.h>

#include <mutex>
#include <vector>

#include "platform/os/user_directories.h"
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
    const std::string program = ProgramDirectory();
    std::vector<std::string> places;
    if (!program.empty()) {
      places.push_back(program + kNcursesModuleFile);
      places.push_back(program + KESTRAVO_LIB_DIR_FROM_BIN "/" + kNcursesModuleFile);
    }
    places.push_back(std::string(KESTRAVO_LIB_DIR "/") + kNcursesModuleFile);
    failure = "Kestravo cannot load its terminal module " + std::string(kNcursesModuleFile) + ":";
    for (const std::string& place : places) {
      void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!module) {
        const char* reason = dlerror();
        failure += std::string("\n  ") + (reason ? reason : place);
        continue;
      }
      auto entry = reinterpret_cast<NcursesModuleEntry>(dlsym(module, kNcursesModuleEntry));
      if (entry) {
        functions = entry();
        return;
      }
      failure += "\n  " + place + ": no " + kNcursesModuleEntry;
      dlclose(module);
    }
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
