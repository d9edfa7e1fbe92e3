/*
 * Runs an analysis on a table counted from a line list, and lists such a file's columns.
 * RunFromLineList sorts the words into a LineListRequest, options to pass on and extra values;
 * BuildInput turns the request into the words of the table, and these are joined into an ordinary
 * run command line for RunCommandLine. The report is held back in a string so that the account of
 * rows and tables can go before the text or inside the JSON object. Tabulate is separate: it
 * profiles the file and prints the columns and, with --by, the counts.
 */
#include "cli/line_list_run.h"

#include <algorithm>
#include <ostream>
#include <sstream>

#include "analyses/run_inputs.h"
#include "cli/json_writer.h"
#include "cli/runner.h"
#include "linelist/built_table.h"
#include "linelist/column_profile.h"
#include "linelist/table_builder.h"
#include "linelist/table_design.h"
#include "ui/conversions.h"
#include "ui/text_report.h"

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kRefused = 2;

const char kTabulateUsage[] =
    "usage: kestravo tabulate FILE [--sheet NAME] [--missing VALUE]... [--by COL]...\n"
    "Lists the columns of the line list FILE (CSV, TSV, .dta, .sav, .sas7bdat, .xpt,\n"
    ".xlsx) with their kinds, numbers of values and of missing cells; with one to\n"
    "three --by, the counts of their values (the third one table per value).\n"
    "Exit codes: 0 listed; 1 the file could not be read; 2 refused.\n";

// Meant for a status that is not ok; an ok one would come out as a refusal.
int ExitOf(const ReadStatus& status) { return status.outcome == ReadOutcome::Failed ? kFailed : kRefused; }

std::string FileName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ReasonName(LeftOutReason r) {
  switch (r) {
    case LeftOutReason::Missing: return "missing";
    case LeftOutReason::NotCounted: return "not_yes_or_no";
    case LeftOutReason::NotANumber: return "not_a_number";
    case LeftOutReason::IncompleteSet: return "incomplete_set";
  }
  // Reached just by a value outside the cases above; a new reason needs its own case, or its JSON
  // word is empty.
  return "";
}

void StringArray(JsonWriter& json, const std::vector<std::string>& v) {
  json.BeginArray();
  for (const std::string& item : v) json.String(item);
  json.EndArray();
}

// The line list's part of a --json report: its member, "line_list": {...}.
std::string LineListJson(const std::string& file, const LineCounts& counts, const std::vector<BuiltTable>& tables) {
  JsonWriter json;
  json.BeginObject().Key("file").String(file).Key("rows_read").Integer(counts.read);
  json.Key("rows_used").Integer(counts.used).Key("rows_left_out").Integer(counts.LeftOutRows());
  json.Key("left_out").BeginArray();
  for (const auto& left : counts.left_out) {
    json.BeginObject().Key("reason").String(ReasonName(left.reason)).Key("column").String(left.column);
    json.Key("rows").Integer(left.rows).EndObject();
  }
  json.EndArray().Key("tables").BeginArray();
  for (const BuiltTable& t : tables) {
    json.BeginObject().Key("caption").String(t.caption).Key("rows_column").String(t.row_column);
    json.Key("columns_column").String(t.column_column).Key("row_heads");
    StringArray(json, t.row_heads);
    json.Key("column_heads");
    StringArray(json, t.column_heads);
    json.Key("cells").BeginArray();
    for (const auto& row : t.cells) {
      json.BeginArray();
      for (long double cell : row) json.Number(cell);
      json.EndArray();
    }
    json.EndArray().EndObject();
  }
  json.EndArray().EndObject();
  // The result is a bare member without outer braces, because RunFromLineList puts it into an
  // object already written.
  return JsonWriter::Quoted("line_list") + ": " + json.Text();
}

bool IsRole(const std::string& name) {
  const auto& roles = AllRoleNames();
  return std::find(roles.begin(), roles.end(), name) != roles.end();
}

}  // namespace

bool IsLineListRun(const std::vector<std::string>& args) {
  return !args.empty() && args[0] == "run" && std::find(args.begin(), args.end(), "--from") != args.end();
}

