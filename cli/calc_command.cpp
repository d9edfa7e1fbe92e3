/*
 * Sorts the words into the --json flag and one word of keys, checks the keys before the calculator
 * sees them, plays them through a fresh DeskCalc and writes its display as text or JSON.
 */
#include "cli/calc_command.h"

#include "accessories/desk_calc.h"
#include "cli/json_writer.h"
#include "platform/utf8.h"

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
  std::string typed = keys[0];
  for (char32_t key : Utf8Decode(typed)) {
    // Backspace (8) and carriage return (13) are refused here even when IsKey accepts them.
    if (DeskCalc::IsKey(key) && key != 8 && key != 13) continue;
    err << "kestravo: calc: \"" << Utf8Encode(key)
        << "\" is not a calculator key (digits . + - * / % = S _ C)\n";
    return 2;
  }
  // 2*3+4 is played as 2*3+4=, but the JSON and the error message quote keys[0], without the added
  // sign.
  if (!typed.ends_with("=")) typed += '=';
  DeskCalc calc;
  calc.Keys(typed);
  if (calc.State() == DeskCalc::Status::Error) {
    err << "kestravo: calc: " << keys[0]
        << " ends in the calculator's error (a division by zero, the square root of a negative number or a "
           "number too large to show)\n";
    return 2;
  }
  if (json) {
    JsonWriter writer(1);
    writer.BeginObject().Key("analysis").String("calc").Key("keys").String(keys[0]);
    writer.Key("display").String(calc.Display()).EndObject();
    out << writer.Text() << "\n";
  } else {
    out << calc.Display() << "\n";
  }
  return 0;
}
