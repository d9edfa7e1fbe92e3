// Reading files that may be anything, and writing files whole, in folders
// other users may write to.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os/atomic_file.h"
#include "platform/os/bounded_read.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

// A FIFO, a device or a directory must be refused by its kind, while a path that does not exist
// has a status of its own.
TEST(ReadRegularFile, ReadsOnlyRegularFilesUpToTheCap) {
  TempDir dir;
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = dir.Write("big", "");
  ASSERT_EQ(truncate(big.c_str(), 1 << 20), 0);  // sparse: nothing to write
  struct Case {
    std::string path;
    std::size_t cap;
    ReadStatus status;
    const char* bytes;
  };
  // The dir.Write calls run while the array is built, so the files exist before the first read.
  // The cap is inclusive: 8 bytes under a cap of 8 are Ok, 9 are TooBig. The sparse file has 1 <<
  // 20 = 1,048,576 bytes against a cap of 1000.
  const Case cases[] = {
      {dir.Write("small", "eleven lines"), 64, ReadStatus::Ok, "eleven lines"},
      {dir.Write("exact", "12345678"), 8, ReadStatus::Ok, "12345678"},
      {dir.Write("over", "123456789"), 8, ReadStatus::TooBig, ""},
      {big, 1000, ReadStatus::TooBig, ""},
      {fifo, 64, ReadStatus::NotRegular, ""},  // opened without blocking, never read
      {"/dev/zero", 64, ReadStatus::NotRegular, ""},
      {"/dev/null", 64, ReadStatus::NotRegular, ""},
      {dir.path(), 64, ReadStatus::NotRegular, ""},
      {dir / "missing", 64, ReadStatus::NotFound, ""},
      {dir / "missing/deeper", 64, ReadStatus::NotFound, ""},
  };
  for (const Case& c : cases) {
    std::string bytes;
    EXPECT_EQ(ReadRegularFile(c.path, c.cap, bytes), c.status) << c.path;
    // For a status other than Ok the expected text is empty, so a file over the cap must not leave
    // its first bytes in the output.
    EXPECT_EQ(bytes, c.bytes) << c.path;
  }
}

TEST(AtomicFile, ReplacesTheTargetWholeAndKeepsItsMode) {
  TempDir dir;
  const std::string target = dir.Write("report.txt", "old");
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target, "new text", &error)) << error;
  EXPECT_EQ(ReadWholeFile(target), "new text");
  struct stat st {};
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  // 07777 drops the file type from st_mode and keeps the permission, set-id and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // One entry means that only report.txt is left; a temporary file still there after success would
  // make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(AtomicFile, WritesThroughTheUsersLinkButNeverThroughAPlantedTemporaryName) {
  TempDir dir;
  const std::string real = dir.Write("real.cfg", "old");
  const std::string link = dir / "KESTRAVO.CFG";
  ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
  // Names a careless writer would use for its temporary file, planted as
  // links to a file that must not change.
  const std::string victim = dir.Write("victim", "keep me");
  // Both the link's name and its target's name are used, since a temporary file could be named
  // after either. Opening one of these for writing would follow the link into victim.
  for (const char* planted : {"KESTRAVO.CFG.new", "real.cfg.new", "KESTRAVO.CFG.part", "real.cfg.part"})
    ASSERT_EQ(symlink(victim.c_str(), (dir / planted).c_str()), 0);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(link, "settings", &error)) << error;
  // Renaming a new file over the link itself would turn the link into a regular file and leave
  // real.cfg at "old".
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadWholeFile(real), "settings");
  EXPECT_EQ(ReadWholeFile(victim), "keep me");
}

TEST(AtomicFile, AFailureGivesTheSystemsReasonAndLeavesNothingBehind) {
  TempDir dir;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(dir / "no/such/dir/x.png", "x", &error));
  EXPECT_EQ(error, dir / "no/such/dir/x.png" + ": No such file or directory");
  EXPECT_FALSE(WriteFileAtomically(dir.path(), "x", &error));
  EXPECT_EQ(error, dir.path() + ": Is a directory");

  // A device is never replaced by a file.
  EXPECT_FALSE(WriteFileAtomically("/dev/null", "x", &error));
  EXPECT_EQ(error, "/dev/null: not a regular file");
  {
    // The inner block makes the destructor run before the folder is checked. That check also
    // covers the failed writes above, which must leave nothing in dir either.
    AtomicFile abandoned;
    ASSERT_TRUE(abandoned.Open(dir / "half.txt"));
    ASSERT_TRUE(abandoned.Write("half"));
  }  // destroyed without Commit: neither the target nor a temporary file stays
  EXPECT_TRUE(fs::is_empty(dir.path()));
}