int RunFromLineList(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const SearchPath& search, const std::vector<AnalysisDescriptor>& analyses) {
  // The analysis first: its options say which of the words are their values.
  const AnalysisDescriptor* analysis = nullptr;
  std::string name;
  // The first word that is neither an option nor an option's value is the name: in run --conf 95
  // cohort the 95 is stepped over and cohort is found.
  for (std::size_t i = 1; i < args.size() && name.empty(); ++i) {
    const std::string& arg = args[i];
    if (arg.starts_with("--")) {
      if (arg != "--json") ++i;  // every option of the runner's but --json takes a value
    } else {
      name = arg;
    }
  }
  for (const AnalysisDescriptor& d : analyses)
    if (d.name == name) analysis = &d;
  if (!analysis) {
    err << "kestravo: "
        << (name.empty() ? "run needs the name of an analysis" : "no analysis is called \"" + name + "\"")
        << " (kestravo list shows them)\n";
    return kRefused;
  }

  LineListRequest request;
  std::vector<std::string> options;  // the runner's and the analysis's own, for the run
  std::vector<std::string> extra;    // values typed after the table (a prevalence)
  bool json = false, named = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Taking a value moves i onto it, so the loop's own step then passes it. arg still refers to
    // the option, which is what the message must name. The next word is taken whatever it looks
    // like, even with leading dashes.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        err << "kestravo: " << arg << " needs a value\n";
        return false;
      }
      into = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--from") {
      if (!value(request.file.path)) return kRefused;
    } else if (arg == "--sheet") {
      if (!value(request.file.sheet)) return kRefused;
    } else if (arg == "--missing") {
      if (!value(v)) return kRefused;
      // --missing may be repeated and its values add up, whereas a second --from or --sheet
      // replaces the first.
      request.missing.push_back(v);
    } else if (arg.starts_with("--") && IsRole(arg.substr(2))) {
      if (!value(v)) return kRefused;
      // Roles are keyed by name, so a second one would replace the first without a word; it is
      // refused instead.
      if (request.roles.count(arg.substr(2))) {
        err << "kestravo: " << arg << " is given twice\n";
        return kRefused;
      }
      request.roles[arg.substr(2)] = ParseRoleChoice(v);
    } else if (arg == "--input") {
      err << "kestravo: --from and --input exclude each other\n";
      return kRefused;
    } else if (arg == "--json") {
      json = true;
      // Kept for the run as well, since RunCommandLine has to write the JSON that the line list's
      // member is added to.
      options.push_back(arg);
    } else if (arg.starts_with("--")) {
      options.push_back(arg);
      const std::string option = arg.substr(2);
      // A check option stands alone, so the next word is left for the loop. lang and conf take a
      // value and are ruled out by name first, so the analysis is not asked about them.
      if (option != "lang" && option != "conf" && OptionKindOf(*analysis, option) == OptionKind::Check) continue;
      if (!value(v)) return kRefused;
      options.push_back(v);
    } else if (!named && arg == name) {
      named = true;
    } else {
      extra.push_back(arg);
    }
  }
  const auto design = DesignOf(*analysis);
  if (!design) {
    err << "kestravo: " << name << " is not built from a line list\n";
    return kRefused;
  }
  BuiltInput built = BuildInput(*analysis, *design, request);
  if (!built.status.ok()) {
    err << "kestravo: " << built.status.message << "\n";
    return ExitOf(built.status);
  }
  // The run as it would be typed: the name, the built table, the values
  // after it (or the form's own), the options.
  std::vector<std::string> rest = {"run", name};
  rest.insert(rest.end(), built.words.begin(), built.words.end());
  // Values not typed are filled from the form, unless the analysis takes rows. k counts the fields
  // without an option name, and those the table has already supplied are passed over: with five
  // such fields and four built words, k runs from 0 to 3 without effect and the fifth field gets
  // its initial value. Fields with an option name leave k alone, because the test before k++ stops
  // them.
  if (extra.empty() && analysis->form.max_rows == 0) {
    std::size_t k = 0;
    for (const FieldSpec& f : analysis->form.fields)
      if (f.option.empty() && k++ >= built.words.size()) extra.push_back(RealToPointStr(f.initial, 0, f.integer ? 0 : 4));
  }
  rest.insert(rest.end(), extra.begin(), extra.end());
  rest.insert(rest.end(), options.begin(), options.end());
  // If the run fails, this text is dropped and nothing reaches out; the messages have gone to err
  // directly.
  std::ostringstream report;
  const int code = RunCommandLine(rest, report, err, search, analyses);
  if (code != kDone) return code;
  // The language is loaded now, for the head's texts.
  const std::string file = FileName(request.file.path);
  if (json) {
    std::string text = report.str();
    // The last brace closes the report object, so {"a": 1} becomes {"a": 1, "line_list": {...}}.
    // This relies on the JSON run ending in an object with at least one member; with no brace,
    // insert would throw.
    const auto close = text.rfind('}');
    text.insert(close, ", " + LineListJson(file, built.counts, built.tables));
    out << text;
  } else {
    TextReport head;
    WriteLineListHead(file, built.counts, built.tables, head);
    out << head.Text() << report.str();
  }
  return kDone;
}

