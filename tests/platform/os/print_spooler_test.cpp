#include "platform/os/print_spooler.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "support/temp_dir.h"

// A stand-in spooler that keeps each job's standard input in a file.
class FakeSpooler : public ::testing::Test {
 protected:
  void SetUp() override {
    job_ = bin_ / "job";
    // cat reads until end of input, so the sender has to close its end of the pipe before the
    // script can go on to exit. LP_STATUS chooses the exit status, 0 when unset.
    bin_.Write("lp", "#!/bin/sh\ncat > '" + job_ + "'\necho 'request id is fake-1'\nexit ${LP_STATUS:-0}\n", true);
  }
  TempDir bin_;
  std::string job_;
};

TEST_F(FakeSpooler, FoundOnlyInAbsolutePathDirectories) {
  EXPECT_EQ(FindProgramOnPath("lp", "/nonexistent:" + bin_.path()), bin_ / "lp");
  EXPECT_EQ(FindProgramOnPath("lp", ""), "");
  EXPECT_EQ(FindProgramOnPath("lp", "relative/bin:."), "");
  EXPECT_EQ(FindProgramOnPath("no-such-program", bin_.path()), "");
}

TEST_F(FakeSpooler, ReceivesTheWholeJobOnItsStandardInput) {
  // The literal is split after \x1b because E is a hex digit and would join the escape. The
  // 200,000 extra bytes exceed a pipe's usual capacity, so the job cannot be written before the
  // reader starts.
  std::string bytes = "\x1b" "E" "line one\r\nline two\r\n" + std::string(200000, 'x');
  std::string error;
  ASSERT_TRUE(SendToSpooler(bin_ / "lp", bytes, &error)) << error;
  EXPECT_EQ(ReadWholeFile(job_), bytes);
}

TEST_F(FakeSpooler, AFailingSpoolerIsReported) {
  ScopedEnv status("LP_STATUS", "3");
  std::string error;
  EXPECT_FALSE(SendToSpooler(bin_ / "lp", "text", &error));
  EXPECT_NE(error.find("refused"), std::string::npos) << error;
  EXPECT_FALSE(SendToSpooler(bin_ / "missing", "text", &error));
}

TEST(PrintToFile, AppendsAndReportsUnwritablePaths) {
  TempDir tmp;
  std::string error;
  ASSERT_TRUE(AppendToFile(tmp / "out.txt", "one\r\n", &error)) << error;
  ASSERT_TRUE(AppendToFile(tmp / "out.txt", "two\r\n", &error)) << error;
  EXPECT_EQ(ReadWholeFile(tmp / "out.txt"), "one\r\ntwo\r\n");
  EXPECT_FALSE(AppendToFile(tmp / "no/such/dir/out.txt", "x", &error));
  EXPECT_NE(error.find("no/such/dir"), std::string::npos) << error;
}

// A FIFO as the port never holds the program: with no reader it is refused
// at once, naming it; a reader that stops taking bytes fails the printout
// after its wait instead of blocking.
TEST(PrintSpooler, AFifoPortNeverBlocks) {
  TempDir tmp;
  const std::string fifo = tmp / "printer.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(AppendToFile(fifo, "report\r\n", &error));
  EXPECT_EQ(error, fifo + ": no program is reading it");

  // A reader that never reads: the pipe fills and the write gives up.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  error.clear();
  EXPECT_FALSE(AppendToFile(fifo, std::string(1 << 20, 'x'), &error));
  EXPECT_EQ(error, fifo + ": the program reading it takes no more now");
  close(reader);
}
