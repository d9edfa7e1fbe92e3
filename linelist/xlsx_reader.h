#pragma once
// Reads one sheet of an Excel workbook (.xlsx: a zip archive of XML parts)
// through libzip and expat: the first sheet, or the one named `sheet`. The
// sheet's first row names the columns; a cell holds its shared or inline
// string, its number, TRUE/FALSE as 1/0, or is empty. The sheet is
// streamed, so memory grows with the shared strings, not the rows.

#include <string>

#include "linelist/read_status.h"
#include "linelist/row_sink.h"

ReadStatus ReadXlsx(const std::string& path, const std::string& sheet, RowSink& sink);
