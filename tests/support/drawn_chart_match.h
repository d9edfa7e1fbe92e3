#pragma once
// Comparing a chart drawn on the recording canvas with the drawing a golden
// case holds, element by element: texts, colours and styles equal,
// coordinates within a tolerance, so that a rounding change does not fail a
// chart that looks the same.

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace drawn_chart {

// A transcript line as its text outside quotes, with every integer there
// replaced by "#", and those integers in order.
struct Shape {
  std::string skeleton;
  std::vector<long> numbers;
};

inline Shape ShapeOf(const std::string& line) {
  Shape s;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
    const bool digit = c >= '0' && c <= '9';
    const bool sign = c == '-' && i + 1 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '9' &&
                      (i == 0 || line[i - 1] == ',' || line[i - 1] == ' ');
    if (!quoted && (digit || sign)) {
      std::size_t end = i + 1;
      while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
      s.numbers.push_back(std::strtol(line.substr(i, end - i).c_str(), nullptr, 10));
      s.skeleton += '#';
      i = end - 1;
      continue;
    }
    s.skeleton += c;
  }
  return s;
}

inline bool Matches(const std::string& expected, const std::string& actual, long tolerance) {
  const Shape e = ShapeOf(expected), a = ShapeOf(actual);
  if (e.skeleton != a.skeleton || e.numbers.size() != a.numbers.size()) return false;
  for (std::size_t i = 0; i < e.numbers.size(); ++i)
    if (std::labs(e.numbers[i] - a.numbers[i]) > tolerance) return false;
  return true;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace drawn_chart

// "" when `drawn` matches `expected` line by line within `tolerance`; else
// the first element that differs and the whole chart as drawn.
inline std::string DrawnChartDifference(const std::string& expected, const std::string& drawn, long tolerance) {
  const std::vector<std::string> e = drawn_chart::Lines(expected), a = drawn_chart::Lines(drawn);
  std::size_t i = 0;
  while (i < e.size() && i < a.size() && drawn_chart::Matches(e[i], a[i], tolerance)) ++i;
  if (i == e.size() && i == a.size()) return "";
  return "element " + std::to_string(i + 1) + " differs:\n  expected: " + (i < e.size() ? e[i] : "(nothing more)") +
         "\n  drawn:    " + (i < a.size() ? a[i] : "(nothing more)") + "\nthe whole chart as drawn:\n" + drawn;
}
