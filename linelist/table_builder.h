#pragma once
// Builds an analysis's input from a line list: reads the file once, keeps
// for the columns its design names only the distinct combinations of their
// values (with counts and sums), and turns those into the words the
// analysis takes on the command line (its fields, then one word per row),
// so that a table built from a file and one typed by hand go through the
// same checks and the same computation.
//
// Refused, naming the column and the values seen: a column that does not
// exist, a value asked for that never occurs, a yes/no column of other
// words (free text, codes) without the value that counts, a column with
// more (or fewer) values than the analysis takes.

#include <map>
#include <string>
#include <vector>

#include "linelist/built_table.h"
#include "linelist/line_counts.h"
#include "linelist/line_list_file.h"
#include "linelist/read_status.h"
#include "linelist/table_design.h"
#include "ui/analysis_descriptor.h"

// A column named for a role, with the value that counts ("salad=yes").
struct RoleChoice {
  std::string column;
  std::string value;
  bool has_value = false;
};
// "salad=yes" or "salad".
RoleChoice ParseRoleChoice(const std::string& word);

struct LineListRequest {
  LineListFile file;
  std::map<std::string, RoleChoice, std::less<>> roles;  // by role name ("exposure")
  std::vector<std::string> missing;                      // more missing codes (--missing)
};

struct BuiltInput {
  ReadStatus status;
  std::vector<std::string> words;  // the fields, then the rows ("10,20,5,40")
  std::vector<BuiltTable> tables;
  LineCounts counts;
};

BuiltInput BuildInput(const AnalysisDescriptor& analysis, const TableDesign& design, const LineListRequest& request);
