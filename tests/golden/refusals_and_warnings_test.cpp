// One rule for what a run says beside its report, whatever the analysis:
// a refusal exits 2 with nothing on the output and, on the error stream,
// lines that each name what was refused and why (never a heading alone, as
// "Invalid data: " once was); a report exits 0 with nothing on the error
// stream, its warnings being lines of the report. Swept over every number
// of each analysis's first golden case, each set in turn to 0, to 1 and to
// a large value: the cross-field checks are met where the rules of single
// fields still pass.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/analysis_list.h"
#include "cli/runner.h"
#include "tests/support/golden_cases.h"

namespace {

// `args` with the n-th number (counting the numbers in each
// comma-separated word) replaced by `value`; false when there is no n-th.
bool WithNumber(const std::vector<std::string>& args, int n, const std::string& value, std::vector<std::string>& out) {
  out = args;
  int seen = 0;
  for (std::string& word : out) {
    if (word.starts_with("-")) continue;
    std::vector<std::string> parts;
    std::stringstream in(word);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    bool changed = false;
    for (std::string& part : parts) {
      if (part.empty() || !(std::isdigit(static_cast<unsigned char>(part[0])) || part[0] == '-' || part[0] == '.')) continue;
      if (seen++ == n) {
        part = value;
        changed = true;
      }
    }
    if (!changed) continue;
    word.clear();
    for (std::size_t k = 0; k < parts.size(); ++k) word += (k ? "," : "") + parts[k];
    return true;
  }
  return false;
}

}  // namespace

TEST(RefusalsAndWarnings, EveryAnalysisRefusesInNamedLinesAndReportsWithoutErrors) {
  const std::filesystem::path dir = std::filesystem::path(SourceDir()) / "tests" / "golden";
  const SearchPath languages({SourceDir() + "/lang"});
  int refused = 0, reported = 0;
  for (const AnalysisDescriptor& analysis : AllAnalyses()) {
    const std::vector<GoldenCase> cases = ReadCases(dir / (analysis.name + ".txt"));
    const GoldenCase* base = nullptr;
    for (const GoldenCase& c : cases)
      if (c.code == 0 && c.lang == "eng") {
        base = &c;
        break;
      }
    if (base == nullptr) continue;
    std::vector<std::string> args;
    for (int n = 0; WithNumber(base->args, n, "0", args); ++n)
      for (const char* value : {"0", "1", "999999"}) {
        WithNumber(base->args, n, value, args);
        std::vector<std::string> command{"run", analysis.name};
        command.insert(command.end(), args.begin(), args.end());
        std::string shown;
        for (const std::string& word : command) shown += word + " ";
        SCOPED_TRACE(shown);
        std::ostringstream out, err;
        const int code = RunCommandLine(command, out, err, languages);
        ASSERT_TRUE(code == 0 || code == 2) << err.str();
        if (code == 0) {
          ++reported;
          EXPECT_EQ(err.str(), "");
          continue;
        }
        ++refused;
        EXPECT_EQ(out.str(), "");
        ASSERT_FALSE(err.str().empty());
        std::istringstream lines(err.str());
        for (std::string line; std::getline(lines, line);) {
          ASSERT_TRUE(line.starts_with("kestravo: ")) << line;
          std::string text = line.substr(10);
          while (!text.empty() && text.back() == ' ') text.pop_back();
          EXPECT_FALSE(text.empty()) << err.str();
          EXPECT_FALSE(text.ends_with(":")) << err.str();
        }
      }
  }
  // The sweep reaches both sides of the rule.
  EXPECT_GT(refused, 100);
  EXPECT_GT(reported, 100);
}
