// Checks the three language files in lang/ against each other and against
// the program: every file parses, they hold the same keys, every key the
// code fetches is there, and the texts fit the places that show them
// (hot keys distinct and reachable, button widths, padded report columns).

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "ui/conversions.h"
#include "tests/support/temp_dir.h"
#include "ui/language_strings.h"

namespace {

namespace fs = std::filesystem;

const char* const kFileNames[] = {"KESTENG.RES", "KESTFRA.RES", "KESTSPA.RES"};

fs::path SourceDir() {
  const char* dir = std::getenv("KESTRAVO_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::path(".");
}

struct LanguageFile {
  std::string name;
  std::string raw;
  StringList list;
  bool parsed = false;
  std::string error;
};

// The hot key of a label: the character after its first "~", lower-cased;
// 0 when the label has no hot key.
char HotKey(const std::string& text) {
  std::size_t tilde = text.find('~');
  if (tilde == std::string::npos || tilde + 1 >= text.size()) return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(text[tilde + 1])));
}

std::size_t Width(const std::string& text) { return Utf8Length(StripTilde(text)); }

class ResourceFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    files_ = new std::vector<LanguageFile>;
    for (const char* name : kFileNames) {
      LanguageFile file;
      file.name = name;
      file.raw = ReadWholeFile(SourceDir() / "lang" / name);
      file.parsed = file.list.Parse(file.raw, &file.error);
      files_->push_back(std::move(file));
    }
  }
  static void TearDownTestSuite() {
    delete files_;
    files_ = nullptr;
  }
  static const std::vector<LanguageFile>& Files() { return *files_; }

 private:
  static std::vector<LanguageFile>* files_;
};

std::vector<LanguageFile>* ResourceFiles::files_ = nullptr;

TEST_F(ResourceFiles, EachParsesAsUtf8WithoutRepeatedKeys) {
  static const std::regex key_line(R"(^(\d+)\t)");
  for (const auto& file : Files()) {
    ASSERT_FALSE(file.raw.empty()) << file.name << " is missing or empty";
    EXPECT_TRUE(file.parsed) << file.name << ": " << file.error;
    EXPECT_EQ(Utf8Decode(file.raw).find(U'\uFFFD'), std::u32string::npos)
        << file.name << " is not valid UTF-8";
    // A second line with a key silently replaces the first when parsed.
    std::set<int> seen;
    std::istringstream lines(file.raw);
    std::string line;
    while (std::getline(lines, line)) {
      std::smatch m;
      if (std::regex_search(line, m, key_line)) {
        EXPECT_TRUE(seen.insert(std::stoi(m[1])).second)
            << file.name << " repeats key " << m[1];
      }
    }
  }
}

TEST_F(ResourceFiles, AllHoldTheSameKeys) {
  const auto& english = Files()[0].list;
  for (const auto& file : Files()) {
    for (int key : english.Keys()) {
      EXPECT_TRUE(file.list.Has(key)) << file.name << " lacks key " << key;
    }
    for (int key : file.list.Keys()) {
      EXPECT_TRUE(english.Has(key)) << file.name << " has key " << key
                                    << " that KESTENG.RES lacks";
    }
  }
}

// Every key the program's sources (not the tests) name, in GetStr(N) or as
// the label key of a menu entry, Item(N, ...), Sub(N, ...) or an analysis's
// menu_text_key = N, is in all three files.
TEST_F(ResourceFiles, HoldEveryKeyTheCodeFetches) {
  // Besides GetStr(N) and the menu entries: GetStr(c ? N : M), key constants
  // (kHelpFileErrorKey = N), the status-line hints and language items of the
  // menu, and the buttons of the analysis window, AddButton(row, N, ...).
  static const std::regex call(
      R"((?:GetStr\(\s*(\d+)\s*\))|(?:\b(?:Item|Sub)\(\s*(\d{3})\s*,))"
      R"(|(?:GetStr\([^;()]*\?\s*(\d+)\s*:\s*(\d+)\s*\))|(?:\bk[A-Z]\w*Key\s*=\s*(\d+)))"
      R"(|(?:\b(?:hint|LanguageItem)\(\s*(\d+))|(?:\bAddButton\(\s*\w+\s*,\s*(\d+)))"
      R"(|(?:\bmenu_text_key\s*=\s*(?:\w+\s*\?\s*)?([1-9]\d*)(?:\s*:\s*(\d+))?))");
  static const char* const kFolders[] = {"platform",    "numeric",     "ui",         "graphics",    "cohort",
                                         "casecontrol", "comparisons", "samplesize", "probability", "accessories",
                                         "linelist",    "analyses",    "cli",        "shell"};
  std::map<int, std::string> used;  // key -> first file using it
  for (const char* folder : kFolders) {
    fs::path dir = SourceDir() / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::string code = ReadWholeFile(entry.path());
      for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
        for (std::size_t group = 1; group < it->size(); ++group)
          if ((*it)[group].matched) used.emplace(std::stoi((*it)[group]), entry.path().string());
      }
    }
  }
  for (const auto& file : Files()) {
    for (const auto& [key, where] : used) {
      EXPECT_TRUE(file.list.Has(key)) << file.name << " lacks key " << key << ", used in " << where;
    }
  }
}

