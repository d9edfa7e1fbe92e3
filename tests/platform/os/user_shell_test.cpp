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

// 127 is also what a shell returns when its last command was not found:
// that shell ran, and its status comes back as it is.
TEST(UserShell, AShellThatRanIsNotMistakenForOneThatCouldNotStart) {
  struct Case {
    const char* script;
    int status;
  };
  static const Case cases[] = {{"exit 127\n", 127}, {"exit 0\n", 0}, {"kill -TERM $$\n", 128 + 15}};
  TempDir tmp;
  for (const Case& c : cases) {
    std::string shell = tmp.Write("shell", std::string("#!/bin/sh\n") + c.script, true);
    ScopedEnv env("SHELL", shell.c_str());
    EXPECT_EQ(RunUserShell(), c.status) << c.script;
  }
}
