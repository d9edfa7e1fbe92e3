/*
 * Turns the bytes of a language file into texts indexed by key, and answers look-ups from the list
 * in force. Load reads the file and hands it to Parse, which cuts it into lines and passes each
 * text through Unescape; Load then checks the list against the required keys. Those keys sit in
 * one static vector, so they must be set before a Load for the check to cover them.
 * SetCurrentStrings moves a finished list into the current services, where GetStr finds it.
 */
#include "ui/language_strings.h"

#include <algorithm>

#include "platform/os/bounded_read.h"
#include "ui/services.h"
#include "ui/conversions.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes the escapes of one text; false on an unknown or cut escape.
bool Unescape(std::string_view raw, std::string& out) {
  out.clear();
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // The run up to the next escape goes as it is.
    const std::size_t escape = std::min(raw.find('\\', i), raw.size());
    out.append(raw.substr(i, escape - i));
    // `i` moves onto the backslash, and each case leaves it on the last character of its escape,
    // so the loop's ++i begins the next run just behind it.
    i = escape;
    if (i == raw.size()) break;
    if (++i == raw.size()) return false;
    switch (raw[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      case '"': out += '"'; break;
      case 'x': {
        // Both digits must lie inside the text: in "\x4" the x is at 1 and the size is 3, so 1 + 2
        // >= 3 refuses it.
        if (i + 2 >= raw.size()) return false;
        int hi = HexDigit(raw[i + 1]), lo = HexDigit(raw[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return true;
}

StringList& Current() { return CurrentServices().strings; }

}  // namespace

bool StringList::Parse(std::string_view text, std::string* error) {
  int line_no = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // For a last line without a line end this passes text.size(), which ends the loop.
    pos = end + 1;
    // Blank and comment lines count too, so the number in a message matches the line in the file.
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;

    auto fail = [&](const char* why) {
      if (error) *error = "line " + std::to_string(line_no) + ": " + why;
      return false;
    };
    std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos || tab == 0) return fail("expected a key number, a tab and a text");
    int key = 0;
    for (char c : line.substr(0, tab)) {
      // The limit is tested before a digit is added, so 1000009 is the largest key that passes.
      // This keeps `key` from overflowing and bounds the size of the table.
      if (c < '0' || c > '9' || key > 100000) return fail("the key is not a number");
      key = key * 10 + (c - '0');
    }
    std::string_view raw = line.substr(tab + 1);
    // The size test keeps a lone quote from serving as both ends of a pair.
    if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') raw = raw.substr(1, raw.size() - 2);
    std::string decoded;
    if (!Unescape(raw, decoded)) return fail("bad backslash escape");
    // Of the texts of one key, the last read replaces the others.
    const auto at = static_cast<std::size_t>(key);
    // Both vectors grow together; Text checks the size of one and indexes both.
    if (at >= texts_.size()) {
      texts_.resize(at + 1);
      present_.resize(at + 1);
    }
    texts_[at] = std::move(decoded);
    // The mark tells a key with an empty text, which counts as present, from a gap between keys.
    present_[at] = true;
  }
  return true;
}

std::vector<int>& RequiredKeys() {
  static std::vector<int> keys;
  return keys;
}

void RequireLanguageKeys(std::vector<int> keys) { RequiredKeys() = std::move(keys); }

bool StringList::Load(const std::string& path, std::string* error) {
  std::string content;
  const ReadStatus status = ReadRegularFile(path, kMaxBytes, content);
  if (status != ReadStatus::Ok) {
    if (error) *error = "cannot read " + path + ": " + ReadStatusText(status);
    return false;
  }
  if (!Parse(content, error)) {
    if (error) *error = path + ", " + *error;
    return false;
  }
  std::string missing;
  int count = 0;
  for (int key : RequiredKeys()) {
    if (Has(key)) continue;
    // All missing keys are counted but five at most are listed, so seven give "lacks 7" and five
    // numbers followed by "...".
    if (++count <= 5) missing += (missing.empty() ? "" : ", ") + std::to_string(key);
  }
  if (count > 0) {
    if (error)
      *error = path + " lacks " + std::to_string(count) + " of the program's texts (" + missing +
               (count > 5 ? ", ..." : "") + ")";
    // A refused file leaves the list empty, not half usable.
    texts_.clear();
    present_.clear();
    return false;
  }
  return true;
}

const std::string* StringList::Text(int key) const {
  const auto at = static_cast<std::size_t>(key);
  return key >= 0 && at < texts_.size() && present_[at] ? &texts_[at] : nullptr;
}

const std::string& StringList::Get(int key) const {
  static const std::string empty;
  const std::string* text = Text(key);
  return text ? *text : empty;
}

std::vector<int> StringList::Keys() const {
  std::vector<int> keys;
  for (std::size_t key = 0; key < texts_.size(); ++key)
    if (present_[key]) keys.push_back(static_cast<int>(key));
  return keys;
}

void SetCurrentStrings(StringList list) {
  // Each language file names its decimal mark; every number shown after
  // the switch takes it.
  SetDecimalMark(list.Get(kDecimalMarkKey) == "," ? ',' : '.');
  // The decimal mark has to be read before this move, which takes the texts out of `list`.
  Current() = std::move(list);
}

// The reference can point into the list in force, so copy the text if it is needed after a switch
// of language.
const std::string& GetStr(int key) { return Current().Get(key); }

std::string FormatStr(std::string text, const std::string& value) {
  for (std::size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + value.size()))
    text.replace(at, 2, value);
  return text;
}