// The items of one menu, or the buttons of one box, each with a hot key that
// no other item of the group has.
struct HotKeyGroup {
  const char* what;
  std::vector<int> keys;
  const char* literal_hot_keys = "";  // hot keys of items whose text is fixed
};

const std::vector<int> kMenuBarTitles = {583, 584, 120, 582, 149, 160};

// Menus and modal boxes: while one is open it takes the keys first.
const HotKeyGroup kMenuAndBoxGroups[] = {
    {"menu bar", kMenuBarTitles},
    {"system menu", {100, 105, 101, 103, 572, 104, 107, 108}},
    {"surveys menu", {111, 112, 113}},
    {"surveys, proportions", {496, 497, 546}},
    {"comparisons menu", {111, 142, 574}},
    {"comparisons, proportions", {141, 152, 153, 549, 154, 575, 576}},
    {"epidemiology menu", {121, 130, 231, 234}},
    {"cohort submenu", {122, 123, 125, 124}},
    {"case-control submenu", {131, 132, 133, 134}},
    {"vaccine efficacy submenu", {232, 237, 238, 241, 242}},
    {"sample size menu", {235, 239, 586, 587}},
    {"sample size submenu", {236, 635, 237, 238}},
    {"power submenu", {237, 238}},
    {"probability menu", {150, 151, 156, 157, 158, 155, 159}},
    {"options menu", {599, 162, 163, 562}},
    {"palette submenu", {600, 601, 602, 161}},
    {"language submenu", {170, 171, 172}},
    {"notepad menu bar", {303, 308, 314}},
    {"notepad file menu", {305, 306, 307, 215}},
    {"notepad edit menu", {309, 310, 311, 312, 313}},
    {"notepad search menu", {315, 316, 317}},
    {"message box buttons", {217, 218, 213}, "k"},
    {"find dialog", {328, 329, 330}, "k"},
    {"replace dialog", {328, 331, 329, 330, 332, 333}, "k"},
};

// Windows on the desktop, reached with Alt and a hot key: the progress ruler
// (not modal: the computation hands it one event at a time), the button
// column of the analysis windows, and each analysis window's field labels
// with its buttons. A window's own menu bar, such as the notepad's, claims
// its Alt keys before the menu bar of the program and is not one of them.
const HotKeyGroup kWindowGroups[] = {
    {"progress ruler", {213}},
    {"analysis window buttons", {210, 211, 214, 215, 212, 216}},
    {"cohort sample-size window", {406, 407, 408, 404, 405, 210, 211, 214, 215, 212}},
    {"case-control sample-size window", {413, 414, 415, 404, 405, 210, 211, 214, 215, 212}},
    {"two-percentage sample-size window", {633, 404, 405, 210, 211, 214, 215, 212}, "12"},
    {"cohort power window", {409, 406, 407, 408, 404, 210, 211, 214, 215, 212}},
    {"case-control power window", {411, 413, 414, 415, 404, 210, 211, 214, 215, 212}},
    {"prevalence sample-size window", {416, 417, 418, 419, 404, 210, 211, 214, 215, 212}},
    {"survey mean window", {452, 453, 235, 416, 210, 211, 214, 215, 212}},
    {"survey proportion window", {441, 606, 419, 210, 211, 214, 215, 212}},
    {"binomial window", {441, 606, 442, 210, 211, 214, 215, 212}},
    {"Poisson window", {447, 448, 210, 211, 214, 215, 212}},
    {"normal distribution window", {452, 453, 210, 211, 214, 215, 212, 216}, "12"},
    {"chi-square probability window", {191, 192, 210, 211, 214, 215, 212}},
    {"t probability window", {501, 192, 210, 211, 214, 215, 212}},
    {"vaccine screening window", {422, 210, 211, 214, 215, 212, 216}},
    {"permutations window", {477, 478, 210, 211, 214, 215, 212}},
    {"random number table window", {603, 604, 210, 211, 212}},
    {"random sample window", {609, 610, 611, 612, 210, 211, 212}},
};

