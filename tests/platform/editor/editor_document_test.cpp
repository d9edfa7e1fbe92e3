/*
 * Drives an EditorDocument through closing, saving, loading, finding and replacing without a real
 * screen. The fixture installs one dialog function that records each question in `asked` and
 * `reasons` and takes its reply from the front of `answers`. A test fills that queue first, calls
 * the document, then compares the recorded questions, the text and the files in a temporary
 * directory. The dialog function and the last search live outside the fixture, so they are reset
 * around each test that uses it.
 */
#include "platform/editor/editor_document.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
namespace fs = std::filesystem;

namespace {

// Answers the editor's questions from a script and records what was asked.
class ScriptedDialogs : public ::testing::Test {
 protected:
  // One reply. The command is returned to the caller, while the other two fields reach it through
  // the EditorDialogInfo.
  struct Answer {
    std::uint16_t command;
    std::string fileName;  // for SaveAs
    EditorSearch search;   // for Find and Replace
  };

  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's directory.
    dir = fs::temp_directory_path() / ("kestravo-document-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The last search outlives a document, so without this reset one test's search would carry
    // over into the next.
    LastEditorSearch() = {};
    SetEditorDialog([this](EditorDialogKind kind, EditorDialogInfo& info) -> std::uint16_t {
      asked.push_back(kind);
      reasons.push_back(info.reason);
      // A question the script did not foresee is still recorded, then answered with cancel. Tests
      // rely on this for error messages, which need no queued answer.
      if (answers.empty()) return cmCancel;
      Answer a = answers.front();
      answers.pop_front();
      if (kind == EditorDialogKind::SaveAs) info.fileName = a.fileName;
      if (info.search != nullptr) *info.search = a.search;
      return a.command;
    });
  }
  void TearDown() override {
    // The installed function captures `this`, so it must be gone before the fixture is destroyed.
    SetEditorDialog({});
    fs::remove_all(dir);
  }
  std::string Path(const char* name) const { return (dir / name).string(); }

  fs::path dir;
  std::deque<Answer> answers;
  std::vector<EditorDialogKind> asked;
  std::vector<EditorFileProblem> reasons;
};

using K = EditorDialogKind;

}  // namespace

