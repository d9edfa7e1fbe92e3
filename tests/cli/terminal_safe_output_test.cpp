// The program's output stream: made safe as it is written, with a UTF-8
// sequence split between two writes kept whole, and a failed write told.

#include "cli/terminal_safe_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>

#include "tests/support/temp_dir.h"

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(TerminalSafeOutput, PiecesAreMadeSafeAndASplitSequenceStaysWhole) {
  struct Case {
    std::vector<std::string> pieces;
    std::string written;
  };
  const Case cases[] = {
      {{"caf\xC3", "\xA9 ok\n"}, "caf\xC3\xA9 ok\n"},
      {{"\xE2", "\x89", "\xA5", "0\n"}, "\xE2\x89\xA5" "0\n"},
      {{"a\x1b]0;t\x07", "b\n"}, "a]0;tb\n"},
      // Cut short at the end of the output: invalid, so U+FFFD.
      {{"x\xC3"}, "x\xEF\xBF\xBD"},
      {{"\xC3", "x"}, "\xEF\xBF\xBDx"},
  };
  const TempDir dir;
  for (const Case& c : cases) {
    const std::string path = dir / "out.txt";
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    {
      TerminalSafeOutput buffer(fd);
      std::ostream out(&buffer);
      for (const std::string& piece : c.pieces) out << piece;
      EXPECT_TRUE(buffer.Wrote());
    }
    close(fd);
    EXPECT_EQ(Read(path), c.written) << c.written;
  }
}

TEST(TerminalSafeOutput, AFailedWriteFailsTheStream) {
  const int fd = open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  TerminalSafeOutput buffer(fd, 8);
  std::ostream out(&buffer);
  out << "a report\n" << std::flush;
  EXPECT_TRUE(buffer.Failed());
  EXPECT_FALSE(out);
  EXPECT_EQ(buffer.Kept(), "a report");
  close(fd);
}
