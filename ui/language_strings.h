#pragma once
// The numbered texts of one language, read from a resource file such as
// KESTENG.RES, and GetStr, through which every label, title and message of
// the program is fetched.
//
// Resource file format (UTF-8): one text per line, its key number, one TAB,
// then the text to the end of the line. A text wrapped in double quotes keeps
// its leading and trailing spaces; inside a text "\n" is a line break, "\t" a
// tab, "\\" a backslash and "\xHH" the byte HH (\x03 centres a message line).
// Lines that are empty or begin with "#" are comments. CR before LF is ignored.

#include <string>
#include <string_view>
#include <vector>

class StringList {
 public:
  // Parses resource text; on a malformed line returns false and names the
  // line in *error. Later lines with the same key replace earlier ones.
  bool Parse(std::string_view text, std::string* error);
  // Reads and parses a resource file (a regular file of at most
  // kMaxBytes). A file that lacks any of the keys RequireLanguageKeys named
  // is refused, naming the first keys missing.
  bool Load(const std::string& path, std::string* error);
  static constexpr std::size_t kMaxBytes = 4u << 20;

  bool Has(int key) const { return Text(key) != nullptr; }
  // The text of `key`, or an empty text when the list has none.
  const std::string& Get(int key) const;
  std::vector<int> Keys() const;

 private:
  const std::string* Text(int key) const;

  // The text of each key at its key's place (keys are at most a few
  // thousand), with whether the key has one: a look-up is one index, and
  // reading a file needs no sorting.
  std::vector<std::string> texts_;
  std::vector<bool> present_;
};

// The keys every language file must hold to be used: the program sets them
// to the keys of its own texts at start, so a file that is empty, lacks its
// labels or belongs to another program is refused instead of showing blank
// menus and reports. None are required until then.
void RequireLanguageKeys(std::vector<int> keys);

// The text that names a language's decimal mark: "." or ",".
inline constexpr int kDecimalMarkKey = 2695;

// Replaces the string list in force on this thread (the program's, unless
// a ServicesScope of ui/services.h is open: the language switch), and the
// decimal mark of the numbers (DecimalMark) with the one the list names; a
// list that names none gives ".".
void SetCurrentStrings(StringList list);
// Text number `key` of the string list in force; empty when absent.
const std::string& GetStr(int key);
// A message text with each "%s" in it replaced by `value` (a file name, a
// port); a "%s" inside `value` is left as it is.
std::string FormatStr(std::string text, const std::string& value);
