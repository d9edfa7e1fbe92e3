// The three help files against the program: every help context the program
// can show (the menus' items and titles, the notepad's menus, the status
// line's states, every analysis window, every other window and dialog) has
// a topic of its own in each file; the files read without a problem (no
// cross-reference to a missing topic, no context given twice); they hold
// the same topics for the same contexts; and every topic can be reached.
// (The width of the lines is checked with the help parser's tests.)

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "accessories/note_window.h"
#include "analyses/analysis_list.h"
#include "platform/help/help_topics.h"
#include "platform/views/menu.h"
#include "platform/views/status_line.h"
#include "shell/menu_definition.h"
#include "ui/help_contexts.h"
#include "ui/settings.h"

namespace {

const char* const kHelpFiles[] = {"KESTENG.HLP", "KESTFRA.HLP", "KESTSPA.HLP"};

std::string SourceDir() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return source ? std::string(source) : std::string(".");
}

std::string LangDir() { return SourceDir() + "/lang"; }

void AddMenuContexts(const std::vector<MenuItem>& items, const std::string& path,
                     std::map<int, std::string>& contexts) {
  for (const MenuItem& item : items) {
    if (!item.isSubMenu && item.command == 0) continue;  // a separator line
    const std::string where = path + "/" + std::to_string(item.helpCtx);
    contexts.emplace(item.helpCtx, "menu item " + where);
    AddMenuContexts(item.subMenu, where, contexts);
  }
}

// Every help context the program can show, with where it comes from.
std::map<int, std::string> ReachableContexts() {
  std::map<int, std::string> contexts;
  AddMenuContexts(MenuTree({true, true, true}, Settings{}), "menu bar", contexts);
  AddMenuContexts(NoteMenus(), "notepad", contexts);
  for (const StatusDef& def : StatusLineDefinitions()) {
    if (def.minCtx == 0 && def.maxCtx == 0xFFFF) continue;  // the line of every other context
    for (int c = def.minCtx; c <= def.maxCtx; ++c) contexts.emplace(c, "status line");
  }
  for (const AnalysisDescriptor& analysis : AllAnalyses())
    contexts.emplace(analysis.help_context, "analysis " + analysis.name);
  for (std::uint16_t c : kDialogHelpContexts) contexts.emplace(c, "window or dialog");
  return contexts;
}

struct HelpFile {
  std::string name;
  HelpTopics topics;
  std::vector<std::string> problems;
  bool loaded = false;
};

class HelpFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    files_ = new std::vector<HelpFile>;
    for (const char* name : kHelpFiles) {
      HelpFile file;
      file.name = name;
      file.loaded = file.topics.Load(LangDir() + "/" + name, &file.problems);
      files_->push_back(std::move(file));
    }
  }
  static void TearDownTestSuite() {
    delete files_;
    files_ = nullptr;
  }
  static const std::vector<HelpFile>& Files() { return *files_; }

 private:
  static std::vector<HelpFile>* files_;
};

std::vector<HelpFile>* HelpFiles::files_ = nullptr;

bool Holds(const HelpTopic& topic, int context) {
  for (int c : topic.contexts)
    if (c == context) return true;
  return false;
}

}  // namespace

// A merge's conflict marks read as text of whichever topic they fall in,
// so they are looked for in the file itself.
TEST_F(HelpFiles, ReadWithoutAProblem) {
  for (const HelpFile& file : Files()) {
    ASSERT_TRUE(file.loaded) << file.name;
    for (const std::string& problem : file.problems) ADD_FAILURE() << file.name << ", " << problem;
    std::ifstream in(LangDir() + "/" + file.name);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const bool mark = line.starts_with("<<<<<<< ") || line.starts_with(">>>>>>> ") ||
                        line == "=======" || line == "=======\r";
      EXPECT_FALSE(mark) << file.name << ", line " << number << ": a merge conflict mark";
    }
  }
}

TEST_F(HelpFiles, EveryContextTheProgramShowsHasATopicOfItsOwn) {
  const std::map<int, std::string> contexts = ReachableContexts();
  // The menu tree, the analyses and the dialogs were all gathered.
  ASSERT_TRUE(contexts.count(25) && contexts.count(117) && contexts.count(114) && contexts.count(hcFileDialog));
  for (const HelpFile& file : Files()) {
    for (const auto& [context, where] : contexts) {
      const HelpTopic& topic = file.topics.Topic(file.topics.TopicForContext(context));
      EXPECT_TRUE(Holds(topic, context)) << file.name << " has no topic for help context " << context << " ("
                                         << where << ")";
    }
  }
}

