#include <dlfcn.h>
#include <unistd.h>

#include <mutex>
#include <vector>

#include "linelist/data_set_module.h"

namespace {

// The directory of the running program, ending in "/" ("" when unknown).
// Read here rather than through platform/os: the line-list readers reach no
// layer but their own and ui's.
std::string ProgramDirectory() {
  std::vector<char> buf(4096);
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  const std::string path(buf.data(), static_cast<std::size_t>(n));
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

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
