#pragma once
// Reads a Stata (.dta), SPSS (.sav, .zsav) or SAS (.sas7bdat, .xpt) data
// set through ReadStat. Numbers become their text ("1", "2.5"), the
// system's and the user-defined missing values empty cells; the value
// labels are handed on, so that a labelled value shows by its name.

#include <string>

#include "linelist/read_status.h"
#include "linelist/row_sink.h"

enum class DataSetKind { Stata, Spss, SasData, SasTransport };

ReadStatus ReadDataSet(const std::string& path, DataSetKind kind, RowSink& sink);