int Tabulate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (std::find(args.begin(), args.end(), "--help") != args.end() ||
      std::find(args.begin(), args.end(), "-h") != args.end()) {
    out << kTabulateUsage;
    return kDone;
  }
  LineListFile file;
  std::vector<std::string> by, missing;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An option that is the last word has no value, fails this test and ends in the refusal below.
    if ((arg == "--by" || arg == "--sheet" || arg == "--missing") && i + 1 < args.size()) {
      // The cast to void gives the three arms one type, as push_back returns nothing and an
      // assignment does not.
      const std::string& v = args[++i];
      (arg == "--by" ? by.push_back(v) : arg == "--sheet" ? void(file.sheet = v) : missing.push_back(v));
    } else if (!arg.starts_with("--") && file.path.empty()) {
      file.path = arg;
    } else {
      err << "kestravo: tabulate takes FILE [--sheet NAME] [--missing VALUE]... [--by COL]..., not \"" << arg << "\"\n";
      return kRefused;
    }
  }
  if (file.path.empty()) {
    err << "kestravo: tabulate needs the name of a line-list file\n";
    return kRefused;
  }
  if (by.size() > 3) {
    err << "kestravo: tabulate counts one, two or three columns (--by), not " << by.size() << "\n";
    return kRefused;
  }
  const LineListProfile p = ProfileLineList(file, by, missing);
  if (!p.status.ok()) {
    err << "kestravo: " << p.status.message << "\n";
    return ExitOf(p.status);
  }
  out << FileName(file.path) << ": " << p.rows << " rows, " << p.columns.size() << " columns\n\n";
  // Six is the length of the heading "column", so width - 6 below cannot wrap around.
  std::size_t width = 6;
  for (const ColumnSummary& c : p.columns) width = std::max(width, c.name.size());
  out << std::string("column") + std::string(width - 6 + 2, ' ') << "kind     values  missing\n";
  for (const ColumnSummary& c : p.columns) {
    const char* kind = c.kind == ColumnKind::YesNo ? "yes/no" : c.kind == ColumnKind::Number ? "number" : "text";
    std::string values = (c.more ? ">" : "") + std::to_string(c.distinct);
    std::string line =
        c.name + std::string(width - c.name.size() + 2, ' ') + kind + std::string(9 - std::string(kind).size(), ' ');
    // Counts are set flush right under their headings; a longer one gets no padding, since 6 minus
    // its size would wrap around as an unsigned number.
    line += std::string(values.size() < 6 ? 6 - values.size() : 0, ' ') + values;
    const std::string m = std::to_string(c.missing);
    line += std::string(m.size() < 9 ? 9 - m.size() : 0, ' ') + m;
    // Values are listed just when their count is exact, at most eight, and the column is not
    // numeric.
    if (!c.more && c.distinct <= 8 && c.kind != ColumnKind::Number) {
      line += "  ";
      for (std::size_t i = 0; i < c.values.size(); ++i) line += (i ? ", " : "") + c.values[i];
    }
    out << line << "\n";
  }
  if (by.empty()) return kDone;
  out << "\n";
  auto shown = [](const std::string& v) { return v.empty() ? std::string("(missing)") : v; };
  // A combination that occurs in no row has no entry in counts and is given as 0.
  auto count = [&](std::vector<std::string> key) {
    const auto it = p.counts.find(key);
    return it == p.counts.end() ? std::int64_t{0} : it->second;
  };
  // The tool's own listing: its heads are in English, as its other lines.
  TextReport table;
  if (by.size() == 1) {
    BuiltTable t{"", by[0], "", {}, {"n"}, {}, true};
    for (const std::string& v : p.by_values[0]) {
      t.row_heads.push_back(shown(v));
      t.cells.push_back({static_cast<long double>(count({v}))});
    }
    WriteBuiltTable(t, "Total", table);
  }
  // The loop below runs once per table: no pass for one --by column, whose table is done above,
  // one pass with an empty placeholder for two, and one per value of the third column for three.
  const std::vector<std::string> strata = by.size() == 1   ? std::vector<std::string>{}
                                          : by.size() == 3 ? p.by_values[2]
                                                           : std::vector<std::string>{""};
  for (const std::string& s : strata) {
    BuiltTable t{by.size() == 3 ? by[2] + " = " + shown(s) : "", by[0], by[1], {}, {}, {}, true};
    for (const std::string& c : p.by_values[1]) t.column_heads.push_back(shown(c));
    for (const std::string& r : p.by_values[0]) {
      t.row_heads.push_back(shown(r));
      std::vector<long double> row;
      // Keys hold the raw values in the order of the --by options; shown is for the headings
      // alone, so a missing value is looked up as an empty string, not as (missing).
      for (const std::string& c : p.by_values[1])
        row.push_back(static_cast<long double>(by.size() == 3 ? count({r, c, s}) : count({r, c})));
      t.cells.push_back(row);
    }
    WriteBuiltTable(t, "Total", table);
  }
  out << table.Text();
  return kDone;
}
