/*
 * Writes byte sequences into a temporary directory, loads them with LoadTextFile, saves them with
 * SaveTextFile and checks the bytes, the status and the details kept in TextFile. In memory the
 * text is UTF-8 with '\n' line ends; on disk it gets CR LF, and a byte order mark if the loaded
 * file had one. Failures come back as a FileStatus, which the tests compare with the cause they
 * set up. File stamps link a loaded or saved text to the state of its file on disk.
 */
#include "platform/editor/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"
namespace fs = std::filesystem;

namespace {

// Gives the running test a directory of its own. The process id and the test name in its path keep
// tests that run at the same time in separate processes apart.
class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("kestravo-textfile-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    // The error_code forms do not throw on file system errors, so a failed cleanup does not hide
    // the test's own result. The owner's rights come back first, because entries cannot be removed
    // from a directory without write and search permission.
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }
  std::string Path(const char* name) const { return (dir / name).string(); }
  void Write(const std::string& path, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the test goes on. An existing file is emptied first, which lets loops reuse one path, and
    // NUL bytes are written like others.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  fs::path dir;
};

}  // namespace

// A report as the program writes it: CR LF lines, accents, box drawing and
// the superscript two; loading and saving must give back the same bytes.
TEST_F(TextFileTest, RoundTripKeepsEveryByte) {
  const std::string bytes =
      "Étude de cohorte ─ résumé\r\n"
      "┌────┬────┐\r\n"
      "│ χ² │ 3,84 │ año\r\n"
      "\r\n"
      "no final line end";
  for (bool bom : {false, true}) {
    std::string path = Path("report.txt");
    Write(path, (bom ? "\xEF\xBB\xBF" : "") + bytes);
    TextFile file;
    ASSERT_EQ(LoadTextFile(path, &file), FileStatus::Ok);
    EXPECT_EQ(file.byteOrderMark, bom);
    EXPECT_EQ(file.text.find('\r'), std::string::npos);
    ASSERT_EQ(SaveTextFile(path, file), FileStatus::Ok);
    EXPECT_EQ(ReadWholeFile(path), (bom ? "\xEF\xBB\xBF" : "") + bytes);
  }
}

TEST_F(TextFileTest, LineEndsOnReadingAndWriting) {
  struct Case {
    const char* disk;
    const char* memory;
    const char* saved;
  };
  // A file with LF alone does not come back as it was: "a\nb\n" is saved as "a\r\nb\r\n". No line
  // end is added to a last line that has none.
  static const Case cases[] = {
      {"a\nb\n", "a\nb\n", "a\r\nb\r\n"},
      {"a\r\nb", "a\nb", "a\r\nb"},
      {"a\rb\r\n", "a\rb\n", "a\rb\r\n"},  // a lone CR is kept
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FromDiskLineEnds(c.disk), c.memory) << c.disk;
    EXPECT_EQ(ToDiskLineEnds(c.memory), c.saved) << c.disk;
  }
}

TEST_F(TextFileTest, RefusesWhatIsNotText) {
  // The lengths are given because a NUL would otherwise end the string early: 6 + 1 + 4 bytes make
  // 11. The second sample would read as Latin-1 "café" without its NUL.
  const std::string samples[] = {
      std::string("binary\0data", 11),
      std::string("caf\xE9\0", 5),
  };
  for (const std::string& bytes : samples) {
    std::string path = Path("bad.bin");
    Write(path, bytes);
    TextFile file;
    // A refused file must leave the caller's text as it was.
    file.text = "untouched";
    EXPECT_EQ(LoadTextFile(path, &file), FileStatus::NotText) << bytes;
    EXPECT_EQ(file.text, "untouched");
  }
}

// Old French and Spanish reports are Latin-1: any byte sequence that is not
// UTF-8 but has no NUL reads as Latin-1, and is saved back as UTF-8.
TEST_F(TextFileTest, ReadsWhatIsNotUtf8AsLatin1) {
  struct Case {
    std::string bytes, text;
  };
  // The bytes C0 AF are an overlong form and so not UTF-8; they read as the two letters À and ¯.
  // In the last row 94 becomes the control character U+0094, which is C2 94 in UTF-8.
  const Case cases[] = {
      {"caf\xE9 cr\xE8me\r\n", "café crème\n"},
      {"a\xF1o \xBFqu\xE9?", "año ¿qué?"},
      {"overlong \xC0\xAF", "overlong À¯"},
      {"cut short \xE2\x94", "cut short â\xC2\x94"},
  };
  for (const Case& c : cases) {
    std::string path = Path("old.txt");
    Write(path, c.bytes);
    TextFile file;
    ASSERT_EQ(LoadTextFile(path, &file), FileStatus::Ok) << c.bytes;
    EXPECT_EQ(file.text, c.text);
    EXPECT_TRUE(file.fromLatin1);
    ASSERT_EQ(SaveTextFile(path, file), FileStatus::Ok);
    // The saved file is now valid UTF-8, so the second load must take it as such; reading it as
    // Latin-1 again would turn é into two characters.
    TextFile again;
    ASSERT_EQ(LoadTextFile(path, &again), FileStatus::Ok);
    EXPECT_EQ(again.text, c.text);
    EXPECT_FALSE(again.fromLatin1);
  }
}

