// The runner's interface as a user meets it outside the reports: the
// version, each command's usage, the list for scripts, the manual page that
// must name every command and option, and what reaches the terminal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "analyses/analysis_list.h"
#include "cli/runner.h"
#include "cli/terminal_safe_text.h"

namespace {

std::string SourceDir() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return source ? source : ".";
}

std::string RunKestravo(const std::vector<std::string>& args, int* code = nullptr) {
  std::ostringstream out, err;
  const int c = RunCommandLine(args, out, err, SearchPath({SourceDir() + "/lang"}));
  if (code) *code = c;
  return out.str() + err.str();
}

// The words of the manual page as a reader sees them ("\-" is "-").
std::string ManualPage() {
  std::ifstream in(SourceDir() + "/cli/kestravo.1");
  std::string page((std::istreambuf_iterator<char>(in)), {});
  return std::regex_replace(page, std::regex(R"(\\-)"), "-");
}

}  // namespace

TEST(ProgramInterface, VersionAndEachCommandsUsage) {
  struct Case {
    std::vector<std::string> args;
    const char* starts;
  };
  const Case cases[] = {
      {{"--version"}, "kestravo "},
      {{"help"}, "usage: kestravo list"},
      {{"run", "--help"}, "usage: kestravo run NAME"},
      {{"run", "cohort", "--help"}, "usage: kestravo run NAME"},
      {{"chart", "--help"}, "usage: kestravo chart NAME"},
      {{"list", "--help"}, "usage: kestravo list [--json]"},
      {{"schema", "--help"}, "usage: kestravo schema NAME"},
      {{"outbreak", "--help"}, "usage: kestravo outbreak FILE"},
      {{"epicurve", "--help"}, "usage: kestravo epicurve FILE"},
      {{"chart", "epicurve", "--help"}, "usage: kestravo epicurve FILE"},
  };
  for (const Case& c : cases) {
    int code = -1;
    const std::string out = RunKestravo(c.args, &code);
    EXPECT_EQ(code, 0) << c.args[0];
    EXPECT_EQ(out.rfind(c.starts, 0), 0u) << out;
  }
  EXPECT_EQ(RunKestravo({"--version"}), "kestravo " KESTRAVO_VERSION_FOR_TESTS "\n");
}

// Every analysis, with its values, rows and options, in the JSON a script
// reads.
TEST(ProgramInterface, ListAsJsonNamesEveryAnalysisAndOption) {
  const std::string json = RunKestravo({"list", "--json"});
  for (const AnalysisDescriptor& a : AllAnalyses()) {
    EXPECT_NE(json.find("{\"name\": \"" + a.name + "\""), std::string::npos) << a.name;
    for (const ChoiceSpec& choice : a.form.choices)
      EXPECT_NE(json.find("\"option\": \"--" + choice.option + "\""), std::string::npos) << a.name;
  }
  EXPECT_EQ(json.front(), '[');
  EXPECT_EQ(json.substr(json.size() - 2), "]\n");
}

// The manual page is kept true: every command and option the runner's own
// usage texts name, and every option of every analysis, stands in it.
TEST(ProgramInterface, TheManualPageNamesEveryCommandAndOption) {
  const std::string page = ManualPage();
  ASSERT_FALSE(page.empty());
  std::set<std::string> words{"list", "run", "chart", "help", "outbreak", "epicurve"};
  const std::regex option(R"(--[a-z][a-z-]*)");
  for (const auto& args : std::vector<std::vector<std::string>>{{"help"}, {"run", "--help"}, {"chart", "--help"},
                                                                {"list", "--help"}, {"outbreak", "--help"},
                                                                {"epicurve", "--help"}}) {
    const std::string usage = RunKestravo(args);
    for (std::sregex_iterator it(usage.begin(), usage.end(), option), end; it != end; ++it)
      words.insert(it->str());
  }
  words.insert("--version");
  for (const AnalysisDescriptor& a : AllAnalyses()) {
    for (const ChoiceSpec& c : a.form.choices) words.insert("--" + c.option);
    for (const CheckSpec& c : a.form.checks) words.insert("--" + c.option);
    for (const QuestionSpec& q : a.questions) words.insert("--" + q.option);
    for (const FieldSpec& f : a.form.fields)
      if (!f.option.empty()) words.insert("--" + f.option);
  }
  for (const std::string& word : words) EXPECT_NE(page.find(word), std::string::npos) << word << " is not in kestravo.1";
  // Every analysis of the list has its entry under ANALYSES.
  for (const AnalysisDescriptor& a : AllAnalyses())
    EXPECT_NE(page.find("\n.B " + a.name + "\n"), std::string::npos) << a.name << " is not under ANALYSES in kestravo.1";
}

TEST(TerminalSafeText, KeepsTextAndDropsWhatTheTerminalWouldObey) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"Odds ratio  2.00\n\tχ² 4.76 Σ ─ é\n", "Odds ratio  2.00\n\tχ² 4.76 Σ ─ é\n"},
      {"title \x1b]0;pwned\x07 clear \x1b[2J", "title ]0;pwned clear [2J"},  // ESC and BEL dropped
      {"cr\rdel\x7f", "crdel"},
      {"c1 \xc2\x9b" "31m", "c1 31m"},                          // CSI as a C1 control
      {"bad \xff\xfe end", "bad \xef\xbf\xbd\xef\xbf\xbd end"},  // invalid bytes become U+FFFD
      {"overlong \xc0\xaf", "overlong \xef\xbf\xbd\xef\xbf\xbd"},
      {"cut \xe2\x94", "cut \xef\xbf\xbd\xef\xbf\xbd"},
      {"surrogate \xed\xa0\x80", "surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
      {"nbsp \xc2\xa0 kept", "nbsp \xc2\xa0 kept"},
  };
  for (const Case& c : cases) EXPECT_EQ(TerminalSafeText(c.in), c.out) << c.in;
}
