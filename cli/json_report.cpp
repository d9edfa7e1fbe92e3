#include "cli/json_report.h"

#include <cstdio>

namespace {

// Each line of the report, without its line end.
void WriteLines(JsonWriter& json, std::string_view text) {
  json.BeginArray();
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    json.String(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  json.EndArray();
}

}  // namespace

void WriteReportJson(JsonWriter& json, const ReportContext& context, const RunInputs& inputs,
                     const TextReport& report, const GraphText& graph, long long line) {
  const AnalysisDescriptor& analysis = *context.analysis;
  const FormSpec& form = analysis.form;
  const AnalysisValues& values = inputs.values;
  json.BeginObject();
  if (line > 0) json.Key("line").Integer(line);
  json.Key("analysis").String(analysis.name);
  json.Key("language").String(context.language);
  json.Key("confidence").String(context.confidence);
  json.Key("inputs").BeginObject();
  for (std::size_t i = 0; i < form.fields.size() && i < values.fields.size(); ++i)
    json.Key(form.fields[i].name).Number(values.fields[i]);
  json.EndObject();
  if (form.max_rows > 0) {
    json.Key("rows").BeginArray();
    for (const auto& row : values.rows) {
      json.BeginArray();
      for (long double v : row) json.Number(v);
      json.EndArray();
    }
    json.EndArray();
  }
  if (!form.choices.empty() || !form.checks.empty() || !analysis.questions.empty()) {
    json.Key("options").BeginObject();
    for (std::size_t i = 0; i < form.choices.size() && i < values.choices.size(); ++i) {
      const auto& choice = form.choices[i];
      const auto k = static_cast<std::size_t>(values.choices[i]);
      json.Key(choice.option).String(k < choice.values.size() ? choice.values[k] : "");
    }
    for (std::size_t i = 0; i < form.checks.size() && i < values.checks.size(); ++i)
      json.Key(form.checks[i].option).Bool(values.checks[i]);
    for (const auto& q : analysis.questions) {
      auto it = inputs.answers.find(q.option);
      json.Key(q.option).Bool(it != inputs.answers.end() ? it->second : q.default_yes);
    }
    json.EndObject();
  }
  json.Key("report");
  WriteLines(json, report.Text());
  json.Key("numbers").BeginObject();
  // A name recorded twice is one member, at its first place, with the last
  // value (as TextReport::Find gives it).
  const auto& numbers = report.Numbers();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    bool seen = false;
    for (std::size_t j = 0; j < i && !seen; ++j) seen = numbers[j].first == numbers[i].first;
    if (!seen) json.Key(numbers[i].first).Number(*report.Find(numbers[i].first));
  }
  json.EndObject();
  json.Key("methods").BeginObject();
  const auto& methods = report.Methods();
  for (std::size_t i = 0; i < methods.size(); ++i) {
    bool seen = false;
    for (std::size_t j = 0; j < i && !seen; ++j) seen = std::string_view(methods[j]->value) == methods[i]->value;
    if (!seen) json.Key(methods[i]->value).String(methods[i]->name);
  }
  json.EndObject();
  json.Key("graph_text").BeginObject();
  for (int k = 1; k <= GraphText::kSlots; ++k) {
    if (graph[k].empty()) continue;
    char key[8];
    std::snprintf(key, sizeof key, "%d", k);
    json.Key(key).String(graph[k]);
  }
  json.EndObject();
  if (!analysis.chart_slots.empty()) {
    json.Key("chart_slots").BeginObject();
    for (const ChartSlot& slot : analysis.chart_slots)
      if (!graph[slot.slot].empty()) json.Key(slot.name).String(graph[slot.slot]);
    json.EndObject();
  }
  json.EndObject();
}
