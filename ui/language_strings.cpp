#include "ui/language_strings.h"

#include <algorithm>

#include "platform/os/bounded_read.h"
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
    i = escape;
    if (i == raw.size()) break;
    if (++i == raw.size()) return false;
    switch (raw[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      case '"': out += '"'; break;
      case 'x': {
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

StringList& Current() {
  static StringList list;
  return list;
}

}  // namespace

void StringList::Order() {
  if (std::is_sorted(texts_.begin(), texts_.end(), [](const auto& a, const auto& b) { return a.first <= b.first; }))
    return;
  std::stable_sort(texts_.begin(), texts_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Of the texts of one key, the last read replaces the others.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    if (i + 1 < texts_.size() && texts_[i + 1].first == texts_[i].first) continue;
    if (kept != i) texts_[kept] = std::move(texts_[i]);
    ++kept;
  }
  texts_.resize(kept);
}

bool StringList::Parse(std::string_view text, std::string* error) {
  // However the parse ends, the texts read so far are in order.
  struct Ordered {
    StringList& list;
    ~Ordered() { list.Order(); }
  } ordered{*this};
  int line_no = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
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
      if (c < '0' || c > '9' || key > 100000) return fail("the key is not a number");
      key = key * 10 + (c - '0');
    }
    std::string_view raw = line.substr(tab + 1);
    if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') raw = raw.substr(1, raw.size() - 2);
    std::string decoded;
    if (!Unescape(raw, decoded)) return fail("bad backslash escape");
    texts_.emplace_back(key, std::move(decoded));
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
    if (++count <= 5) missing += (missing.empty() ? "" : ", ") + std::to_string(key);
  }
  if (count > 0) {
    if (error)
      *error = path + " lacks " + std::to_string(count) + " of the program's texts (" + missing +
               (count > 5 ? ", ..." : "") + ")";
    texts_.clear();
    return false;
  }
  return true;
}

const std::string* StringList::Text(int key) const {
  auto it = std::lower_bound(texts_.begin(), texts_.end(), key,
                             [](const std::pair<int, std::string>& entry, int k) { return entry.first < k; });
  return it != texts_.end() && it->first == key ? &it->second : nullptr;
}

const std::string& StringList::Get(int key) const {
  static const std::string empty;
  const std::string* text = Text(key);
  return text ? *text : empty;
}

std::vector<int> StringList::Keys() const {
  std::vector<int> keys;
  keys.reserve(texts_.size());
  for (const auto& [key, text] : texts_) keys.push_back(key);
  return keys;
}

void SetCurrentStrings(StringList list) {
  // Each language file names its decimal mark; every number shown after
  // the switch takes it.
  SetDecimalMark(list.Get(kDecimalMarkKey) == "," ? ',' : '.');
  Current() = std::move(list);
}

const std::string& GetStr(int key) { return Current().Get(key); }

std::string FormatStr(std::string text, const std::string& value) {
  for (std::size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + value.size()))
    text.replace(at, 2, value);
  return text;
}
