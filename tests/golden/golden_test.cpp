// The whole report of every analysis of the list, for the cases written in
// tests/golden/NAME.txt (the format is in README.md there), run through the
// command-line runner.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/analysis_list.h"
#include "cli/runner.h"

namespace {

struct GoldenCase {
  std::string name;
  int line = 0;  // of its "@@ case" line
  std::vector<std::string> args;
  std::string lang = "eng";
  std::string conf = "95";
  int code = 0;
  std::string expected;
};

std::string SourceDir() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return source ? source : ".";
}

// `text` without its blank lines at the end (it keeps one line end): cases
// may be separated by a blank line.
std::string WithoutTrailingBlankLines(std::string text) {
  while (text.size() >= 2 && text.ends_with("\n\n")) text.pop_back();
  return text;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The cases of one file; a malformed "@@" line fails the test.
std::vector<GoldenCase> ReadCases(const std::filesystem::path& path) {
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

}  // namespace

TEST(GoldenReports, EveryAnalysisReadsAsItsCasesSay) {
  const std::filesystem::path dir = std::filesystem::path(SourceDir()) / "tests" / "golden";
  const SearchPath languages({SourceDir() + "/lang"});
  for (const AnalysisDescriptor& analysis : AllAnalyses()) {
    const std::filesystem::path file = dir / (analysis.name + ".txt");
    if (!std::filesystem::exists(file)) {
      ADD_FAILURE() << analysis.name << " has no golden cases in " << file;
      continue;
    }
    const std::vector<GoldenCase> cases = ReadCases(file);
    EXPECT_FALSE(cases.empty()) << file << " holds no case";
    for (const GoldenCase& c : cases) {
      SCOPED_TRACE(file.string() + ":" + std::to_string(c.line) + ": " + c.name);
      std::vector<std::string> args{"run", analysis.name};
      args.insert(args.end(), c.args.begin(), c.args.end());
      args.insert(args.end(), {"--lang", c.lang, "--conf", c.conf});
      std::ostringstream out, err;
      const int code = RunCommandLine(args, out, err, languages);
      EXPECT_EQ(code, c.code) << err.str();
      EXPECT_EQ(WithoutTrailingBlankLines(c.code == 0 ? out.str() : err.str()),
                WithoutTrailingBlankLines(c.expected));
    }
  }
}

// The command line a header gives reproduces its report: every case run with
// --header, then the command of its header run, prints the same report.
TEST(GoldenReports, TheHeadersCommandLineReproducesEveryCase) {
  const std::filesystem::path dir = std::filesystem::path(SourceDir()) / "tests" / "golden";
  const SearchPath languages({SourceDir() + "/lang"});
  for (const AnalysisDescriptor& analysis : AllAnalyses()) {
    for (const GoldenCase& c : ReadCases(dir / (analysis.name + ".txt"))) {
      if (c.code != 0) continue;
      SCOPED_TRACE(analysis.name + ":" + std::to_string(c.line) + ": " + c.name);
      std::vector<std::string> args{"run", analysis.name};
      args.insert(args.end(), c.args.begin(), c.args.end());
      args.insert(args.end(), {"--lang", c.lang, "--conf", c.conf, "--header"});
      std::ostringstream headed, err;
      ASSERT_EQ(RunCommandLine(args, headed, err, languages), 0) << err.str();
      // Version and time, title, level, then the command line.
      std::istringstream lines(headed.str());
      std::string line, command;
      for (int i = 0; i < 4 && std::getline(lines, line); ++i)
        if (line.starts_with("kestravo run ")) command = line;
      ASSERT_FALSE(command.empty()) << headed.str();
      const std::string report = headed.str().substr(headed.str().find(command) + command.size() + 1);
      std::vector<std::string> again = Words(command);
      again.erase(again.begin());  // "kestravo"
      std::ostringstream out;
      ASSERT_EQ(RunCommandLine(again, out, err, languages), 0) << command << "\n" << err.str();
      EXPECT_EQ(out.str(), report) << command;
    }
  }
}
