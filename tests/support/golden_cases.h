#pragma once
// The cases of a golden file (tests/golden/README.md): a case's name, its
// arguments, language, confidence level and exit code, and the text written
// under it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct GoldenCase {
  std::string name;
  int line = 0;  // of its "@@ case" line
  std::vector<std::string> args;
  std::string lang = "eng";
  std::string conf = "95";
  int code = 0;
  std::string expected;
};

inline std::string SourceDir() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return source ? source : ".";
}

// `text` without its blank lines at the end (it keeps one line end): cases
// may be separated by a blank line.
inline std::string WithoutTrailingBlankLines(std::string text) {
  while (text.size() >= 2 && text.ends_with("\n\n")) text.pop_back();
  return text;
}

inline std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The cases of one file; a malformed "@@" line fails the test.
inline std::vector<GoldenCase> ReadCases(const std::filesystem::path& path) {
  std::vector<GoldenCase> cases;
  std::ifstream in(path);
  std::string line;
  bool in_text = false;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.starts_with("@@ case")) {
      cases.push_back({});
      cases.back().name = line.size() > 8 ? line.substr(8) : "";
      cases.back().line = number;
      in_text = false;
      continue;
    }
    if (cases.empty()) {
      EXPECT_TRUE(line.empty() || line.starts_with("#")) << path << ":" << number << ": text before the first case";
      continue;
    }
    GoldenCase& c = cases.back();
    if (!in_text && line.starts_with("@@ ")) {
      const std::size_t space = line.find(' ', 3);
      const std::string key = line.substr(3, space == std::string::npos ? std::string::npos : space - 3);
      const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
      if (key == "args")
        c.args = Words(value);
      else if (key == "lang")
        c.lang = value;
      else if (key == "conf")
        c.conf = value;
      else if (key == "code")
        c.code = std::atoi(value.c_str());
      else
        ADD_FAILURE() << path << ":" << number << ": unknown key \"" << key << "\"";
      continue;
    }
    in_text = true;
    c.expected += line + "\n";
  }
  return cases;
}