TEST_F(TextFileTest, NeverReadsFromPipesDevicesOrHugeFiles) {
  const std::string fifo = Path("fifo");
  // Opening a pipe for reading normally blocks until a writer appears, and /dev/zero has no end,
  // so a loader that did not check the file type could hang here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = Path("huge.txt");
  Write(huge, "");
  // Extends the empty file to one byte over the limit without writing that much data.
  ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(kMaxTextFileBytes) + 1), 0);
  TextFile file;
  EXPECT_EQ(LoadTextFile(fifo, &file), FileStatus::NotRegular);
  EXPECT_EQ(LoadTextFile("/dev/zero", &file), FileStatus::NotRegular);
  EXPECT_EQ(LoadTextFile(huge, &file), FileStatus::TooBig);
}

// The limit counts the file as it would be saved, so that whatever opens can
// be saved and opened again: LF lines count with their CR, Latin-1 letters
// with their second UTF-8 byte, and a CR LF file counts as it is.
TEST_F(TextFileTest, TheSizeLimitCountsTheFileAsSaved) {
  // 1,048,575 lines of 62 letters: 64 bytes a line once saved with CR LF.
  const std::size_t lines = kMaxTextFileBytes / 64 - 1;
  const std::string line(62, 'a');
  std::string lf;
  lf.reserve(kMaxTextFileBytes);
  for (std::size_t i = 0; i < lines; ++i) lf += line + "\n";
  std::string crlf = ToDiskLineEnds(lf);
  struct Case {
    const char* name;
    std::string bytes;
    FileStatus status;
  };
  const Case cases[] = {
      {"LF, exactly the limit as saved", lf + std::string(64, 'b'), FileStatus::Ok},
      {"LF, one byte over as saved", lf + std::string(65, 'b'), FileStatus::TooBig},
      {"CR LF, exactly the limit", crlf + std::string(64, 'b'), FileStatus::Ok},
      {"Latin-1, one byte over as UTF-8", lf + std::string(63, 'b') + "\xE9", FileStatus::TooBig},
  };
  for (const Case& c : cases) {
    const std::string path = Path("big.txt");
    Write(path, c.bytes);
    TextFile file;
    EXPECT_EQ(LoadTextFile(path, &file), c.status) << c.name;
    if (c.status != FileStatus::Ok) continue;
    EXPECT_EQ(SavedSize(file), kMaxTextFileBytes) << c.name;
    ASSERT_EQ(SaveTextFile(path, file), FileStatus::Ok) << c.name;
    EXPECT_EQ(fs::file_size(path), kMaxTextFileBytes) << c.name;
    EXPECT_EQ(LoadTextFile(path, &file), FileStatus::Ok) << c.name << ": what was saved opens again";
  }
}

TEST_F(TextFileTest, TheStampTellsAChangeOnDisk) {
  const std::string path = Path("note.txt");
  Write(path, "first");
  TextFile file;
  ASSERT_EQ(LoadTextFile(path, &file), FileStatus::Ok);
  EXPECT_EQ(StampOf(path), file.stamp);
  // The new content differs in length too, 23 bytes against 5, not just in its time of writing.
  Write(path, "changed by someone else");
  EXPECT_NE(StampOf(path), file.stamp);
  FileStamp written;
  // Saving does not compare stamps: it succeeds although the file has changed since it was loaded.
  // The caller has to compare beforehand, and gets the new stamp through the last argument.
  ASSERT_EQ(SaveTextFile(path, file, &written), FileStatus::Ok);
  EXPECT_EQ(StampOf(path), written);
  EXPECT_FALSE(StampOf(Path("none")).exists);
}

TEST_F(TextFileTest, ErrorsNameTheirCause) {
  TextFile file;
  EXPECT_EQ(LoadTextFile(Path("missing.txt"), &file), FileStatus::NotFound);
  EXPECT_EQ(LoadTextFile(dir.string(), &file), FileStatus::IsDirectory);
  // Saving does not create missing parent directories.
  EXPECT_EQ(SaveTextFile(Path("no/such/dir/x.txt"), file), FileStatus::CreateError);
  if (geteuid() != 0) {  // root reads and writes regardless of permissions
    std::string locked = Path("locked.txt");
    Write(locked, "secret");
    fs::permissions(locked, fs::perms::none);
    EXPECT_EQ(LoadTextFile(locked, &file), FileStatus::NoPermission);
  }
}

TEST_F(TextFileTest, SaveKeepsPermissionsAndFollowsLinks) {
  std::string real = Path("real.txt");
  Write(real, "old");
  // Mode 0640 differs from the 0644 that a new file gets under the common umask 022, so a save
  // that lost the permissions would show.
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(real, Path("link.txt"));
  TextFile file;
  file.text = "new\n";
  ASSERT_EQ(SaveTextFile(Path("link.txt"), file), FileStatus::Ok);
  // A save that replaced the path by name would turn the link into a regular file and leave
  // real.txt old.
  EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
  EXPECT_EQ(ReadWholeFile(real), "new\r\n");
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}
