#include "shell/startup.h"

#include <gtest/gtest.h>

#include "numeric/conf_level.h"
#include "support/temp_dir.h"

TEST(Startup, ConfidenceDigitsLostToTheFileAreRestored) {
  struct Case {
    int index;
    long double z_read, alpha_read;
    long double z, alpha;
  };
  static const Case cases[] = {
      {3, 3.2905L, 0.001L, 3.29053L, 0.001L},     // four decimals of 3.29053
      {4, 3.8906L, 0.0001L, 3.89059L, 0.0001L},
      {1, 1.96L, 0.05L, 1.96L, 0.05L},
      // A Z or alpha that is not the row's would print limits under the
      // wrong caption: the row is taken whole.
      {1, 1.0L, 0.05L, 1.96L, 0.05L},
      {1, 2.1L, 0.05L, 1.96L, 0.05L},
      {3, 3.2904L, 0.002L, 3.29053L, 0.001L},
      {9, 3.2905L, 0.001L, 3.2905L, 0.001L},      // no such row: kept
  };
  for (const auto& c : cases) {
    Settings s;
    s.AlphaIndex = static_cast<std::uint16_t>(c.index);
    s.ZValue = c.z_read;
    s.AlphaRisk = c.alpha_read;
    if (c.index < kConfLevelCount) {
      long double alpha, z;
      GetConfLevel(c.index, alpha, z, s.ConfidenceText);
    }
    RestoreConfidenceDigits(s);
    EXPECT_EQ(s.ZValue, c.z) << c.index << " " << static_cast<double>(c.z_read);
    EXPECT_EQ(s.AlphaRisk, c.alpha) << c.index << " " << static_cast<double>(c.alpha_read);
  }
}

// A bad number in the file reads as 0 (with a beep); a level with Z = 0
// would give limits equal to the estimate in every report.
TEST(Startup, AGarbledConfidenceLevelTakesItsRowWhole) {
  struct Case {
    int index;
    long double z_read, alpha_read;
    const char* text_read;
    int row;  // the row all four settings come from
  };
  static const Case cases[] = {
      {2, 0, 0.01L, "99%", 2},       // Z unreadable
      {3, 3.2905L, 0, "99.9%", 3},   // alpha unreadable
      {0, 1.645L, 1.5L, "90%", 0},   // alpha out of range
      {4, 3.8906L, 0.0001L, "", 4},  // no label
      {9, -1.96L, 0.05L, "95%", 1},  // and no such row
  };
  for (const auto& c : cases) {
    Settings s;
    s.AlphaIndex = static_cast<std::uint16_t>(c.index);
    s.ZValue = c.z_read;
    s.AlphaRisk = c.alpha_read;
    s.ConfidenceText = c.text_read;
    RestoreConfidenceDigits(s);
    Settings row;
    GetConfLevel(c.row, row.AlphaRisk, row.ZValue, row.ConfidenceText);
    EXPECT_EQ(s.AlphaIndex, c.row) << c.index;
    EXPECT_EQ(s.ZValue, row.ZValue) << c.index;
    EXPECT_EQ(s.AlphaRisk, row.AlphaRisk) << c.index;
    EXPECT_EQ(s.ConfidenceText, row.ConfidenceText) << c.index;
  }
}

TEST(Startup, ReadsTheUsersSettingsAndCountsTheirBadNumbers) {
  TempDir config;
  config.Write("kestravo/KESTRAVO.CFG", "x[a]\r\n3[b]\r\n 2.5760[c]\r\n99%[d]\r\n  0.0l[e]\r\n2[f]\r\n");
  TempDir languages;
  languages.Write("KESTSPA.RES", "171\tInglés\n");
  ScopedEnv xdg("XDG_CONFIG_HOME", config.path().c_str());
  ScopedEnv path("PATH", languages.path().c_str());
  Settings settings;
  StartupFiles files;
  std::string message, detail;
  ASSERT_TRUE(PrepareStartup(settings, files, &message, &detail)) << message << detail;
  EXPECT_EQ(files.config_path, config / "kestravo/KESTRAVO.CFG");
  EXPECT_EQ(files.config_beeps, 2) << "screen mode and alpha risk";
  EXPECT_EQ(settings.ConfidenceText, "99%");
  EXPECT_EQ(settings.ZValue, 2.576L);
  EXPECT_FALSE(settings.ProgramDir.empty());
  EXPECT_FALSE(settings.ResourceFile.empty());
}
