// The include rules between the source folders, read from the sources
// themselves:
//   - numeric/ includes nothing of ours but numeric/, platform/ nothing but
//     platform/;
//   - ui/ includes no analysis folder, nor the list, the line lists, the
//     runner or the shell; the runner (cli/) includes nothing of the shell;
//   - linelist/ includes nothing of ours but linelist/, ui's screen-free
//     headers and the loader of the program's modules, and no analysis
//     folder includes it;
//   - no analysis folder includes another analysis folder's files;
//   - an analysis's computation files (every file of its folder but its
//     windows, dialogs and rulers, *_window, *_dialog, *_screen, *_ruler,
//     and its charts, *_chart) reach numeric/, their own folder's
//     computation and charts' headers, ui's screen-free headers (those that
//     reach no view, transitively) and no other platform/ header than
//     commands.h, message_box_option.h and utf8.h; a chart (and a
//     descriptor, *_descriptor, which joins computation and chart) reaches
//     in addition graphics/ headers that reach no view and the canvas;
//   - only platform/terminal includes curses, only platform/canvas cairo;
//   - the analyses' menu commands are not in platform/commands.h.
// The build holds the folder-level rules as well (each library's include
// path holds only the layers it uses: CMakeLists.txt beside this file).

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

namespace fs = std::filesystem;

namespace {

const std::set<std::string> kAnalysisFolders = {"cohort",     "casecontrol", "comparisons",
                                                "samplesize", "probability", "accessories"};
const std::vector<std::string> kProductFolders = {"platform",   "numeric",     "ui",          "graphics",    "linelist",
                                                  "cohort",     "casecontrol", "comparisons", "samplesize",
                                                  "probability", "accessories", "lang",       "analyses",
                                                  "cli",        "shell"};

fs::path Root() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return source ? fs::path(source) : fs::path(".");
}

struct Include {
  std::string path;  // as written
  bool quoted = false;
  int line = 0;
};

std::vector<Include> IncludesOf(const fs::path& file) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> out;
  std::ifstream in(file);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::smatch m;
    if (std::regex_search(line, m, include)) out.push_back({m[2].str(), m[1].str() == "\"", n});
  }
  return out;
}

// Every source of the product, relative to the root ("ui/conversions.h").
std::vector<std::string> Sources() {
  std::vector<std::string> files;
  for (const auto& folder : kProductFolders) {
    if (!fs::exists(Root() / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(Root() / folder)) {
      const auto ext = entry.path().extension();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
        files.push_back(fs::relative(entry.path(), Root()).generic_string());
    }
  }
  return files;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.find('/')); }

std::string StemOf(const std::string& path) { return fs::path(path).stem().string(); }

bool EndsWithAny(const std::string& s, std::initializer_list<const char*> ends) {
  for (const char* e : ends)
    if (s.ends_with(e)) return true;
  return false;
}

bool IsScreenFile(const std::string& path) {
  return EndsWithAny(StemOf(path), {"_window", "_dialog", "_screen", "_ruler"});
}
// Charts, and the descriptors that join a computation to its chart.
bool IsChartFile(const std::string& path) {
  return EndsWithAny(StemOf(path), {"_chart", "_descriptor", "_descriptors"});
}

// The headers of `folder` that reach no view or terminal header, following
// their includes of our own headers.
class ScreenFree {
 public:
  bool Holds(const std::string& header) {
    if (!fs::exists(Root() / header)) return false;
    auto it = known_.find(header);
    if (it != known_.end()) return it->second;
    known_[header] = true;  // an include cycle cannot make it screen-side
    bool free = true;
    for (const Include& inc : IncludesOf(Root() / header)) {
      if (!inc.quoted) continue;
      if (inc.path.starts_with("platform/views/") || inc.path.starts_with("platform/terminal/")) free = false;
      else if (fs::exists(Root() / inc.path) && !Holds(inc.path)) free = false;
    }
    known_[header] = free;
    return free;
  }

 private:
  std::map<std::string, bool> known_;
};

}  // namespace

TEST(Layers, IncludesKeepToTheirLayers) {
  ScreenFree screen_free;
  for (const std::string& file : Sources()) {
    const std::string folder = FolderOf(file);
    const bool analysis = kAnalysisFolders.count(folder) != 0;
    const bool computation = analysis && folder != "accessories" && !IsScreenFile(file);
    const bool chart = computation && IsChartFile(file);
    for (const Include& inc : IncludesOf(Root() / file)) {
      const std::string where = file + ":" + std::to_string(inc.line) + ": " + inc.path;
      if (!inc.quoted) {
        const bool curses = inc.path.find("curses") != std::string::npos || inc.path == "term.h";
        EXPECT_FALSE(curses && !file.starts_with("platform/terminal/")) << where << ": only platform/terminal uses curses";
        EXPECT_FALSE(inc.path.starts_with("cairo") && !file.starts_with("platform/canvas/"))
            << where << ": only platform/canvas uses cairo";
        continue;
      }
      const std::string target = FolderOf(inc.path);
      if (folder == "numeric") {
        EXPECT_EQ(target, "numeric") << where << ": numeric/ includes nothing else of ours";
      }
      if (folder == "platform") {
        EXPECT_EQ(target, "platform") << where << ": platform/ includes nothing above it";
      }
      if (folder == "ui") {
        EXPECT_FALSE(kAnalysisFolders.count(target) || target == "linelist" || target == "analyses" ||
                     target == "cli" || target == "shell")
            << where << ": ui/ includes no analysis, list, runner or shell";
      }
      if (folder == "cli") {
        EXPECT_NE(target, "shell") << where << ": the runner includes nothing of the full-screen program";
      }
      if (folder == "linelist") {
        EXPECT_TRUE(target == "linelist" || (target == "ui" && screen_free.Holds(inc.path)) ||
                    inc.path == "platform/os/program_module.h")
            << where << ": linelist/ reaches only its own files, ui's screen-free headers and the module loader";
      }
      if (analysis && target == "linelist")
        ADD_FAILURE() << where << ": an analysis reads no line list; the runner and the shell fill its form";
      if (analysis && kAnalysisFolders.count(target) && target != folder)
        ADD_FAILURE() << where << ": an analysis folder includes another analysis folder";
      if (!computation) continue;
      bool allowed = target == "numeric" ||
                     (target == folder && !IsScreenFile(inc.path)) ||
                     (target == "ui" && screen_free.Holds(inc.path)) ||
                     inc.path == "platform/commands.h" || inc.path == "platform/message_box_option.h" ||
                     inc.path == "platform/utf8.h";
      if (chart)
        allowed = allowed || (target == "graphics" && screen_free.Holds(inc.path)) ||
                  inc.path == "platform/canvas/canvas.h";
      EXPECT_TRUE(allowed) << where << ": beyond what an analysis's " << (chart ? "chart" : "computation")
                           << " may reach";
    }
  }
}

TEST(Layers, AnalysisCommandsAreNotInThePlatformLayer) {
  std::ifstream analyses(Root() / "ui/analysis_commands.h");
  std::stringstream platform;
  platform << std::ifstream(Root() / "platform/commands.h").rdbuf();
  static const std::regex name(R"(^\s*(cm\w+)\s*=)");
  int seen = 0;
  for (std::string line; std::getline(analyses, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, name)) continue;
    ++seen;
    EXPECT_EQ(platform.str().find(m[1].str() + " "), std::string::npos) << m[1];
  }
  EXPECT_GT(seen, 0);
}
