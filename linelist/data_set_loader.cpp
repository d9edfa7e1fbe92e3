/*
 * Loads the data-set module once for the whole process, whichever thread asks first, and keeps
 * either its function table or the reason it failed.
 */
#include <mutex>
#include <string>

#include "linelist/data_set_module.h"
#include "platform/os/program_module.h"

const DataSetModuleFunctions* DataSetModule(std::string* why) {
  static std::once_flag once;
  static const DataSetModuleFunctions* functions = nullptr;
  static std::string failure;
  std::call_once(once, [] {
    const auto entry = reinterpret_cast<DataSetModuleEntry>(ProgramModuleEntry(
        kDataSetModuleFile, kDataSetModuleEntry,
        "cannot load the reader of Stata, SPSS, SAS and Excel files " + std::string(kDataSetModuleFile) + ":",
        &failure));
    if (entry) functions = entry();
  });
  // A failed load is not tried again: later calls hand back the same reason.
  if (!functions && why) *why = failure;
  return functions;
}
