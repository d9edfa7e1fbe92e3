#pragma once
// The contract between the program and its data-set module: ReadStat (for
// Stata, SPSS and SAS files) and libzip with expat (for Excel workbooks),
// with libcrypto behind libzip, are loaded only when such a file is first
// read, from the module kDataSetModuleFile, so that a run of the
// command-line runner on typed-in values does not load them. The module's
// one entry point kDataSetModuleEntry has the type DataSetModuleEntry.

#include <string>

#include "linelist/read_status.h"
#include "linelist/readstat_reader.h"
#include "linelist/row_sink.h"

inline constexpr char kDataSetModuleFile[] = "kestravo-datasets.so";
inline constexpr char kDataSetModuleEntry[] = "KestravoDataSetReaders";

struct DataSetModuleFunctions {
  ReadStatus (*read_data_set)(const std::string& path, DataSetKind kind, RowSink& sink);  // ReadDataSet
  ReadStatus (*read_xlsx)(const std::string& path, const std::string& sheet, RowSink& sink);  // ReadXlsx
};

using DataSetModuleEntry = const DataSetModuleFunctions* (*)();

// The module's functions, loaded on the first call from the program's own
// directory (a build tree), the library directory beside it, then the one
// the program was installed with; nullptr with *why listing what was tried.
const DataSetModuleFunctions* DataSetModule(std::string* why);
