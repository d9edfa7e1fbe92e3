#pragma once
// The runner's line-list commands:
//
//   kestravo run NAME --from FILE [--sheet NAME] [--missing VALUE]... ROLES... [OPTIONS...]
//                [--lang ...] [--conf ...] [--json]
//       builds the analysis's table from the line list FILE (its columns
//       named by the roles the analysis takes: --exposure COL[=VALUE],
//       --outcome, --by, --cases, --time, --set, --case, --group, --value,
//       --rows, --columns, --rater1, --rater2, --cluster, --test,
//       --reference) and runs it as if the counts had been typed; the report
//       begins with the rows read, used and left out and the table built.
//   kestravo tabulate FILE [--sheet NAME] [--missing VALUE]... [--by COL]...
//       lists the columns (kind, distinct values, missing cells) and, with
//       one to three --by, the counts of their values.
//
// Exit codes as the runner's: 1 the file could not be read, 2 refused.

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/os/file_search.h"
#include "ui/analysis_descriptor.h"

// True for a `run` command line that names a line list (--from).
bool IsLineListRun(const std::vector<std::string>& args);

int RunFromLineList(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const SearchPath& search, const std::vector<AnalysisDescriptor>& analyses);

int Tabulate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
