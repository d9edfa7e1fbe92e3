/*
 * Checks the parser for help files, the lookup of topics by name and context number, and the text
 * made for printing. Most tests parse short texts held here and look at both the topics and the
 * list of problems, since a fault is reported while the remaining topics stay usable. The last
 * test loads the real help files from the source tree.
 */
#include "platform/help/help_topics.h"

#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A header gives a topic's name and its context numbers; a cross-reference is {shown text:target},
// the target being a name or a context number. The index refers to topics that come later, so
// targets can only be resolved once the topics have been read. Line ends are mixed on purpose.
const char kSample[] =
    "# comment before the topics\r\n"
    ".topic index 0\r\n"
    "Welcome. See {the cohort table:cohort} or {Fisher:42}.\r\n"
    "Braces {{like this}} are plain.\r\n"
    "\r\n"
    ".topic cohort 25, 75\n"
    "Cohort table ─ {Fisher's test:fisher}.\n"
    "# a comment inside a topic\n"
    ".topic fisher 42\n"
    "Fisher: {index:index}\n"
    "\n"
    "\n";

HelpTopics Parsed(const std::string& text, std::vector<std::string>* problems) {
  HelpTopics topics;
  // The result is ignored here so that tests with faulty input can still look at what was kept.
  topics.Parse(text, problems);
  return topics;
}

}  // namespace

TEST(HelpTopics, ReadsTopicsContextsAndCrossReferences) {
  std::vector<std::string> problems;
  HelpTopics topics = Parsed(kSample, &problems);
  // The streamed part runs only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_EQ(topics.Count(), 3u);

  const HelpTopic& index = topics.Topic(0);
  EXPECT_EQ(index.lines, (std::vector<std::string>{
                             "Welcome. See the cohort table or Fisher.",
                             "Braces {like this} are plain."}));
  ASSERT_EQ(index.refs.size(), 2u);
  // Columns refer to the line as shown, without braces and targets: "Welcome. See " is 13
  // characters and "the cohort table" 16.
  EXPECT_EQ(index.refs[0].column, 13u);
  EXPECT_EQ(index.refs[0].length, 16u);
  EXPECT_EQ(index.refs[0].topic, 1u);
  EXPECT_EQ(index.refs[1].topic, 2u);  // by help context number

  const HelpTopic& cohort = topics.Topic(1);
  EXPECT_EQ(cohort.contexts, (std::vector<int>{25, 75}));
  ASSERT_EQ(cohort.refs.size(), 1u);
  // Columns count characters: "─" is three bytes but one column.
  EXPECT_EQ(cohort.refs[0].column, 15u);
  // The blank lines at the end of a topic are dropped.
  EXPECT_EQ(topics.Topic(2).lines, std::vector<std::string>{"Fisher: index"});
}

TEST(HelpTopics, ContextLookupFallsBackToTheIndex) {
  std::vector<std::string> problems;
  HelpTopics topics = Parsed(kSample, &problems);
  struct Case {
    int context;
    std::size_t topic;
  };
  // Unknown and negative numbers give topic 0, the first in the file.
  static const Case cases[] = {{0, 0}, {25, 1}, {75, 1}, {42, 2}, {999, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(topics.TopicForContext(c.context), c.topic) << c.context;
  EXPECT_EQ(topics.TopicNamed("fisher"), 2u);
  // Count() means not found, so a caller must compare before using the result as an index.
  EXPECT_EQ(topics.TopicNamed("nothing"), topics.Count());
}

TEST(HelpTopics, FaultsAreReportedAndTheRestIsKept) {
  struct Case {
    const char* text;
    const char* problem;    // start of the problem reported
    const char* firstLine;  // first line of the first topic afterwards
  };
  // A link to an unknown topic becomes plain text, "see x", while a malformed one stays as typed,
  // braces included. When a name or context is used twice the first topic keeps it. Lines under a
  // header without a name are lost, so "y" comes first in the last row.
  static const Case cases[] = {
      {".topic a 1\nsee {x:nowhere}\n", "line 2: no topic \"nowhere\"", "see x"},
      {".topic a 1\nopen {brace\n", "line 2: a cross-reference needs", "open {brace"},
      {".topic a 1\n{:a}\n", "line 2: a cross-reference needs", "{:a}"},  // nothing to choose
      {".topic a 1\nx\n.topic b 1\ny\n", "line 3: help context 1 already belongs", "x"},
      {".topic a one\nx\n", "line 1: bad help context \"one\"", "x"},
      {"stray\n.topic a\nx\n", "line 1: text before the first .topic", "x"},
      {".topic a\nx\n.topic a\ny\n", "line 3: topic name used twice", "x"},
      {".topic\nlost\n.topic b\ny\n", "line 1: a topic needs a name", "y"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    HelpTopics topics = Parsed(c.text, &problems);
    ASSERT_FALSE(problems.empty()) << c.text;
    // rfind from position 0 tests for a prefix, so the rest of the message may change freely.
    EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
    ASSERT_GE(topics.Count(), 1u) << c.text;
    EXPECT_EQ(topics.Topic(0).lines.at(0), c.firstLine) << c.text;
  }
  std::vector<std::string> problems;
  HelpTopics none;
  // Having no topic at all makes Parse fail, as an unreadable file does for Load.
  EXPECT_FALSE(none.Parse("# only a comment\n", &problems));
  EXPECT_FALSE(none.Load("/nonexistent/KESTENG.HLP", &problems));
}

TEST(HelpTopics, PrintedTextHidesMarksAndEndsLinesWithCrLf) {
  HelpTopic topic;
  // "~" and U+00FF, the bytes C3 BF, are each printed as one space, which keeps columns in place.
  topic.lines = {"~F1~ help", "end\xC3\xBF", ""};
  EXPECT_EQ(HelpPrintText(topic), " F1  help\r\nend \r\n\r\n");
}

// The shipped help files must parse cleanly and offer the topics the menus
// and windows point at.
TEST(HelpTopics, ShippedFilesAreComplete) {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  // Stops the test here, since building a std::string from a null pointer is undefined.
  ASSERT_NE(source, nullptr);
  for (const char* name : {"KESTENG.HLP", "KESTFRA.HLP", "KESTSPA.HLP"}) {
    std::vector<std::string> problems;
    HelpTopics topics;
    ASSERT_TRUE(topics.Load(std::string(source) + "/lang/" + name, &problems)) << name;
    EXPECT_TRUE(problems.empty()) << name << ": " << problems.front();
    for (const char* topic : {"index", "menus", "cohort2x2", "fisher", "notepad", "settings"})
      EXPECT_LT(topics.TopicNamed(topic), topics.Count()) << name << " " << topic;
    for (int context : {0, 10, 25, 42, 75, 95, 114}) {
      // TopicForContext falls back to topic 0 for an unknown number, so its result alone proves
      // nothing; the topic must list the context itself.
      const std::vector<int>& has = topics.Topic(topics.TopicForContext(context)).contexts;
      EXPECT_NE(std::find(has.begin(), has.end(), context), has.end()) << name << " " << context;
    }
    // Width is counted in characters, because accented letters take more than one byte.
    for (std::size_t t = 0; t < topics.Count(); ++t)
      for (const std::string& line : topics.Topic(t).lines)
        EXPECT_LE(Utf8Length(line), 76u) << name << ": " << line;
  }
}
