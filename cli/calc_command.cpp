/*
 * Feeds one word of keys to a fresh DeskCalc and prints the display it ends with, as plain text or
 * as a small JSON object. Words other than --json count as keys, so the flag may stand before or
 * after them.
 */
#include "cli/calc_command.h"

#include "accessories/desk_calc.h"

namespace {

// `text` as a JSON string.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char ch : text) {
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (static_cast<unsigned char>(ch) < 0x20) {
      static const char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[(ch >> 4) & 0xF];
      out += kHex[ch & 0xF];
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

}  // namespace

int RunCalculator(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  std::vector<std::string> keys;
  bool json = false;
  for (const std::string& word : words) {
    if (word == "--json")
      json = true;
    else
      keys.push_back(word);
  }
  if (keys.size() != 1) {
    err << "kestravo: calc takes its keys as one word, as in: kestravo run calc \"200+10%\"\n";
    return 2;
  }
  DeskCalc calc;
  calc.Keys(keys[0]);
  if (json)
    out << "{\n  \"analysis\": \"calc\",\n  \"keys\": " << Quoted(keys[0]) << ",\n  \"display\": "
        << Quoted(calc.Display()) << "\n}\n";
  else
    out << calc.Display() << "\n";
  return 0;
}
