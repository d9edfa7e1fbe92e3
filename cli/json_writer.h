#pragma once
// The runner's one JSON writer: `kestravo run --json`, `kestravo list
// --json`, the error objects and the schemas are all written through it, so
// a string is escaped one way and a number has one form everywhere.
//
//   JsonWriter json;
//   json.BeginObject().Key("line").Integer(3).Key("risk_ratio").Number(2.0L).EndObject();
//   json.Text()  ->  {"line": 3, "risk_ratio": 2}
//
// Members and elements are separated by ", " on one line; a writer given
// a depth puts those of containers to that depth each on its own line,
// indented by two spaces a level (deeper ones stay on one line). A number is the
// shortest text that reads back to the same double (16.666666666666668);
// one that is not finite is null. Strings are taken as UTF-8 and pass
// through whole; quotes, backslashes and controls are escaped.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
 public:
  static constexpr int kEveryLevel = 1000;
  explicit JsonWriter(int line_depth = 0) : line_depth_(line_depth) {}

  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }
  // The name of the next member of the object open.
  JsonWriter& Key(std::string_view name);

  JsonWriter& String(std::string_view text);
  JsonWriter& Number(long double value);
  JsonWriter& Integer(long long value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  const std::string& Text() const { return text_; }
  // Empties the text for the next value, keeping its storage.
  void Clear();
  // The text, ended by a line feed, moved out; the writer is left empty.
  std::string TakeLine();

  // `text` as a JSON string, quotes included.
  static std::string Quoted(std::string_view text);
  // `value` as the shortest text that reads back to the same double.
  static std::string NumberText(long double value);

 private:
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  // The separator and line break before a value (none after a key).
  void BeforeValue();
  bool Broken() const { return static_cast<int>(has_items_.size()) <= line_depth_; }
  void NewLine();
  static void AppendQuoted(std::string& out, std::string_view text);
  static void AppendNumber(std::string& out, long double value);

  int line_depth_;
  std::string text_;
  std::vector<bool> has_items_;  // one per container open
  bool after_key_ = false;
};
