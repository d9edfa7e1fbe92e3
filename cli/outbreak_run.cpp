/*
 * Makes the attack-rate table of a line list and writes it as text, JSON or CSV. OutbreakTable
 * parses and checks the words, finds the analyses the design needs, puts the confidence level and
 * language into the shared settings, has MakeAttackRateTable compute the rows, and restores the
 * settings once the output is written. JsonTable and CsvTable share RowNames for the names that
 * depend on the design. OutbreakSchema describes the JSON by hand, so RowMembers and the member
 * lists there must change together with JsonTable.
 */
#include "cli/outbreak_run.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <ostream>

#include "cli/json_writer.h"
#include "cli/runner.h"
#include "linelist/attack_rate_report.h"
#include "linelist/attack_rate_table.h"
#include "ui/compute_report.h"
#include "ui/report_methods.h"
#include "ui/settings.h"
#include "ui/text_report.h"

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kRefused = 2;

const char kOutbreakUsage[] =
    "usage: kestravo outbreak FILE --outcome COL[=VALUE] [--exposures COL[=VALUE],...]\n"
    "           [--design cohort|case-control] [--by COL] [--sheet NAME] [--missing VALUE]...\n"
    "           [--lang eng|fra|spa] [--conf 90|95|99|99.9|99.99] [--json|--csv]\n"
    "The attack-rate table of the line list FILE: for each exposure (every\n"
    "two-valued column but the outcome and --by, unless named) the exposed and\n"
    "the unexposed, ill and in all, both attack rates, the risk ratio with its\n"
    "limits, the attributable fraction among the exposed and the p of the\n"
    "uncorrected chi-square (Fisher's exact test where an expected count is\n"
    "below 5), sorted by the ratio. --design case-control gives the exposure\n"
    "among cases and controls and the odds ratio with exact limits; --by the\n"
    "Mantel-Haenszel ratio over a stratifying column beside the crude one.\n"
    "COL=VALUE names the value that counts as ill or exposed; else of two\n"
    "values the one that says yes (yes, 1, true, oui, si), else the later one.\n"
    "Exit codes: 0 written; 1 a file could not be read; 2 refused.\n";

std::string FileName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The word is split at its first equals sign: ill=yes names column ill and value yes, and a=b=c
// has the value b=c. ill alone leaves has_value untouched, whereas ill= sets it with an empty
// value, so the two can be told apart.
ValueChoice ParseChoice(const std::string& word) {
  ValueChoice c;
  const auto eq = word.find('=');
  c.column = word.substr(0, eq);
  if (eq != std::string::npos) {
    c.value = word.substr(eq + 1);
    c.has_value = true;
  }
  return c;
}

// Reasons other than these two share one word, so a reader of the JSON cannot tell them apart.
std::string ReasonName(LeftOutReason r) {
  return r == LeftOutReason::Missing ? "missing" : r == LeftOutReason::NotCounted ? "not_counted" : "other";
}

// The names of a row's numbers in --json and --csv, by design.
struct RowNames {
  const char* exposed_count;
  const char* exposed_total;
  const char* unexposed_count;
  const char* unexposed_total;
  const char* percent_exposed;
  const char* percent_unexposed;
  // Also the stem of its limits' names, with _lower and _upper added.
  const char* ratio;
  const char* mh_ratio;
};
// The strings are matched to the fields by position, so a field added to RowNames has to go into
// both lists at the same place.
constexpr RowNames kCohortNames{"exposed_ill",           "exposed_total",        "unexposed_ill",
                                "unexposed_total",       "attack_rate_exposed",  "attack_rate_unexposed",
                                "risk_ratio",            "mh_risk_ratio"};
constexpr RowNames kCaseControlNames{"cases_exposed",   "cases",           "controls_exposed", "controls",
                                     "exposure_cases",  "exposure_controls", "odds_ratio",     "mh_odds_ratio"};