namespace {

// The help contexts the code names (hcKappa = 68), read from the headers
// that define them.
std::map<std::string, int> NamedContexts() {
  static const std::regex named(R"(\b(hc\w+)\s*=\s*(\d+))");
  std::map<std::string, int> names;
  for (const char* header : {"ui/help_contexts.h", "ui/analysis_help_contexts.h", "platform/views/view.h"}) {
    std::ifstream in(std::filesystem::path(SourceDir()) / header);
    std::stringstream code;
    code << in.rdbuf();
    const std::string text = code.str();
    for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it)
      names[(*it)[1]] = std::stoi((*it)[2]);
  }
  return names;
}

}  // namespace

// A window or dialog given a context of its own in the code, not through
// the lists above, would escape the test before: every number or name the
// sources set as a help context is one of those gathered.
TEST_F(HelpFiles, EveryContextTheCodeSetsIsGathered) {
  static const std::regex set(
      R"(\b(?:helpCtx|help_context)\s*=\s*(?:[\w.]+\s*\?\s*)?(\d+|hc\w+)(?:\s*:\s*(\d+|hc\w+))?)");
  static const char* const kFolders[] = {"ui",          "shell",       "accessories", "graphics",   "cli",
                                         "cohort",      "casecontrol", "comparisons", "samplesize", "probability"};
  const std::map<int, std::string> contexts = ReachableContexts();
  const std::map<std::string, int> names = NamedContexts();
  ASSERT_EQ(names.at("hcKappa"), 68);
  int seen = 0;
  for (const char* folder : kFolders) {
    const std::filesystem::path dir = std::filesystem::path(SourceDir()) / folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path());
      std::stringstream code;
      code << in.rdbuf();
      const std::string text = code.str();
      for (std::sregex_iterator it(text.begin(), text.end(), set), end; it != end; ++it) {
        for (std::size_t group = 1; group < it->size(); ++group) {
          if (!(*it)[group].matched) continue;
          const std::string written = (*it)[group];
          if (written.starts_with("hc") && !names.count(written)) {
            ADD_FAILURE() << entry.path().string() << " sets help context " << written
                          << ", which no header of help contexts names";
            continue;
          }
          const int context = written.starts_with("hc") ? names.at(written) : std::stoi(written);
          ++seen;
          if (context == 0) continue;  // a field's default
          EXPECT_TRUE(contexts.count(context)) << entry.path().string() << " sets help context " << written
                                               << ", which no list of the program's contexts holds";
        }
      }
    }
  }
  EXPECT_GT(seen, 20);  // the descriptors' contexts were found
}

// A cross-reference by name that holds in one file holds in all, and F1
// shows the same topic whatever the language.
TEST_F(HelpFiles, HoldTheSameTopicsForTheSameContexts) {
  const HelpTopics& english = Files()[0].topics;
  for (const HelpFile& file : Files()) {
    EXPECT_EQ(file.topics.Count(), english.Count()) << file.name;
    for (std::size_t t = 0; t < english.Count(); ++t) {
      const HelpTopic& topic = english.Topic(t);
      std::size_t same = file.topics.TopicNamed(topic.name);
      if (same == file.topics.Count()) {
        ADD_FAILURE() << file.name << " has no topic " << topic.name;
        continue;
      }
      EXPECT_EQ(std::set<int>(file.topics.Topic(same).contexts.begin(), file.topics.Topic(same).contexts.end()),
                std::set<int>(topic.contexts.begin(), topic.contexts.end()))
          << file.name << ", topic " << topic.name;
    }
  }
}

// A topic with no context that no other topic points to cannot be read.
TEST_F(HelpFiles, EveryTopicCanBeReached) {
  for (const HelpFile& file : Files()) {
    std::vector<bool> reached(file.topics.Count(), false);
    reached[0] = true;
    for (std::size_t t = 0; t < file.topics.Count(); ++t) {
      const HelpTopic& topic = file.topics.Topic(t);
      if (!topic.contexts.empty()) reached[t] = true;
      for (const HelpCrossRef& ref : topic.refs)
        if (ref.topic != t) reached[ref.topic] = true;
    }
    for (std::size_t t = 0; t < reached.size(); ++t)
      EXPECT_TRUE(reached[t]) << file.name << ": nothing leads to topic " << file.topics.Topic(t).name;
  }
}
