// The entry point of the data-set module (data_set_module.h).
#include "linelist/data_set_module.h"

#include "linelist/xlsx_reader.h"

namespace {

constexpr DataSetModuleFunctions kFunctions{ReadDataSet, ReadXlsx};

}  // namespace

extern "C" __attribute__((visibility("default"))) const DataSetModuleFunctions* KestravoDataSetReaders() {
  return &kFunctions;
}