// The counts of a row as the table shows them: exposed ill and all exposed
// (cohort), exposed cases and all cases (case-control).
std::int64_t Exposed(const AttackRateRow& r) { return r.a; }
// The functions' names fit the cohort; for case-control they count cases and controls. With a=10,
// b=90, c=5, d=95 a cohort row shows 10 of 100 and 5 of 100, while a case-control row shows 10
// exposed among 15 cases (a + c) and 90 exposed among 185 controls (b + d).
std::int64_t ExposedTotal(const AttackRateRow& r, bool cohort) { return cohort ? r.a + r.b : r.a + r.c; }
std::int64_t Unexposed(const AttackRateRow& r, bool cohort) { return cohort ? r.c : r.b; }
std::int64_t UnexposedTotal(const AttackRateRow& r, bool cohort) { return cohort ? r.c + r.d : r.b + r.d; }

void OptionalNumber(JsonWriter& json, const std::string& key, const std::optional<long double>& v) {
  // The key is written even without a value, because the schema requires the member and allows
  // null.
  json.Key(key);
  if (v) json.Number(*v);
  else json.Null();
}

std::string JsonTable(const AttackRateTable& t, const std::string& file, const std::string& language,
                      const TextReport& report) {
  const bool cohort = t.design == OutbreakDesign::Cohort;
  const RowNames& n = cohort ? kCohortNames : kCaseControlNames;
  // Depth 1 puts the top members on separate lines and keeps what is nested in them, the whole
  // rows array included, on one.
  JsonWriter json(1);
  json.BeginObject().Key("analysis").String("outbreak");
  json.Key("design").String(cohort ? "cohort" : "case-control");
  json.Key("language").String(language).Key("confidence").String(CurrentSettings().ConfidenceText);
  json.Key("outcome").BeginObject().Key("column").String(t.outcome).Key("value").String(t.ill).EndObject();
  json.Key("by");
  if (t.by.empty()) {
    // Written as null instead of left out, since the schema requires "by".
    json.Null();
  } else {
    json.BeginObject().Key("column").String(t.by).Key("strata").BeginArray();
    for (const std::string& s : t.strata) json.String(s);
    json.EndArray().EndObject();
  }
  json.Key("line_list").BeginObject().Key("file").String(file).Key("rows_read").Integer(t.counts.read);
  json.Key("rows_used").Integer(t.counts.used).Key("rows_left_out").Integer(t.counts.LeftOutRows());
  json.Key("left_out").BeginArray();
  for (const LeftOut& l : t.counts.left_out)
    json.BeginObject().Key("reason").String(ReasonName(l.reason)).Key("column").String(l.column).Key("rows")
        .Integer(l.rows).EndObject();
  json.EndArray().EndObject();
  json.Key("rows").BeginArray();
  for (const AttackRateRow& r : t.rows) {
    json.BeginObject().Key("item").String(r.column).Key("exposed").String(r.exposed);
    json.Key(n.exposed_count).Integer(Exposed(r)).Key(n.exposed_total).Integer(ExposedTotal(r, cohort));
    json.Key(n.unexposed_count).Integer(Unexposed(r, cohort)).Key(n.unexposed_total).Integer(UnexposedTotal(r, cohort));
    OptionalNumber(json, n.percent_exposed, r.percent_exposed);
    OptionalNumber(json, n.percent_unexposed, r.percent_unexposed);
    OptionalNumber(json, n.ratio, r.ratio);
    OptionalNumber(json, std::string(n.ratio) + "_lower", r.lower);
    OptionalNumber(json, std::string(n.ratio) + "_upper", r.upper);
    // The stratified ratio's members appear just with --by; RowMembers makes the same distinction
    // with strata.
    if (!t.by.empty()) {
      OptionalNumber(json, n.mh_ratio, r.mh_ratio);
      OptionalNumber(json, std::string(n.mh_ratio) + "_lower", r.mh_lower);
      OptionalNumber(json, std::string(n.mh_ratio) + "_upper", r.mh_upper);
    }
    OptionalNumber(json, "attributable_fraction", r.fraction);
    OptionalNumber(json, "p", r.p);
    json.Key("test").String(r.fisher ? "fisher_exact" : "chi_square");
    json.Key("missing").Integer(r.missing).EndObject();
  }
  json.EndArray();
  // Each method beside the member of the rows it belongs to, the tests
  // beside their own names (the row's "test" says which gave its p).
  json.Key("methods").BeginObject();
  for (const ReportMethod* m : t.methods) {
    // The methods are told apart by address, so t.methods must point at these very objects. One
    // that matches none of them is filed under the design's ratio, risk_ratio for a cohort, so a
    // method for another number needs a line of its own here.
    const std::string value = m == &kMethodSummaryTestBased                                  ? n.mh_ratio
                              : m == &kMethodFractionFromRatio                               ? "attributable_fraction"
                              : m == &kMethodPearsonChiSquare || m == &kMethodFisherExact ? m->value
                                                                                             : n.ratio;
    json.Key(value).String(m->name);
  }
  json.EndObject();
  json.Key("report").BeginArray();
  const std::string& text = report.Text();
  // Splits the text at its line feeds. A blank line inside is kept as an empty string, and a final
  // line feed adds no further one, since at then equals the size.
  for (std::size_t at = 0; at < text.size();) {
    const auto end = text.find('\n', at);
    json.String(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  json.EndArray().EndObject();
  return json.Text() + "\n";
}

// A CSV cell: quoted when it holds a comma, a quote or a line break.
std::string CsvCell(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string out = "\"";
  // A quote inside is doubled, so a "b" comes out as "a ""b""".
  for (char ch : s) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return out + "\"";
}

std::string CsvNumber(const std::optional<long double>& v) { return v ? JsonWriter::NumberText(*v) : ""; }

std::string CsvTable(const AttackRateTable& t) {
  const bool cohort = t.design == OutbreakDesign::Cohort;
  const RowNames& n = cohort ? kCohortNames : kCaseControlNames;
  const std::string ratio = n.ratio, mh = n.mh_ratio;
  // This heading and the row loop below list the columns in the same order, and the --by test
  // occurs in both; a column added to one must be added to the other at the same place. The first
  // name is wrapped in std::string because two character pointers cannot be added.
  std::string out = "item,exposed," + std::string(n.exposed_count) + "," + n.exposed_total + "," + n.unexposed_count +
                    "," + n.unexposed_total + "," + n.percent_exposed + "," + n.percent_unexposed + "," + ratio +
                    "," + ratio + "_lower," + ratio + "_upper";
  if (!t.by.empty()) out += "," + mh + "," + mh + "_lower," + mh + "_upper";
  out += ",attributable_fraction,p,test,missing\n";
  for (const AttackRateRow& r : t.rows) {
    out += CsvCell(r.column) + "," + CsvCell(r.exposed) + "," + std::to_string(Exposed(r)) + "," +
           std::to_string(ExposedTotal(r, cohort)) + "," + std::to_string(Unexposed(r, cohort)) + "," +
           std::to_string(UnexposedTotal(r, cohort)) + "," + CsvNumber(r.percent_exposed) + "," +
           CsvNumber(r.percent_unexposed) + "," + CsvNumber(r.ratio) + "," + CsvNumber(r.lower) + "," +
           CsvNumber(r.upper);
    if (!t.by.empty()) out += "," + CsvNumber(r.mh_ratio) + "," + CsvNumber(r.mh_lower) + "," + CsvNumber(r.mh_upper);
    out += "," + CsvNumber(r.fraction) + "," + CsvNumber(r.p) + "," + (r.fisher ? "fisher_exact" : "chi_square") +
           "," + std::to_string(r.missing) + "\n";
  }
  return out;
}

// {"type": T} or, for a number that may be undefined, number or null.
void Typed(JsonWriter& json, const char* type) {
  json.BeginObject().Key("type");
  // Compared as a string_view, since == on two char pointers would compare addresses. The mark
  // number? becomes {"type": ["number", "null"]}.
  if (std::string_view(type) == "number?") json.BeginArray().String("number").String("null").EndArray();
  else json.String(type);
  json.EndObject();
}

// Makes every listed member required and forbids others, so a member that JsonTable writes but the
// list lacks would make its output fail the schema.
void ClosedObject(JsonWriter& json, const std::vector<std::pair<std::string, const char*>>& members) {
  json.BeginObject().Key("type").String("object").Key("properties").BeginObject();
  for (const auto& [name, type] : members) {
    json.Key(name);
    Typed(json, type);
  }
  json.EndObject().Key("required").BeginArray();
  for (const auto& member : members) json.String(member.first);
  json.EndArray().Key("additionalProperties").Bool(false).EndObject();
}

// The members of a row of one design.
std::vector<std::pair<std::string, const char*>> RowMembers(const RowNames& n, bool strata) {
  // These mirror the row loop of JsonTable: 15 members without strata, 18 with.
  std::vector<std::pair<std::string, const char*>> m = {
      {"item", "string"},           {"exposed", "string"},          {n.exposed_count, "integer"},
      {n.exposed_total, "integer"}, {n.unexposed_count, "integer"}, {n.unexposed_total, "integer"},
      {n.percent_exposed, "number?"}, {n.percent_unexposed, "number?"}, {n.ratio, "number?"},
      {std::string(n.ratio) + "_lower", "number?"}, {std::string(n.ratio) + "_upper", "number?"}};
  if (strata)
    for (const char* suffix : {"", "_lower", "_upper"}) m.push_back({std::string(n.mh_ratio) + suffix, "number?"});
  for (const auto& tail : std::vector<std::pair<std::string, const char*>>{
           {"attributable_fraction", "number?"}, {"p", "number?"}, {"test", "string"}, {"missing", "integer"}})
    m.push_back(tail);
  return m;
}

// The pointer leads into the caller's vector and holds while that is unchanged; null means no
// analysis has the name.
const AnalysisDescriptor* Named(const std::vector<AnalysisDescriptor>& analyses, const char* name) {
  for (const AnalysisDescriptor& d : analyses)
    if (d.name == name) return &d;
  return nullptr;
}

}  // namespace

std::string OutbreakSchema() {
  JsonWriter json(JsonWriter::kEveryLevel);
  json.BeginObject().Key("$schema").String("https://json-schema.org/draft/2020-12/schema");
  json.Key("title").String("kestravo outbreak --json");
  // Two alternatives: a result, whose required and properties lists name the same ten members, and
  // an error object.
  json.Key("oneOf").BeginArray();
  json.BeginObject().Key("type").String("object").Key("required").BeginArray();
  for (const char* name : {"analysis", "design", "language", "confidence", "outcome", "by", "line_list", "rows",
                           "methods", "report"})
    json.String(name);
  json.EndArray().Key("properties").BeginObject();
  json.Key("analysis").BeginObject().Key("const").String("outbreak").EndObject();
  json.Key("design").BeginObject().Key("enum").BeginArray().String("cohort").String("case-control").EndArray().EndObject();
  // The same three codes are spelled out again in OutbreakTable, where they choose the exit code.
  json.Key("language").BeginObject().Key("enum").BeginArray().String("eng").String("fra").String("spa");
  json.EndArray().EndObject();
  json.Key("confidence");
  Typed(json, "string");
  json.Key("outcome");
  ClosedObject(json, {{"column", "string"}, {"value", "string"}});
  json.Key("by").BeginObject().Key("oneOf").BeginArray();
  Typed(json, "null");
  json.BeginObject().Key("type").String("object").Key("properties").BeginObject();
  json.Key("column");
  Typed(json, "string");
  json.Key("strata").BeginObject().Key("type").String("array").Key("items");
  Typed(json, "string");
  // The two closings end strata and the properties, so that required lands in the object around
  // them.
  json.EndObject().EndObject().Key("required").BeginArray().String("column").String("strata").EndArray();
  json.Key("additionalProperties").Bool(false).EndObject();
  json.EndArray().EndObject();
  json.Key("line_list").BeginObject().Key("type").String("object").Key("properties").BeginObject();
  json.Key("file");
  Typed(json, "string");
  for (const char* name : {"rows_read", "rows_used", "rows_left_out"}) {
    json.Key(name);
    Typed(json, "integer");
  }
  json.Key("left_out").BeginObject().Key("type").String("array").Key("items");
  ClosedObject(json, {{"reason", "string"}, {"column", "string"}, {"rows", "integer"}});
  json.EndObject().EndObject().Key("additionalProperties").Bool(false).EndObject();
  // A row of either design, with or without the stratified ratio.
  json.Key("rows").BeginObject().Key("type").String("array").Key("items").BeginObject().Key("oneOf").BeginArray();
  // Four closed shapes, two designs with and without strata. oneOf needs exactly one to fit: the
  // design changes the required names, and the plain shape rejects the Mantel-Haenszel members
  // that the stratified one requires.
  for (const RowNames* n : {&kCohortNames, &kCaseControlNames})
    for (bool strata : {false, true}) ClosedObject(json, RowMembers(*n, strata));
  json.EndArray().EndObject().EndObject();
  // The keys depend on the design and the methods used, so names are left open and just the values
  // are typed.
  json.Key("methods").BeginObject().Key("type").String("object").Key("additionalProperties");
  Typed(json, "string");
  json.EndObject();
  json.Key("report").BeginObject().Key("type").String("array").Key("items");
  Typed(json, "string");
  json.EndObject();
  json.EndObject().Key("additionalProperties").Bool(false).EndObject();
  // A refusal.
  json.BeginObject().Key("type").String("object").Key("properties").BeginObject();
  json.Key("error");
  Typed(json, "string");
  json.Key("exit_code").BeginObject().Key("enum").BeginArray().Integer(1).Integer(2).EndArray().EndObject();
  json.EndObject().Key("required").BeginArray().String("error").String("exit_code").EndArray();
  json.Key("additionalProperties").Bool(false).EndObject();
  json.EndArray().EndObject();
  return json.Text() + "\n";
}

int OutbreakTable(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const SearchPath& search, const std::vector<AnalysisDescriptor>& analyses) {
  // Looked for before anything is parsed, so help is given even when other words would be refused.
  if (std::find(args.begin(), args.end(), "--help") != args.end() ||
      std::find(args.begin(), args.end(), "-h") != args.end()) {
    out << kOutbreakUsage;
    return kDone;
  }
  AttackRateRequest request;
  std::string language = "eng", level, design = "cohort";
  bool json = false, csv = false, outcome_given = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string v;
    // arg refers to the option even after i moves on to its value, so the message names the right
    // word.
    auto value = [&]() {
      if (i + 1 >= args.size()) {
        err << "kestravo: " << arg << " needs a value\n";
        return false;
      }
      v = args[++i];
      return true;
    };
    if (arg == "--json") {
      json = true;
    } else if (arg == "--csv") {
      csv = true;
    } else if (arg == "--outcome" || arg == "--exposures" || arg == "--by" || arg == "--design" ||
               arg == "--sheet" || arg == "--missing" || arg == "--lang" || arg == "--conf") {
      if (!value()) return kRefused;
      if (arg == "--outcome") {
        request.outcome = ParseChoice(v);
        outcome_given = true;
      } else if (arg == "--exposures") {
        // Takes the pieces between commas and skips empty ones. For ham,egg=2 (9 characters) the
        // first comma is at 3, giving ham; from 4 none is found, so min gives 9 and egg=2 is
        // taken; at becomes 10 and the loop ends. Without min, npos + 1 would wrap at to 0 and the
        // loop would start over.
        for (std::size_t at = 0; at <= v.size();) {
          const auto comma = std::min(v.find(',', at), v.size());
          if (comma > at) request.exposures.push_back(ParseChoice(v.substr(at, comma - at)));
          at = comma + 1;
        }
      } else if (arg == "--by") {
        request.by = v;
      } else if (arg == "--design") {
        design = v;
      } else if (arg == "--sheet") {
        request.file.sheet = v;
      } else if (arg == "--missing") {
        request.missing.push_back(v);
      } else if (arg == "--lang") {
        language = v;
      } else {
        level = v;
      }
    } else if (!arg.starts_with("--") && request.file.path.empty()) {
      request.file.path = arg;
    } else {
      err << "kestravo: outbreak takes FILE --outcome COL[=VALUE] and the options of kestravo outbreak --help, not \""
          << arg << "\"\n";
      return kRefused;
    }
  }
  if (request.file.path.empty()) {
    err << "kestravo: outbreak needs the name of a line-list file\n";
    return kRefused;
  }
  // --outcome =yes is given but names no column, hence both tests.
  if (!outcome_given || request.outcome.column.empty()) {
    err << "kestravo: outbreak needs the outcome column: --outcome COL[=VALUE]\n";
    return kRefused;
  }
  if (design != "cohort" && design != "case-control") {
    err << "kestravo: --design takes cohort or case-control, not \"" << design << "\"\n";
    return kRefused;
  }
  if (json && csv) {
    err << "kestravo: --json and --csv exclude each other\n";
    return kRefused;
  }
  // Checked after the whole command line is read, since --by and --outcome may follow --exposures.
  for (const ValueChoice& e : request.exposures)
    if (e.column == request.outcome.column || (!request.by.empty() && e.column == request.by)) {
      err << "kestravo: " << e.column << " is the outcome or the stratifying column, not an exposure\n";
      return kRefused;
    }
  // An empty by cannot match here, because the outcome column was found non-empty above.
  if (request.by == request.outcome.column) {
    err << "kestravo: --by " << request.by << " is the outcome column\n";
    return kRefused;
  }
  request.design = design == "cohort" ? OutbreakDesign::Cohort : OutbreakDesign::CaseControl;
  const bool cohort = request.design == OutbreakDesign::Cohort;
  AttackRateAnalyses with;
  with.crude = Named(analyses, cohort ? "cohort" : "case-control");
  with.stratified = request.by.empty() ? nullptr : Named(analyses, cohort ? "cohort-strata" : "case-control-strata");
  // A missing stratified analysis counts just when --by was given; otherwise its null pointer is
  // expected.
  if (!with.crude || (!request.by.empty() && !with.stratified)) {
    err << "kestravo: this program has no " << (cohort ? "cohort" : "case-control") << " analysis\n";
    return kFailed;
  }
  // A copy, so that the level and language set for this table can be undone for later work in the
  // same process.
  const Settings saved = CurrentSettings();
  if (!SetConfidence(level, err)) return kRefused;
  if (!LoadLanguage(language, search, err)) {
    CurrentSettings() = saved;
    // One of the three known codes that still fails to load counts as an unreadable file, exit
    // code 1; another word is a refusal, 2.
    return language == "eng" || language == "fra" || language == "spa" ? kFailed : kRefused;
  }
  const AttackRateTable table = MakeAttackRateTable(request, with);
  int code = kDone;
  if (!table.status.ok()) {
    err << "kestravo: " << table.status.message << "\n";
    code = table.status.outcome == ReadOutcome::Failed ? kFailed : kRefused;
  } else {
    // The text report is made whatever the format, as JsonTable carries its lines too.
    TextReport report;
    WriteAttackRateReport(table, FileName(request.file.path), report);
    WriteMethodsBlock(report);
    if (json) out << JsonTable(table, FileName(request.file.path), language, report);
    else if (csv) out << CsvTable(table);
    else out << report.Text();
  }
  // Restored after the writing, because JsonTable reads the confidence text from the current
  // settings. A table that failed comes through here too.
  CurrentSettings() = saved;
  return code;
}