TEST_F(ResourceFiles, MenuItemsAndButtonsHaveDistinctHotKeys) {
  std::vector<HotKeyGroup> groups(std::begin(kMenuAndBoxGroups), std::end(kMenuAndBoxGroups));
  groups.insert(groups.end(), std::begin(kWindowGroups), std::end(kWindowGroups));
  for (const auto& file : Files()) {
    for (const auto& group : groups) {
      std::map<char, int> taken;
      for (const char* c = group.literal_hot_keys; *c; ++c) taken[*c] = 0;
      for (int key : group.keys) {
        const std::string& text = file.list.Get(key);
        char hot = HotKey(text);
        // Alt with an accented letter cannot be typed everywhere.
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(hot)))
            << file.name << ", " << group.what << ": key " << key << " \"" << text
            << "\" has no ASCII letter or digit as hot key";
        if (hot == 0) continue;
        auto [it, fresh] = taken.emplace(hot, key);
        EXPECT_TRUE(fresh) << file.name << ", " << group.what << ": key " << key << " \"" << text
                           << "\" repeats hot key '" << hot << "' of key " << it->second;
      }
    }
  }
}

// The menu bar sees Alt and a letter before the window in front, so a label,
// button or title of a window whose hot key is a menu-bar letter opens that
// menu instead and can never be reached.
TEST_F(ResourceFiles, WindowHotKeysAreNotMenuBarLetters) {
  for (const auto& file : Files()) {
    std::map<char, int> bar;
    for (int key : kMenuBarTitles) bar.emplace(HotKey(file.list.Get(key)), key);
    for (const auto& group : kWindowGroups) {
      for (const char* c = group.literal_hot_keys; *c; ++c) {
        EXPECT_EQ(bar.count(*c), 0u) << file.name << ", " << group.what << ": fixed hot key '" << *c
                                     << "' is the menu bar's";
      }
      for (int key : group.keys) {
        const std::string& text = file.list.Get(key);
        auto it = bar.find(HotKey(text));
        EXPECT_TRUE(it == bar.end()) << file.name << ", " << group.what << ": key " << key << " \"" << text
                                     << "\" has hot key '" << HotKey(text) << "' of menu-bar title "
                                     << (it == bar.end() ? 0 : it->second) << " \""
                                     << (it == bar.end() ? "" : file.list.Get(it->second)) << "\"";
      }
    }
  }
}

// The menu bar holds the system menu ("≡") and six titles, each drawn with a
// space on either side, on an 80-column row; the general status line holds
// its seven items the same way left of the free-memory indicator, which
// starts at column 68 with a blank column (its text is right-justified in
// 11 of its 12 columns), so the last item's closing space may fall there.
TEST_F(ResourceFiles, MenuBarAndStatusLineFitTheScreen) {
  for (const auto& file : Files()) {
    std::size_t bar = 3;
    for (int key : kMenuBarTitles) bar += Width(file.list.Get(key)) + 2;
    EXPECT_LE(bar, 80u) << file.name << ": the menu bar";

    std::size_t status = Width("F1-" + file.list.Get(105)) + Width("F10-" + file.list.Get(108)) + 4;
    for (int key : {182, 183, 184, 185, 188}) status += Width(file.list.Get(key)) + 2;
    EXPECT_LE(status, 69u) << file.name << ": the status line";
  }
}

// Texts shown in a place of fixed width: buttons (12 characters inside a
// 14-column button), labels of fixed columns and report labels padded to a
// column. The width counts characters, without the "~" marks.
struct WidthLimit {
  std::vector<int> keys;
  std::size_t max;
  const char* where;
};

