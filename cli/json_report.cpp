/*
 * Turns one computed analysis into a JSON object by appending text to a single string, its members
 * in a fixed order. ReportJson walks the analysis's form beside the run's values, then the
 * report's lines, numbers, methods and graph texts; string content is escaped by JsonString and
 * numbers are formatted by Number. Commas are placed by hand, from the loop index where no item is
 * skipped and from a flag where some are, so a new member must keep its neighbours' separators
 * right.
 */
#include "cli/json_report.h"

#include <cmath>
#include <cstdio>

std::string JsonString(std::string_view s) {
  std::string out = "\"";
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;  // UTF-8 passes through whole
        }
    }
  }
  return out + "\"";
}

namespace {

std::string Quoted(std::string_view s) { return JsonString(s); }

std::string Number(long double value) {
  // JSON has no infinity or NaN, so both become null.
  if (!std::isfinite(value)) return "null";
  char buf[64];
  // At most 21 significant digits are written, enough to bring back an 80-bit extended value; %g
  // drops trailing zeros, so 2 stays 2.
  std::snprintf(buf, sizeof buf, "%.21Lg", value);
  return buf;
}

// The report's lines, without the line ends.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  // A final line feed adds no empty line, while blank lines inside are kept. The views point into
  // text, which must outlive them.
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back(text);
      break;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

std::string ReportJson(const AnalysisDescriptor& analysis, const RunInputs& inputs, const std::string& language,
                       const std::string& confidence, const TextReport& report, const GraphText& graph) {
  const FormSpec& form = analysis.form;
  const AnalysisValues& values = inputs.values;
  std::string out = "{\n  \"analysis\": " + Quoted(analysis.name) + ",\n  \"language\": " + Quoted(language) +
                    ",\n  \"confidence\": " + Quoted(confidence) + ",\n  \"inputs\": {";
  for (std::size_t i = 0; i < form.fields.size() && i < values.fields.size(); ++i)
    out += (i ? ", " : "") + Quoted(form.fields[i].name) + ": " + Number(values.fields[i]);
  out += "},\n";
  if (form.max_rows > 0) {
    out += "  \"rows\": [";
    for (std::size_t r = 0; r < values.rows.size(); ++r) {
      out += r ? ", [" : "[";
      for (std::size_t j = 0; j < values.rows[r].size(); ++j) out += (j ? ", " : "") + Number(values.rows[r][j]);
      out += "]";
    }
    out += "],\n";
  }
  std::vector<std::string> options;
  for (std::size_t i = 0; i < form.choices.size() && i < values.choices.size(); ++i) {
    const auto& choice = form.choices[i];
    // A negative choice turns into a huge index here, so the range test below gives an empty
    // string for it, as for one past the end.
    const auto k = static_cast<std::size_t>(values.choices[i]);
    options.push_back(Quoted(choice.option) + ": " + Quoted(k < choice.values.size() ? choice.values[k] : ""));
  }
  for (std::size_t i = 0; i < form.checks.size() && i < values.checks.size(); ++i)
    options.push_back(Quoted(form.checks[i].option) + ": " + (values.checks[i] ? "true" : "false"));
  for (const auto& q : analysis.questions) {
    auto it = inputs.answers.find(q.option);
    const bool yes = it != inputs.answers.end() ? it->second : q.default_yes;
    options.push_back(Quoted(q.option) + ": " + (yes ? "true" : "false"));
  }
  if (!options.empty()) {
    out += "  \"options\": {";
    for (std::size_t i = 0; i < options.size(); ++i) out += (i ? ", " : "") + options[i];
    out += "},\n";
  }
  out += "  \"report\": [";
  const auto lines = Lines(report.Text());
  for (std::size_t i = 0; i < lines.size(); ++i) out += std::string(i ? "," : "") + "\n    " + Quoted(lines[i]);
  out += "\n  ],\n  \"numbers\": {";
  const auto& numbers = report.Numbers();
  for (std::size_t i = 0; i < numbers.size(); ++i)
    out += std::string(i ? "," : "") + "\n    " + Quoted(numbers[i].first) + ": " + Number(numbers[i].second);
  out += "\n  },\n  \"methods\": {";
  const auto& methods = report.Methods();
  for (std::size_t i = 0; i < methods.size(); ++i)
    out += std::string(i ? "," : "") + "\n    " + Quoted(methods[i]->value) + ": " + Quoted(methods[i]->name);
  out += "\n  },\n  \"graph_text\": {";
  bool first = true;
  for (int k = 1; k <= GraphText::kSlots; ++k) {
    // Unset slots are skipped, so the index cannot tell whether a comma is due; with slots 2 and 5
    // set, first drops the comma before 2 and lets it stand before 5.
    if (graph[k].empty()) continue;
    out += std::string(first ? "" : ",") + "\n    \"" + std::to_string(k) + "\": " + Quoted(graph[k]);
    first = false;
  }
  out += "\n  }";
  if (!analysis.chart_slots.empty()) {
    out += ",\n  \"chart_slots\": {";
    first = true;
    for (const ChartSlot& slot : analysis.chart_slots) {
      if (graph[slot.slot].empty()) continue;
      out += std::string(first ? "" : ",") + "\n    " + Quoted(slot.name) + ": " + Quoted(graph[slot.slot]);
      first = false;
    }
    out += "\n  }";
  }
  out += "\n}\n";
  return out;
}
