#include "cli/console_interaction.h"

#include <ostream>
#include <vector>

namespace {

// The box's lines, without its blank lines and centring marks.
std::vector<std::string> BoxLines(const std::string& msg) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : msg) {
    if (c == '\n') {
      if (!line.empty()) lines.push_back(line);
      line.clear();
    } else if (c != '\x03' && c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A first line that ends with a colon ("Invalid data: ") heads the lines
// below it; "" when the first line is a line of its own.
std::string HeadingOf(const std::vector<std::string>& lines) {
  if (lines.size() < 2) return "";
  std::string heading = lines.front();
  while (!heading.empty() && heading.back() == ' ') heading.pop_back();
  return !heading.empty() && heading.back() == ':' ? heading + " " : "";
}

}  // namespace

std::uint16_t ConsoleInteraction::MessageBox(const std::string& msg, std::uint16_t options, const BoxBounds*) {
  // One line per line of the box; a heading is written before each line it
  // heads instead of alone, so that every line says what was refused and
  // why.
  const std::vector<std::string> lines = BoxLines(msg);
  const std::string heading = HeadingOf(lines);
  for (std::size_t k = heading.empty() ? 0 : 1; k < lines.size(); ++k) err_ << prefix_ << heading << lines[k] << '\n';
  if (options & mfYesButton) return cmYes;
  if (options & mfNoButton) return cmNo;
  if (options & mfOKButton) return cmOK;
  if (options & mfCancelButton) return cmCancel;
  return cmOK;
}

bool ConsoleInteraction::Ask(std::string_view question, const std::string&, bool byDefault) {
  auto it = answers_.find(question);
  return it != answers_.end() ? it->second : byDefault;
}
