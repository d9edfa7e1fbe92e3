// The whole report of every analysis of the list, for the cases written in
// tests/golden/NAME.txt (the format is in README.md there), run through the
// command-line runner.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "analyses/analysis_list.h"
#include "cli/runner.h"
#include "tests/support/golden_cases.h"

TEST(GoldenReports, EveryAnalysisReadsAsItsCasesSay) {
  const std::filesystem::path dir = std::filesystem::path(SourceDir()) / "tests" / "golden";
  const SearchPath languages({SourceDir() + "/lang"});
  // The program's own list drives the loop, so an analysis added there fails here until it has a
  // case file.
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
      // A case that expects failure compares the error text, not the report.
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
