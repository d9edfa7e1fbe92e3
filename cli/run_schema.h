#pragma once
// `kestravo schema NAME`: a JSON Schema (draft 2020-12) of what
// `kestravo run NAME --json` writes, generated from the analysis's
// descriptor: the report object of cli/json_report.h with its inputs, rows,
// options, the numbers the analysis can record, the methods, its chart
// slots and (with --from) the line list, or an
// error object ({"line": 3, "error": "...", "exit_code": 2}; "line" with
// --input only). The package installs one a analysis, NAME.schema.json.

#include <string>

#include "ui/analysis_descriptor.h"

// The schema as pretty JSON text, ending with a line feed.
std::string RunSchema(const AnalysisDescriptor& analysis);