const WidthLimit kWidthLimits[] = {
    {{210, 211, 212, 213, 214, 215, 216, 217, 218, 320}, 12, "button"},
    {{513}, 7, "value not computed, after \" X²:\" in an 11-column slot"},
    {{457, 443}, 4, "table column head before '+' or '-'"},
    {{627}, 5, "kappa heading before \" Nº1\""},
    {{153}, 20, "trend dialog label"},
    {{404}, 10, "alpha label of the survey sample-size window"},
    {{467}, 16, "information box"},
    {{498, 499, 500, 482}, 53, "column heads of the stratified and means windows"},
    {{514, 515, 516, 517, 519, 421, 462, 571, 594, 595, 596, 597}, 25, "label of a two-by-two report"},
    {{468, 469, 470, 471}, 27, "screening test label"},
    {{543, 544, 618}, 30, "survey report label"},
    {{527, 528, 180, 553}, 20, "chi-square or ridit label"},
    {{464, 465}, 24, "exact test label before \"(Fisher):\""},
    {{523, 525, 566}, 32, "summary label"},
    {{191, 192, 501}, 19, "probability window label"},
    {{441, 606, 419, 442, 447, 448}, 27, "survey and probability window label"},
    {{416, 417, 418}, 24, "survey sample-size label"},
    {{406, 407, 408, 413, 414, 415, 633, 409, 411}, 38, "sample-size label"},
    {{452, 453, 235}, 29, "survey mean label"},
    {{446, 410, 412}, 35, "sample-size report label"},
    {{479, 480}, 30, "analysis of variance label"},
    {{481, 483, 487, 488, 628, 629, 630, 631}, 25, "report label"},
    {{636, 559}, 40, "capture-recapture label"},
    {{953, 957, 958, 959, 960}, 25, "kappa or t probability report label"},
    {{954, 961}, 18, "kappa limit label after the confidence level"},
    {{950}, 57, "line of a data-error box"},
    {{477, 478}, 24, "permutations label"},
    {{603, 604}, 40, "random number table label"},
    {{609, 610, 611}, 34, "random sample label"},
    {{612}, 30, "check box"},
    {{422, 423}, 36, "vaccine efficacy label"},
    {{563}, 25, "title of the 41-column printer set-up dialog"},
    {{392}, 24, "title of the 40-column settings dialog"},
    {{1755, 1756, 1757, 1759}, 3, "row head of a two-by-two window before '+' or '-'"},
    {{1758, 1760}, 4, "control or case head of a matched window"},
    {{1761}, 5, "cluster head of the cluster survey window"},
    {{1762, 1763}, 4, "numerator or denominator head of the cluster survey window"},
    {{1766}, 40, "title of the 54-column window of 1:2 matched sets"},
};

TEST_F(ResourceFiles, TextsFitTheirColumns) {
  for (const auto& file : Files()) {
    for (const auto& limit : kWidthLimits) {
      for (int key : limit.keys) {
        const std::string& text = file.list.Get(key);
        EXPECT_LE(Width(text), limit.max) << file.name << ", " << limit.where << ": key " << key
                                          << " \"" << text << "\"";
      }
    }
  }
}

// Messages formatted with a parameter (a port or a file name) hold exactly
// one "%s" and no other "%", so that formatting cannot read a missing
// argument.
TEST_F(ResourceFiles, FormattedMessagesTakeOneStringParameter) {
  static const int kFormatted[] = {577, 578, 579, 580, 343, 344, 345, 346};
  for (const auto& file : Files()) {
    for (int key : kFormatted) {
      const std::string& text = file.list.Get(key);
      std::size_t first = text.find('%');
      EXPECT_TRUE(first != std::string::npos && text.compare(first, 2, "%s") == 0 &&
                  text.find('%', first + 1) == std::string::npos)
          << file.name << ": key " << key << " \"" << text << "\"";
    }
  }
}

// Texts are joined to labels and values with no separator of their own, so a
// leading or trailing space or line break, or a leading centring mark, must be
// the same in every language; and "~" marks come in pairs.
TEST_F(ResourceFiles, EdgesAndHotKeyMarksMatchTheEnglishText) {
  auto edges = [](const std::string& s) {
    std::string e;
    e += s.empty() ? '-' : s.front() == ' ' ? 's' : s.front() == '\x03' ? 'c' : '-';
    e += s.empty() ? '-' : s.back() == ' ' ? 's' : s.back() == '\n' ? 'n' : '-';
    return e;
  };
  const auto& english = Files()[0].list;
  for (const auto& file : Files()) {
    for (int key : file.list.Keys()) {
      const std::string& text = file.list.Get(key);
      EXPECT_EQ(edges(text), edges(english.Get(key)))
          << file.name << ": key " << key << " \"" << text << "\" against \"" << english.Get(key)
          << "\"";
      std::size_t tildes = 0;
      for (char c : text) tildes += c == '~';
      EXPECT_EQ(tildes % 2, 0u) << file.name << ": key " << key << " \"" << text << "\"";
    }
  }
}

}  // namespace
