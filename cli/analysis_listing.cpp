/*
 * Describes analyses for a reader as indented text, or for a program as one JSON array, both drawn
 * from the same descriptors. Menus hold no names of their entries, only counts, so an analysis
 * belongs to a menu by its position in the list. Both writers first see whether the counts add up
 * to the length of the list and leave the menus out when they don't. Text goes to the stream entry
 * by entry, while the JSON is built whole and written at the end.
 */
#include "cli/analysis_listing.h"

#include <ostream>

#include "analyses/run_inputs.h"
#include "cli/json_writer.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"

namespace {

std::string MenuHeading(const AnalysisMenu& menu) {
  // The tildes in a menu text mark its hotkey and must not show in a heading. A submenu key of 0
  // means there is no submenu, and the heading is then the menu's text alone.
  std::string heading = StripTilde(GetStr(menu.menu_key));
  if (menu.submenu_key != 0) heading += " / " + StripTilde(GetStr(menu.submenu_key));
  return heading;
}

// The order follows the command line: values given by position, then rows, then everything given
// with "--". The form's fields are therefore walked twice, split by whether they have an option
// name.
void ListOne(const AnalysisDescriptor& analysis, std::ostream& out) {
  out << analysis.name << "  " << analysis.summary << (analysis.chart || analysis.report_chart ? "" : " (no chart)") << "\n";
  const FormSpec& form = analysis.form;
  for (const auto& field : form.fields)
    if (field.option.empty())
      out << "    " << field.name << "  " << field.description << ", " << RangeText(field) << "\n";
  // Rows exist only when the form allows at least one and names their fields; the JSON writer
  // applies the same test.
  if (form.max_rows > 0 && !form.row_fields.empty()) {
    out << "    then " << RowCountText(form) << " rows, each " << RowShape(analysis) << ":\n";
    for (const auto& field : form.row_fields)
      out << "      " << field.name << "  " << field.description << ", " << RangeText(field) << "\n";
  }
  for (const auto& field : form.fields)
    if (!field.option.empty())
      out << "    --" << field.option << " " << field.name << "  " << field.description << ", " << RangeText(field)
          << " (default " << RealToStr(field.initial, 0, field.integer ? 0 : 4) << ")\n";
  for (const auto& choice : form.choices) {
    std::string values;
    for (const auto& v : choice.values) values += (values.empty() ? "" : "|") + v;
    // A negative index turns into a huge unsigned one, so the single test below catches it along
    // with one past the end and prints "?".
    const std::size_t d = static_cast<std::size_t>(choice.default_index);
    out << "    --" << choice.option << " " << values << "  " << choice.description << " (default "
        << (d < choice.values.size() ? choice.values[d] : std::string("?")) << ")\n";
  }
  for (const auto& check : form.checks)
    out << "    --" << check.option << "  " << check.description << " (default "
        << (check.default_on ? "on" : "off") << ")\n";
  for (const auto& question : analysis.questions)
    out << "    --" << question.option << " yes|no  " << question.description << " (default "
        << (question.default_yes ? "yes" : "no") << ")\n";
}

}  // namespace

void WriteAnalysisList(const std::vector<AnalysisDescriptor>& analyses, const std::vector<AnalysisMenu>& menus,
                       std::ostream& out) {
  std::size_t covered = 0;
  for (const AnalysisMenu& menu : menus) covered += menu.count;
  // Only the total is compared: counts of 3 and 2 fit a list of 5, while a list of 6 is written
  // without headings.
  if (covered != analyses.size()) {
    for (const AnalysisDescriptor& analysis : analyses) ListOne(analysis, out);
    return;
  }
  // Runs on across the menus instead of restarting in each. The equal totals checked above keep it
  // inside the list.
  std::size_t next = 0;
  for (const AnalysisMenu& menu : menus) {
    out << "# " << MenuHeading(menu) << "\n";
    for (std::size_t i = 0; i < menu.count; ++i) ListOne(analyses[next++], out);
  }
}

namespace {

// A field as JSON: its name, what it is, its range and kind.
void FieldJson(JsonWriter& json, const FieldSpec& field) {
  json.BeginObject().Key("name").String(field.name).Key("description").String(field.description);
  json.Key("min").Number(field.min).Key("max").Number(field.max).Key("integer").Bool(field.integer).EndObject();
}

}  // namespace

void WriteAnalysisListJson(const std::vector<AnalysisDescriptor>& analyses, const std::vector<AnalysisMenu>& menus,
                           std::ostream& out) {
  std::vector<std::string> headings;
  // Repeats each heading once per entry, so that headings[a] belongs to analyses[a]: counts of 2
  // and 1 give A, A, B.
  for (const AnalysisMenu& menu : menus) headings.insert(headings.end(), menu.count, MenuHeading(menu));
  JsonWriter json;
  json.BeginArray();
  for (std::size_t a = 0; a < analyses.size(); ++a) {
    const AnalysisDescriptor& analysis = analyses[a];
    const FormSpec& form = analysis.form;
    json.BeginObject().Key("name").String(analysis.name).Key("summary").String(analysis.summary);
    // When the lengths differ the key is left out, and the index would not be valid for every
    // entry.
    if (headings.size() == analyses.size()) json.Key("menu").String(headings[a]);
    json.Key("chart").Bool(analysis.chart || analysis.report_chart).Key("values").BeginArray();
    for (const auto& f : form.fields)
      if (f.option.empty()) FieldJson(json, f);
    json.EndArray().Key("rows");
    if (form.max_rows > 0 && !form.row_fields.empty()) {
      json.BeginObject().Key("min").Integer(form.min_rows).Key("max").Integer(form.max_rows).Key("fields");
      json.BeginArray();
      for (const auto& f : form.row_fields) FieldJson(json, f);
      json.EndArray().EndObject();
    } else {
      // The key "rows" is already written and needs a value, so an analysis without rows gets
      // null.
      json.Null();
    }
    // Options of four sorts share this array, and "kind" tells them apart: value, choice, check or
    // question. The other keys depend on it; a value keeps its name and range in a nested "field".
    json.Key("options").BeginArray();
    for (const auto& field : form.fields) {
      if (field.option.empty()) continue;
      json.BeginObject().Key("option").String("--" + field.option).Key("kind").String("value").Key("field");
      FieldJson(json, field);
      // Passes on the number itself, where the text list shows at most four decimals.
      json.Key("default").Number(field.initial).EndObject();
    }
    for (const auto& choice : form.choices) {
      const std::size_t d = static_cast<std::size_t>(choice.default_index);
      json.BeginObject().Key("option").String("--" + choice.option).Key("kind").String("choice");
      json.Key("description").String(choice.description).Key("values").BeginArray();
      for (const auto& v : choice.values) json.String(v);
      // An index outside the values gives an empty string here, not the "?" of the text list.
      json.EndArray().Key("default").String(d < choice.values.size() ? choice.values[d] : std::string());
      json.EndObject();
    }
    for (const auto& check : form.checks) {
      json.BeginObject().Key("option").String("--" + check.option).Key("kind").String("check");
      json.Key("description").String(check.description).Key("default").Bool(check.default_on).EndObject();
    }
    for (const auto& question : analysis.questions) {
      json.BeginObject().Key("option").String("--" + question.option).Key("kind").String("question");
      json.Key("values").BeginArray().String("yes").String("no").EndArray();
      json.Key("description").String(question.description);
      json.Key("default").String(question.default_yes ? "yes" : "no").EndObject();
    }
    json.EndArray().EndObject();
  }
  json.EndArray();
  out << json.Text() << "\n";
}
