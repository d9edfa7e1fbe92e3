/*
 * Writes the schema as one run of JsonWriter calls in output order, so each Begin needs its End at
 * the right place in the chain. RunSchema lays down the frame and puts two definitions under
 * $defs: ReportSchema's, driven by the analysis's descriptor, and ErrorSchema's, the same for each
 * analysis. The helpers write one complete value each and rely on the caller having written its
 * key. The report and error objects are closed to unlisted members, so a member added to either
 * output has to be added here as well.
 */
#include "cli/run_schema.h"

#include "cli/json_writer.h"
#include "cli/recorded_numbers.h"

namespace {

void FieldSchema(JsonWriter& json, const FieldSpec& field) {
  json.BeginObject().Key("description").String(field.description);
  json.Key("type").String(field.integer ? "integer" : "number");
  // Both limits at 0 mean that the field has no range; 0 to 100 writes both keys, the 0 included.
  if (field.min != 0 || field.max != 0) json.Key("minimum").Number(field.min).Key("maximum").Number(field.max);
  json.EndObject();
}

// {"type": "object", "properties": {NAME: {"type": ...}...}, "additionalProperties": false},
// the members' type written by `type`.
void ClosedObject(JsonWriter& json, const std::vector<std::string>& names, void (*type)(JsonWriter&)) {
  json.BeginObject().Key("type").String("object").Key("properties").BeginObject();
  for (const std::string& name : names) {
    json.Key(name).BeginObject().Key("type");
    // The key "type" is already written, so `type` must add exactly one value: a type name or an
    // array of them.
    type(json);
    json.EndObject();
  }
  json.EndObject().Key("additionalProperties").Bool(false).EndObject();
}

// A number that is not finite is written as null.
void NumberOrNull(JsonWriter& json) { json.BeginArray().String("number").String("null").EndArray(); }
void Text(JsonWriter& json) { json.String("string"); }

void ReportSchema(JsonWriter& json, const AnalysisDescriptor& analysis) {
  const FormSpec& form = analysis.form;
  // The same test decides both that "rows" is required and that it is described, so the closed
  // object never requires a member it does not allow.
  const bool rows = form.max_rows > 0 && !form.row_fields.empty();
  json.BeginObject().Key("type").String("object").Key("required").BeginArray();
  for (const char* name : {"analysis", "language", "confidence", "inputs", "report", "numbers", "methods", "graph_text"})
    json.String(name);
  if (rows) json.String("rows");
  json.EndArray().Key("properties").BeginObject();
  // Described but not required, since a report carries a line number only with --input.
  json.Key("line").BeginObject().Key("type").String("integer").Key("minimum").Integer(1).EndObject();
  json.Key("analysis").BeginObject().Key("const").String(analysis.name).EndObject();
  json.Key("language").BeginObject().Key("enum").BeginArray().String("eng").String("fra").String("spa");
  json.EndArray().EndObject();
  json.Key("confidence").BeginObject().Key("type").String("string").EndObject();

  json.Key("inputs").BeginObject().Key("type").String("object").Key("properties").BeginObject();
  for (const FieldSpec& field : form.fields) {
    json.Key(field.name);
    FieldSchema(json, field);
  }
  json.EndObject().Key("required").BeginArray();
  // Each input is required, and closing the object afterwards makes the field names an exact set.
  for (const FieldSpec& field : form.fields) json.String(field.name);
  json.EndArray().Key("additionalProperties").Bool(false).EndObject();

  if (rows) {
    // A row holds the row fields in order, or fewer (a square table, a
    // table whose columns are chosen).
    json.Key("rows").BeginObject().Key("type").String("array");
    json.Key("minItems").Integer(form.min_rows).Key("maxItems").Integer(form.max_rows);
    json.Key("items").BeginObject().Key("type").String("array").Key("prefixItems").BeginArray();
    for (const FieldSpec& field : form.row_fields) FieldSchema(json, field);
    // prefixItems alone would let extra values through; `items` false stops them. With three row
    // fields, a row of two or three values passes and a row of four fails.
    json.EndArray().Key("items").Bool(false).EndObject().EndObject();
  }

  // An analysis without choices, check boxes or questions gets no "options" property, and the
  // closed report then refuses that member altogether.
  if (!form.choices.empty() || !form.checks.empty() || !analysis.questions.empty()) {
    json.Key("options").BeginObject().Key("type").String("object").Key("properties").BeginObject();
    for (const ChoiceSpec& choice : form.choices) {
      json.Key(choice.option).BeginObject().Key("description").String(choice.description).Key("enum").BeginArray();
      for (const std::string& value : choice.values) json.String(value);
      json.EndArray().EndObject();
    }
    for (const CheckSpec& check : form.checks)
      json.Key(check.option).BeginObject().Key("description").String(check.description).Key("type").String("boolean").EndObject();
    // Questions are given as yes or no on the command line but described as booleans here, like
    // check boxes.
    for (const QuestionSpec& question : analysis.questions)
      json.Key(question.option).BeginObject().Key("description").String(question.description).Key("type").String("boolean").EndObject();
    json.EndObject().Key("additionalProperties").Bool(false).EndObject();
  }

  json.Key("report").BeginObject().Key("type").String("array").Key("items").BeginObject();
  json.Key("type").String("string").EndObject().EndObject();
  json.Key("numbers");
  // The names are allowed, not required, so a report may leave some out; a number recorded under a
  // name that the descriptor's patterns do not yield fails validation.
  ClosedObject(json, RecordedNumbers(analysis), NumberOrNull);
  // The method of each interval and test, under the value it belongs to.
  json.Key("methods").BeginObject().Key("type").String("object").Key("additionalProperties").BeginObject();
  json.Key("type").String("string").EndObject().EndObject();
  json.Key("graph_text").BeginObject().Key("type").String("object").Key("patternProperties").BeginObject();
  // Keys are whole numbers from 1 without leading zeros: "1" and "12" match, "0" and "01" do not.
  json.Key("^[1-9][0-9]*$").BeginObject().Key("type").String("string").EndObject().EndObject();
  json.Key("additionalProperties").Bool(false).EndObject();
  if (!analysis.chart_slots.empty()) {
    std::vector<std::string> slots;
    for (const ChartSlot& slot : analysis.chart_slots) slots.push_back(slot.name);
    json.Key("chart_slots");
    ClosedObject(json, slots, Text);
  }
  // With --from: the line list the table was built from.
  json.Key("line_list").BeginObject().Key("type").String("object").Key("required").BeginArray();
  // These members must be present, but the object stays open and their types are not checked.
  for (const char* name : {"file", "rows_read", "rows_used", "rows_left_out", "left_out", "tables"}) json.String(name);
  json.EndArray().EndObject();
  json.EndObject().Key("additionalProperties").Bool(false).EndObject();
}

void ErrorSchema(JsonWriter& json) {
  json.BeginObject().Key("type").String("object").Key("required").BeginArray().String("error").String("exit_code");
  json.EndArray().Key("properties").BeginObject();
  json.Key("line").BeginObject().Key("type").String("integer").Key("minimum").Integer(1).EndObject();
  json.Key("error").BeginObject().Key("type").String("string").EndObject();
  // The exit code can only be 1 or 2, so an error object with 0 is refused.
  json.Key("exit_code").BeginObject().Key("enum").BeginArray().Integer(1).Integer(2).EndArray().EndObject();
  json.EndObject().Key("additionalProperties").Bool(false).EndObject();
}

}  // namespace

std::string RunSchema(const AnalysisDescriptor& analysis) {
  JsonWriter json(JsonWriter::kEveryLevel);
  json.BeginObject();
  json.Key("$schema").String("https://json-schema.org/draft/2020-12/schema");
  json.Key("title").String("kestravo run " + analysis.name + " --json");
  json.Key("description").String(analysis.summary);
  // oneOf wants exactly one match. The two cannot overlap: a report must have "analysis", which
  // the closed error object refuses, and an error must have "error", which the closed report
  // refuses.
  json.Key("oneOf").BeginArray().BeginObject().Key("$ref").String("#/$defs/report").EndObject();
  json.BeginObject().Key("$ref").String("#/$defs/error").EndObject().EndArray();
  json.Key("$defs").BeginObject().Key("report");
  ReportSchema(json, analysis);
  // The names "report" and "error" under $defs must stay the same as in the two $ref paths above,
  // or the references lead nowhere.
  json.Key("error");
  ErrorSchema(json);
  json.EndObject().EndObject();
  return json.Text() + "\n";
}
