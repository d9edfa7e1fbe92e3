#include "platform/os/user_shell.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

TEST(UserShell, RunsTheShellNamedBySHELLAndGivesItsStatus) {
  TempDir tmp;
  std::string shell = tmp.Write("shell", "#!/bin/sh\necho ran \"$#\" > \"$(dirname \"$0\")/marker\"\nexit 4\n", true);
  ScopedEnv env("SHELL", shell.c_str());
  EXPECT_EQ(RunUserShell(), 4);
  EXPECT_EQ(ReadWholeFile(tmp / "marker"), "ran 0\n") << "started with no arguments";
}

TEST(UserShell, AMissingShellIsReported) {
  ScopedEnv env("SHELL", "/nonexistent/shell");
  EXPECT_EQ(RunUserShell(), -1);
}
