#include <dlfcn.h>

#include <mutex>
#include <vector>

#include "linelist/data_set_module.h"
#include "platform/os/user_directories.h"

const DataSetModuleFunctions* DataSetModule(std::string* why) {
  static std::once_flag once;
  static const DataSetModuleFunctions* functions = nullptr;
  static std::string failure;
  std::call_once(once, [] {
    const std::string program = ProgramDirectory();
    std::vector<std::string> places;
    if (!program.empty()) {
      places.push_back(program + kDataSetModuleFile);
      places.push_back(program + KESTRAVO_LIB_DIR_FROM_BIN "/" + kDataSetModuleFile);
    }
    places.push_back(std::string(KESTRAVO_LIB_DIR "/") + kDataSetModuleFile);
    failure = "cannot load the reader of Stata, SPSS, SAS and Excel files " + std::string(kDataSetModuleFile) + ":";
    for (const std::string& place : places) {
      void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!module) {
        const char* reason = dlerror();
        failure += std::string("\n  ") + (reason ? reason : place);
        continue;
      }
      auto entry = reinterpret_cast<DataSetModuleEntry>(dlsym(module, kDataSetModuleEntry));
      if (entry) {
        functions = entry();
        return;
      }
      failure += "\n  " + place + ": no " + kDataSetModuleEntry;
      dlclose(module);
    }
  });
  if (!functions && why) *why = failure;
  return functions;
}
