/*
 * Builds JSON text in one string, with the separators worked out from state instead of by the
 * caller. Each value method first calls BeforeValue, which reads has_items_, a stack with one flag
 * per open container, and after_key_, set by Key and cleared by the value that follows. The
 * nesting itself is not checked: a Key belongs in an object, and an End call needs a container
 * open.
 */
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>

void JsonWriter::NewLine() {
  text_ += '\n';
  text_.append(2 * has_items_.size(), ' ');
}

// The value after a key continues the member, whose comma Key has already placed. With a line
// depth of 1, the members of the outer object go on lines of their own and those of a nested one
// are parted by a comma and a space.
void JsonWriter::BeforeValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (has_items_.empty()) return;
  const bool broken = Broken();
  if (has_items_.back()) text_ += broken ? "," : ", ";
  has_items_.back() = true;
  if (broken) NewLine();
}

JsonWriter& JsonWriter::Open(char bracket) {
  BeforeValue();
  text_ += bracket;
  has_items_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  // Broken depends on the nesting depth, so it is asked before the pop, while NewLine comes after
  // it to indent the bracket one level less. An empty container closes on the same line, as {}.
  const bool broken = has_items_.back() && Broken();
  has_items_.pop_back();
  if (broken) NewLine();
  text_ += bracket;
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  BeforeValue();
  AppendQuoted(text_, name);
  text_ += ": ";
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeforeValue();
  AppendQuoted(text_, text);
  return *this;
}

JsonWriter& JsonWriter::Number(long double value) {
  BeforeValue();
  AppendNumber(text_, value);
  return *this;
}

JsonWriter& JsonWriter::Integer(long long value) {
  BeforeValue();
  char buf[24];
  text_.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

void JsonWriter::Clear() {
  text_.clear();
  has_items_.clear();
  after_key_ = false;
}

std::string JsonWriter::TakeLine() {
  text_ += '\n';
  std::string line = std::move(text_);
  // A moved-from string has no promised content, so Clear makes it empty and also drops the
  // nesting state.
  Clear();
  return line;
}

std::string JsonWriter::Quoted(std::string_view text) {
  std::string out;
  AppendQuoted(out, text);
  return out;
}

std::string JsonWriter::NumberText(long double value) {
  std::string out;
  AppendNumber(out, value);
  return out;
}

void JsonWriter::AppendQuoted(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  while (!text.empty()) {
    // The run of bytes that pass as they are, appended at once.
    std::size_t plain = 0;
    while (plain < text.size()) {
      const auto c = static_cast<unsigned char>(text[plain]);
      if (c < 0x20 || c == '"' || c == '\\') break;
      ++plain;
    }
    out.append(text.substr(0, plain));
    if (plain == text.size()) break;
    const auto c = static_cast<unsigned char>(text[plain]);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    text.remove_prefix(plain + 1);
  }
  out += '"';
}

void JsonWriter::AppendNumber(std::string& out, long double value) {
  // The computations work in extended precision; what leaves the program
  // is the double nearest, in the fewest digits that read back to it.
  const double d = static_cast<double>(value);
  // Tested after the narrowing, so a long double too large for a double is written as null as
  // well.
  if (!std::isfinite(d)) {
    out += "null";
    return;
  }
  char buf[32];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, d).ptr);
}
