// kestravo help NAME: the help topic of an analysis's window as plain text,
// in the language of --lang.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/analysis_list.h"
#include "cli/runner.h"
#include "platform/help/help_topics.h"
#include "tests/support/kestravo_run.h"
#include "tests/support/temp_dir.h"
#include "ui/help_contexts.h"

// Every analysis in every language prints the topic F1 shows on its window,
// line for line, with the cross-references as their shown words.
TEST(HelpCommand, PrintsTheTopicOfEachAnalysisInTheLanguageAsked) {
  struct Language {
    const char* option;  // nullptr: no --lang
    const char* file;
  };
  // The row without --lang expects KESTENG.HLP, which pins English as the default.
  static const Language languages[] = {
      {nullptr, "KESTENG.HLP"}, {"eng", "KESTENG.HLP"}, {"fra", "KESTFRA.HLP"}, {"spa", "KESTSPA.HLP"}};
  for (const Language& language : languages) {
    HelpTopics topics;
    std::vector<std::string> problems;
    // The expected text is read from the help file itself. A failed load ends the test at once,
    // because every lookup below needs these topics.
    ASSERT_TRUE(topics.Load(LangDir() + "/" + language.file, &problems)) << language.file;
    for (const AnalysisDescriptor& analysis : AllAnalyses()) {
      std::vector<std::string> args = {"help"};
      // --lang before the name on one half, after it on the other.
      if (language.option && analysis.help_context % 2) args.insert(args.end(), {"--lang", language.option});
      args.push_back(analysis.name);
      // An odd help_context gives "help --lang fra NAME", an even one "help NAME --lang fra"; with
      // a null option neither insert runs.
      if (language.option && !(analysis.help_context % 2)) args.insert(args.end(), {"--lang", language.option});
      Result r = Kestravo(args);
      ASSERT_EQ(r.code, 0) << analysis.name << " " << language.file << ": " << r.err;
      EXPECT_EQ(r.err, "");
      const HelpTopic& topic = topics.Topic(topics.TopicForContext(analysis.help_context));
      std::string expected;
      // Each line ends in a newline, the last one too, so the lines "A", "" and "B" must come out
      // as "A\n\nB\n".
      for (const std::string& line : topic.lines) expected += line + "\n";
      EXPECT_EQ(r.out, expected) << analysis.name << " " << language.file;
      // A context that led to topic 0 would put the same text on both sides and pass the
      // comparison above, so the name is checked apart.
      EXPECT_NE(topic.name, topics.Topic(0).name) << analysis.name << " shows the index";
      // A brace left in topic.lines would stand in the expected text as well, so only a search of
      // the output itself finds it.
      EXPECT_EQ(r.out.find_first_of("{}"), std::string::npos) << analysis.name << " " << language.file;
    }
    // The desk calculator, which kestravo run calc runs too.
    std::vector<std::string> args = {"help", "calc"};
    if (language.option) args.insert(args.end(), {"--lang", language.option});
    Result r = Kestravo(args);
    ASSERT_EQ(r.code, 0) << r.err;
    std::string expected;
    for (const std::string& line : topics.Topic(topics.TopicForContext(hcCalculator)).lines) expected += line + "\n";
    EXPECT_EQ(r.out, expected) << language.file;
  }
}

TEST(HelpCommand, AloneItPrintsTheUsage) {
  Result r = Kestravo({"help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("kestravo help NAME"), std::string::npos) << r.out;
}

TEST(HelpCommand, RefusesWhatItCannotShow) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  static const Case cases[] = {
      {{"help", "kohort"}, 2, "no analysis is called \"kohort\""},
      {{"help", "cohort", "--lang", "deu"}, 2, "--lang takes eng, fra or spa, not \"deu\""},
      {{"help", "--lang", "fra"}, 2, "help needs the name of an analysis"},
      {{"help", "cohort", "fisher"}, 2, "help takes the name of an analysis and --lang, not \"fisher\""},
      {{"help", "cohort", "--json"}, 2, "not \"--json\""},
  };
  for (const Case& c : cases) {
    Result r = Kestravo(c.args);
    EXPECT_EQ(r.code, c.code) << c.message;
    EXPECT_EQ(r.out, "") << c.message;
    // A part of the message is enough, as in the --json row, which gives only the end of its
    // sentence.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // These arguments are well formed, but the directory given holds no help file, so the run ends
  // with 1 and not with the 2 of a refused command line.
  const TempDir empty;
  Result r = Kestravo({"help", "cohort", "--lang", "spa"}, empty.path());
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("cannot read the help file KESTSPA.HLP"), std::string::npos) << r.err;
}
