#pragma once
// A line list on disk and how to read it: its kind follows from its name's
// ending (.csv or .txt: the delimiter sniffed; .tsv/.tab; .dta, .sav/.zsav, .sas7bdat, .xpt, .xlsx).
// Every kind is read the same way: the column names (each present once and
// not empty), then the rows, then the value labels, to a RowSink. The file
// is only ever opened for reading.

#include <optional>
#include <string>

#include "linelist/read_status.h"
#include "linelist/row_sink.h"

enum class LineListFormat { Csv, Tsv, Stata, Spss, SasData, SasTransport, Xlsx };

struct LineListFile {
  std::string path;
  std::string sheet;  // of a workbook; empty: the first
};

// The kind of `path` by its ending, or nothing for an ending not read.
std::optional<LineListFormat> FormatOfPath(const std::string& path);
// The endings read, for messages and the file dialog's filter: "*.csv;*.tsv;...".
const char* LineListPatterns();

ReadStatus ReadLineList(const LineListFile& file, RowSink& sink);
