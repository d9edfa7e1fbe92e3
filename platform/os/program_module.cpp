/*
 * Loads a module with dlopen from the first candidate path that both opens and exports the entry,
 * gathering a reason for each miss on the way.
 */
#include "platform/os/program_module.h"

#include <dlfcn.h>

#include <vector>

#include "platform/os/user_directories.h"

void* ProgramModuleEntry(const char* file, const char* entry, const std::string& what, std::string* failure) {
  const std::string program = ProgramDirectory();
  std::vector<std::string> places;
  if (!program.empty()) {
    places.push_back(program + file);
    places.push_back(program + KESTRAVO_LIB_DIR_FROM_BIN "/" + file);
  }
  places.push_back(std::string(KESTRAVO_LIB_DIR "/") + file);
  std::string tried = what;
  for (const std::string& place : places) {
    // RTLD_NOW makes unresolved functions fail here, where the next place can still be tried, not
    // at a later call.
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* reason = dlerror();
      tried += std::string("\n  ") + (reason ? reason : place);
      continue;
    }
    // No dlclose on this path: it could unmap the code behind the returned address.
    if (void* address = dlsym(module, entry)) return address;
    tried += "\n  " + place + ": no " + entry;
    dlclose(module);
  }
  if (failure) *failure = tried;
  return nullptr;
}
