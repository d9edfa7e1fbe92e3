#pragma once
// Reads a CSV or TSV line list as RFC 4180 writes it: fields separated by
// the delimiter, a field in double quotes may hold the delimiter, line
// breaks and doubled quotes; lines end in CR LF or LF; a UTF-8 byte-order
// mark before the header is dropped. The first line names the columns.
// A cell that is not UTF-8 is read as Latin-1.
//
// The file is streamed through a buffer, so memory does not grow with the
// number of rows; a record longer than kMaxRecordBytes is refused.

#include <cstddef>
#include <string>

#include "linelist/read_status.h"
#include "linelist/row_sink.h"

constexpr std::size_t kMaxRecordBytes = std::size_t{16} << 20;

// `delimiter` 0: a tab when the header holds tabs and no comma, ';' when it
// holds semicolons and no comma, else ','.
ReadStatus ReadCsv(const std::string& path, char delimiter, RowSink& sink);
