// The whole report of every analysis of the list, for the cases written in
// tests/golden/NAME.txt (the format is in README.md there), run through the
// command-line runner.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/analysis_list.h"
#include "cli/runner.h"
#include "tests/support/golden_cases.h"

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
