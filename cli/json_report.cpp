#include "cli/json_report.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Quoted(std::string_view s) {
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

std::string Number(long double value) {
  if (!std::isfinite(value)) return "null";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.21Lg", value);
  return buf;
}

// The report's lines, without the line ends.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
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

std::string ReportJson(const Analysis& analysis, const std::vector<long double>& values, const std::string& language,
                       const std::string& confidence, const TextReport& report, const GraphText& graph) {
  std::string out = "{\n  \"analysis\": " + Quoted(analysis.name) + ",\n  \"language\": " + Quoted(language) +
                    ",\n  \"confidence\": " + Quoted(confidence) + ",\n  \"inputs\": {";
  for (std::size_t i = 0; i < analysis.inputs.size() && i < values.size(); ++i)
    out += (i ? ", " : "") + Quoted(analysis.inputs[i].name) + ": " + Number(values[i]);
  out += "},\n  \"report\": [";
  const auto lines = Lines(report.Text());
  for (std::size_t i = 0; i < lines.size(); ++i) out += std::string(i ? "," : "") + "\n    " + Quoted(lines[i]);
  out += "\n  ],\n  \"numbers\": {";
  const auto& numbers = report.Numbers();
  for (std::size_t i = 0; i < numbers.size(); ++i)
    out += std::string(i ? "," : "") + "\n    " + Quoted(numbers[i].first) + ": " + Number(numbers[i].second);
  out += "\n  },\n  \"graph_text\": {";
  bool first = true;
  for (int k = 1; k <= GraphText::kSlots; ++k) {
    if (graph[k].empty()) continue;
    out += std::string(first ? "" : ",") + "\n    \"" + std::to_string(k) + "\": " + Quoted(graph[k]);
    first = false;
  }
  out += "\n  }\n}\n";
  return out;
}
