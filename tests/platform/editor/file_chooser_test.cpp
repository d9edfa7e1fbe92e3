/*
 * Checks the wildcard matching and the directory browsing behind a file dialog. The fixture builds
 * a small tree in a temporary directory, and the tests open a FileChooser on it, pass typed text
 * to Enter and compare the outcome with the directory then shown. A chosen file comes back through
 * the path argument.
 */
#include "platform/editor/file_chooser.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(WildcardMatch, DosAndUnixPatterns) {
  struct Case {
    const char* wildcard;
    const char* name;
    bool matches;
  };
  // Case is ignored, and "*.*" also takes names without a dot. "?" stands for one character, not
  // one byte: "é" is two bytes in UTF-8. Semicolons separate alternatives, and an empty one at the
  // end does no harm.
  static const Case cases[] = {
      {"*.*", "README", true},     {"*.*", "report.txt", true},
      {"*.txt", "report.TXT", true}, {"*.txt", "report.txt.bak", false},
      {"r?port.*", "rapport.txt", false}, {"r?port.*", "report.txt", true},
      {"??.txt", "é1.txt", true},  {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},  {"*", "", true},
      {"", "x", false},            {"KEST*.HLP", "KESTENG.HLP", true},
      {"*.csv;*.dta", "outbreak.DTA", true}, {"*.csv;*.dta", "outbreak.csv", true},
      {"*.csv;*.dta", "outbreak.doc", false}, {"*.csv;", "a.csv", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WildcardMatch(c.wildcard, c.name), c.matches) << c.wildcard << " " << c.name;
}

class FileChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("kestravo-chooser-" + std::to_string(getpid()));
    fs::create_directories(root / "reports" / "2026");
    fs::create_directories(root / ".hidden");
    for (const char* name : {"b.txt", "A.TXT", "notes.md", ".profile", "reports/r1.txt"})
      std::ofstream(root / name) << "x";
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(FileChooserTest, ListsDirectoriesThenMatchingFiles) {
  FileChooser chooser("*.txt", root.string());
  // Names starting with a dot are left out, here ".hidden" and below ".profile", even with "*.*".
  // The ".." entry for the parent comes first.
  EXPECT_EQ(chooser.Directories(), (std::vector<std::string>{"..", "reports"}));
  EXPECT_EQ(chooser.Files(), (std::vector<std::string>{"A.TXT", "b.txt"}));
  EXPECT_FALSE(chooser.Unreadable());
  FileChooser all("*.*", root.string());
  EXPECT_EQ(all.Files(), (std::vector<std::string>{"A.TXT", "b.txt", "notes.md"}));
}

TEST_F(FileChooserTest, TypedInputMovesOrChooses) {
  using O = FileChooser::Outcome;
  struct Case {
    const char* input;
    O outcome;
    std::string directory;  // directory shown afterwards, relative to root
    std::string path;       // the file chosen, relative to root
  };
  const Case cases[] = {
      {"  ", O::Nothing, "", ""},
      {"reports", O::ChangedDirectory, "reports", ""},
      {"reports/2026/../2026", O::ChangedDirectory, "reports/2026", ""},
      {"reports/r1.txt", O::ChoseFile, "", "reports/r1.txt"},
      {"new file.txt", O::ChoseFile, "", "new file.txt"},
      {"*.md", O::ChangedWildcard, "", ""},
      {"reports/*.txt", O::ChangedWildcard, "reports", ""},
      {"nowhere/x.txt", O::NoDirectory, "", ""},
  };
  for (const Case& c : cases) {
    // A new chooser for each case, so that a move or a changed wildcard does not affect the next
    // one.
    FileChooser chooser("*.txt", root.string());
    std::string path;
    EXPECT_EQ(chooser.Enter(c.input, &path), c.outcome) << c.input;
    // The root is compared by itself because joining an empty path would add a trailing separator,
    // and the two paths would differ.
    EXPECT_EQ(fs::path(chooser.Directory()), c.directory.empty() ? root : root / c.directory) << c.input;
    if (!c.path.empty()) {
      EXPECT_EQ(fs::path(path), root / c.path) << c.input;
    }
  }
}

TEST_F(FileChooserTest, ParentAndAbsolutePaths) {
  FileChooser chooser("*.*", (root / "reports").string());
  std::string path;
  EXPECT_EQ(chooser.Enter("..", &path), FileChooser::Outcome::ChangedDirectory);
  EXPECT_EQ(fs::path(chooser.Directory()), root);
  // An absolute path replaces the current directory instead of being appended to it.
  EXPECT_EQ(chooser.Enter((root / "reports").string(), &path),
            FileChooser::Outcome::ChangedDirectory);
  EXPECT_EQ(fs::path(chooser.Directory()), root / "reports");
  EXPECT_EQ(chooser.Enter("/", &path), FileChooser::Outcome::ChangedDirectory);
  // The top directory has no parent to offer. The list is tested for emptiness first, so that its
  // first element is read only if there is one.
  EXPECT_EQ(chooser.Directories().empty() || chooser.Directories()[0] != "..", true);
}