TEST_F(ScriptedDialogs, ClosingAChangedTextAsksFirst) {
  struct Case {
    const char* name;
    bool titled;
    bool modified;
    std::uint16_t answer;
    bool mayClose;
    std::vector<K> asked;
    bool written;
  };
  const Case cases[] = {
      {"unchanged", true, false, cmYes, true, {}, false},
      {"yes saves", true, true, cmYes, true, {K::SaveModified}, true},
      {"no discards", true, true, cmNo, true, {K::SaveModified}, false},
      {"cancel keeps it open", true, true, cmCancel, false, {K::SaveModified}, false},
      {"untitled yes asks a name", false, true, cmYes, true, {K::SaveUntitled, K::SaveAs}, true},
      {"untitled no", false, true, cmNo, true, {K::SaveUntitled}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = Path("note.txt");
    // Starts without the file, so that its existence after CanClose shows whether this case wrote
    // it.
    fs::remove(path);
    asked.clear();
    EditorDocument doc;
    if (c.titled) {
      // Loading a path that does not exist succeeds and gives the document its name.
      ASSERT_TRUE(doc.Load(path));
    }
    if (c.modified) doc.Editor().TypeText("line\n");
    // The second answer serves only the SaveAs question of "untitled yes asks a name". In other
    // cases it stays queued until the next assignment replaces the queue.
    answers = {{c.answer, {}, {}}, {cmOK, path, {}}};
    EXPECT_EQ(doc.CanClose(), c.mayClose);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(fs::exists(path), c.written);
    if (c.written) {
      // The line end is a single LF in memory and becomes CR LF on saving.
      EXPECT_EQ(ReadWholeFile(path), "line\r\n");
      EXPECT_FALSE(doc.Editor().Modified());
      EXPECT_EQ(doc.FileName(), path);
    }
  }
}

TEST_F(ScriptedDialogs, SaveAsCancelledOrFailing) {
  EditorDocument doc;
  doc.Editor().TypeText("x");
  answers = {{cmCancel, {}, {}}};
  EXPECT_FALSE(doc.Save());
  EXPECT_EQ(asked, (std::vector<K>{K::SaveAs}));
  EXPECT_TRUE(doc.Untitled());

  asked.clear();
  // The parent directory does not exist, so creating the file fails after a name was given. The
  // document must then stay untitled and modified, not take over the name.
  answers = {{cmOK, Path("missing/dir/x.txt"), {}}};
  EXPECT_FALSE(doc.Save());
  EXPECT_EQ(asked, (std::vector<K>{K::SaveAs, K::CreateError}));
  EXPECT_TRUE(doc.Untitled());
  EXPECT_TRUE(doc.Editor().Modified());
}

// A text that, saved with CR LF line ends, would pass what the editor opens
// is saved only when the user says so.
TEST_F(ScriptedDialogs, SavingATextTooLargeToOpenAgainAsksFirst) {
  std::string text;
  text.reserve(kMaxTextFileBytes);
  // 32 bytes a line in memory, 33 saved: the limit in memory, over it saved.
  while (text.size() < kMaxTextFileBytes) text += std::string(31, 'a') + "\n";
  struct Case {
    std::uint16_t answer;
    bool written;
  };
  for (const Case& c : {Case{cmNo, false}, Case{cmYes, true}}) {
    const std::string path = Path("big.txt");
    fs::remove(path);
    asked.clear();
    EditorDocument doc;
    ASSERT_TRUE(doc.Load(path));
    doc.Editor().InsertText(text);
    answers = {{c.answer, {}, {}}};
    EXPECT_EQ(doc.Save(), c.written);
    // The document got its name from Load, so no SaveAs question comes before this one.
    EXPECT_EQ(asked, (std::vector<K>{K::TooBigToReopen}));
    EXPECT_EQ(fs::exists(path), c.written);
  }
  // A text that fits is saved without a word.
  asked.clear();
  EditorDocument doc;
  ASSERT_TRUE(doc.Load(Path("small.txt")));
  // Half the limit leaves room for growth: every 32 bytes become 33, which gives about 52% of the
  // limit on disk.
  doc.Editor().InsertText(text.substr(0, kMaxTextFileBytes / 2));
  EXPECT_TRUE(doc.Save());
  EXPECT_TRUE(asked.empty());
}

TEST_F(ScriptedDialogs, LoadingShowsWhyAFileCannotBeRead) {
  // The explicit length 3 keeps the zero byte and the "b"; without it the string would end after
  // "a".
  std::ofstream(Path("binary.dat"), std::ios::binary) << std::string("a\0b", 3);
  EditorDocument doc;
  ASSERT_TRUE(doc.Load(Path("report.txt")));  // not there yet: a new file
  doc.Editor().TypeText("kept");
  EXPECT_FALSE(doc.Load(Path("binary.dat")));
  EXPECT_FALSE(doc.Load(dir.string()));
  EXPECT_EQ(asked, (std::vector<K>{K::ReadError, K::ReadError}));
  EXPECT_EQ(reasons,
            (std::vector<EditorFileProblem>{EditorFileProblem::NotText, EditorFileProblem::IsDirectory}));
  // A failed load leaves both the text and the name of the open document as they were.
  EXPECT_EQ(doc.Editor().GetText(), "kept");
  EXPECT_EQ(doc.FileName(), Path("report.txt"));
}

TEST_F(ScriptedDialogs, FindThenSearchAgainThenFail) {
  EditorDocument doc;
  doc.Editor().SetText("odds ratio, risk ratio");
  EditorSearch search;
  search.find = "ratio";
  answers = {{cmOK, {}, search}};
  doc.Find();
  // "odds " is 5 bytes long, so the first match starts at 5; the second follows "odds ratio, risk
  // " at 17.
  EXPECT_EQ(doc.Editor().SelStart(), 5u);
  doc.SearchAgain();
  EXPECT_EQ(doc.Editor().SelStart(), 17u);
  EXPECT_TRUE(asked == std::vector<K>{K::Find});

  search.find = "kappa";
  answers = {{cmOK, {}, search}};
  doc.Find();
  // `asked` was not cleared, so the first Find is still in the list. SearchAgain added nothing to
  // it.
  EXPECT_EQ(asked, (std::vector<K>{K::Find, K::Find, K::SearchFailed}));
  EXPECT_EQ(doc.Editor().SelStart(), 17u);
}

TEST_F(ScriptedDialogs, ReplaceAsksThroughThePrompt) {
  EditorDocument doc;
  doc.Editor().SetText("a b a b a");
  int prompts = 0;
  // The hook runs before each replace prompt but not before the Replace dialog itself, hence 3
  // calls for 4 questions.
  doc.SetBeforePrompt([&](EditorDialogInfo& info) {
    ++prompts;
    info.cursorRow = 3;
  });
  EditorSearch search;
  search.find = "a";
  search.replace = "c";
  search.promptOnReplace = true;
  search.replaceAll = true;
  // The first answer fills in the search, the other three go to the three "a"s in turn: yes, no,
  // yes turns "a b a b a" into "c b a b c".
  answers = {{cmOK, {}, search}, {cmYes, {}, {}}, {cmNo, {}, {}}, {cmYes, {}, {}}};
  doc.Replace();
  EXPECT_EQ(doc.Editor().GetText(), "c b a b c");
  EXPECT_EQ(prompts, 3);
  EXPECT_EQ(asked, (std::vector<K>{K::Replace, K::ReplacePrompt, K::ReplacePrompt,
                                   K::ReplacePrompt}));
  EXPECT_TRUE(LastEditorSearch().replacing);
}

TEST(EditorDialog, WithoutAnInstalledFunctionEveryAnswerIsCancel) {
  // Uses no fixture, so it clears the function itself and does not depend on which test ran
  // before.
  SetEditorDialog({});
  EditorDialogInfo info;
  EXPECT_EQ(EditorDialog(EditorDialogKind::SaveModified, info), cmCancel);
}
