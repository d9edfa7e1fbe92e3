#pragma once
// The runner's attack-rate table:
//
//   kestravo outbreak FILE --outcome COL[=VALUE] [--exposures COL[=VALUE],...]
//                    [--design cohort|case-control] [--by COL] [--sheet NAME]
//                    [--missing VALUE]... [--lang eng|fra|spa] [--conf LEVEL]
//                    [--json|--csv]
//
// one row per exposure of the line list FILE, computed by the cohort (or
// case-control) two-by-two analysis and, with --by, the stratified one
// (linelist/attack_rate_table.h). Text by default; --json the report, the
// rows and their numbers at full precision; --csv one line per row.
//
// Exit codes as the runner's: 1 the file (or a language file) could not be
// read, 2 the command line or the data were refused.

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/os/file_search.h"
#include "ui/analysis_descriptor.h"

int OutbreakTable(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const SearchPath& search, const std::vector<AnalysisDescriptor>& analyses);

// `kestravo schema outbreak`: the JSON Schema (draft 2020-12) of what
// `kestravo outbreak --json` writes, the table or the error object of a
// refusal; pretty JSON text ending with a line feed.
std::string OutbreakSchema();
