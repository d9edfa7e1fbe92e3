/*
 * Answers a computation's boxes and questions without a user: message lines go to the error
 * stream, and replies come from the button flags or the stored answers.
 */
#include "cli/console_interaction.h"

#include <ostream>

std::uint16_t ConsoleInteraction::MessageBox(const std::string& msg, std::uint16_t options, const BoxBounds*) {
  // One line per line of the box, without its blank lines and centring marks.
  std::string line;
  auto flush = [&] {
    if (!line.empty()) err_ << prefix_ << line << '\n';
    line.clear();
  };
  for (char c : msg) {
    if (c == '\n')
      flush();
    else if (c != '\x03' && c != '\r')
      line += c;
  }
  flush();
  // The order of the tests sets the priority: Yes and No together give cmYes.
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
