/*
 * Checks where the user's configuration and the program itself are found, and that missing
 * directories are created. The environment is replaced for each case and the directories are made
 * in a temporary folder, so the user's own settings are not touched.
 */
#include "platform/os/user_directories.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/temp_dir.h"

TEST(UserDirectories, ConfigDirectoryFollowsTheXdgRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* dir;
  };
  // nullptr stands for an unset variable. An empty or relative XDG_CONFIG_HOME falls back to HOME,
  // and with neither set the result is empty.
  static const Case cases[] = {
      {"/x/conf", "/home/u", "/x/conf/kestravo/"},
      {"/x/conf/", "/home/u", "/x/conf/kestravo/"},
      {"relative/conf", "/home/u", "/home/u/.config/kestravo/"},  // ignored: not absolute
      {"", "/home/u", "/home/u/.config/kestravo/"},
      {nullptr, "/home/u", "/home/u/.config/kestravo/"},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(ConfigDirectory(), c.dir) << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(UserDirectories, ProgramDirectoryHoldsThisTestProgram) {
  std::string dir = ProgramDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  // This ties the test to a program file called os_tests; renaming the test binary makes it fail.
  EXPECT_TRUE(std::filesystem::exists(dir + "os_tests"));
}

TEST(UserDirectories, MakeDirectoriesCreatesParentsAndReportsFailure) {
  TempDir tmp;
  std::string error;
  EXPECT_TRUE(MakeDirectories(tmp / "a/b/c/", &error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "a/b/c"));
  EXPECT_TRUE(MakeDirectories(tmp / "a/b/c", &error)) << "an existing directory is fine";

  // A regular file stands where a parent directory is needed, so "sub" cannot be made.
  tmp.Write("file", "x");
  EXPECT_FALSE(MakeDirectories(tmp / "file/sub", &error));
  EXPECT_NE(error.find(tmp / "file"), std::string::npos) << error;
}
