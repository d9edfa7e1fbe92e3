#include "shell/startup.h"

#include <gtest/gtest.h>

#include "numeric/conf_level.h"
#include "shell/shell_commands.h"
#include "support/language_file.h"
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

namespace {

// A settings file with the program's comments, its lines 3 to 6 (Z, label,
// alpha risk, its rank) as given.
std::string SettingsFile(const char* z, const char* label, const char* alpha, const char* rank) {
  return std::string("3[VGA/EGA screen mode 3=25 lines, 269=43/50 linesk]\r\n"
                     "3[Palette: 1=Monochrome, 2=Black and White, 3=Color]\r\n") +
         z + "[Z default value ]\r\n" + label + "[Range of confidence interval]\r\n" + alpha + "[Alpha risk]\r\n" +
         rank + "[Rank of alpha risk in list of choices]\r\n" +
         "\xFB  [Default language]\r\nKESTENG.RES[Name of default ressource file]\r\nLPT1[Port string]\r\n"
         "0[Port for printer 0=LPT1, 1=LPT2, 2=LPT3]\r\n[Initialization string for printer]\r\n";
}

struct Started {
  Settings settings;
  StartupFiles files;
};

Started StartWith(const std::string& file) {
  TempDir config;
  config.Write("kestravo/KESTRAVO.CFG", file);
  TempDir languages;
  languages.Write("KESTENG.RES", "171\tEnglish\n");
  ScopedEnv xdg("XDG_CONFIG_HOME", config.path().c_str());
  ScopedEnv path("PATH", languages.path().c_str());
  Started s;
  std::string message, detail;
  EXPECT_TRUE(PrepareStartup(s.settings, s.files, &message, &detail)) << message << detail;
  return s;
}

}  // namespace

// Z, the label and the alpha risk that name one level outweigh a rank line
// that does not: a damaged rank line "1x" (read as 0, the 90% row) leaves
// the program at 95%, with the rank put right. Only when the three disagree
// with each other does the rank choose the row.
TEST(Startup, TheConfidenceLevelFollowsTheThreeLinesThatAgree) {
  struct Case {
    const char* name;
    const char *z, *label, *alpha, *rank;
    int row;                               // the level started with
    std::vector<ConfigurationLine> told;   // lines told about, as written
  };
  const Case cases[] = {
      {"a damaged rank", " 1.9600", "95%", "  0.050000", "1x", 1,
       {{6, "1x[Rank of alpha risk in list of choices]", false}}},
      {"a rank that names another row", " 2.5760", "99%", "  0.010000", "0", 2, {{6, "0", false}}},
      {"Z of another row: the rank decides", " 1.9600", "99%", "  0.050000", "2", 2,
       {{3, "1.9600", false}, {5, "0.050000", false}}},
      {"disagreeing and no rank read: 95%", " 1.9600", "99%", "  0.010000", "x", 1,
       {{4, "99%", false}, {5, "0.010000", false}, {6, "x[Rank of alpha risk in list of choices]", false}}},
      {"all agree", " 3.2905", "99.9%", "  0.001000", "3", 3, {}},
  };
  for (const auto& c : cases) {
    const Started s = StartWith(SettingsFile(c.z, c.label, c.alpha, c.rank));
    Settings row;
    GetConfLevel(c.row, row.AlphaRisk, row.ZValue, row.ConfidenceText);
    EXPECT_EQ(s.settings.AlphaIndex, c.row) << c.name;
    EXPECT_EQ(s.settings.ZValue, row.ZValue) << c.name;
    EXPECT_EQ(s.settings.AlphaRisk, row.AlphaRisk) << c.name;
    EXPECT_EQ(s.settings.ConfidenceText, row.ConfidenceText) << c.name;
    EXPECT_EQ(s.files.config_unread, c.told) << c.name;
  }
}

// What the user is told at start, whole: each line that could not be read
// as written, and what is used instead, in the interface language.
TEST(Startup, TheDamagedLinesAreNamedWithWhatIsUsedInstead) {
  const Started bad_rank = StartWith(SettingsFile(" 1.9600", "95%", "  0.050000", "1x"));
  ASSERT_NO_FATAL_FAILURE(UseLanguage("KESTENG.RES"));
  EXPECT_EQ(UnreadConfigurationText(bad_rank.files, bad_rank.settings),
            "Some lines of the settings file " + bad_rank.files.config_read +
                " could not be read or did not agree with the others. Kestravo uses instead:\n"
                "line 6, rank of the alpha risk: \"1x\" → 1 (95%)");

  // A file of anything but settings: every line is named; the level is the
  // default one, not the 90% of a rank read as 0.
  const Started garbage = StartWith("\x7F" "ELF\x01\x01\nthis is not\nKestravo's settings file\n");
  EXPECT_EQ(garbage.settings.ConfidenceText, "95%");
  EXPECT_EQ(garbage.settings.AlphaIndex, 1);
  ASSERT_NO_FATAL_FAILURE(UseLanguage("KESTFRA.RES"));
  EXPECT_EQ(UnreadConfigurationText(garbage.files, garbage.settings),
            "Certaines lignes du fichier de réglages " + garbage.files.config_read +
                " sont illisibles ou ne concordent pas avec les autres. Kestravo utilise à la place :\n"
                "ligne 1, mode d'écran : \"?ELF??\" → l'affichage tel qu'il est\n"
                "ligne 2, palette : \"this is not\" → l'affichage tel qu'il est\n"
                "ligne 3, valeur de Z : \"Kestravo's settings file\" → 1,9600\n"
                "ligne 4, niveau de confiance : absente → 95%\n"
                "ligne 5, risque alpha : absente → 0,050000\n"
                "ligne 6, rang du risque alpha : absente → 1 (95%)\n"
                "ligne 7, marques de langue : absente → KESTENG.RES\n"
                "ligne 8, fichier de langue : absente → KESTENG.RES\n"
                "ligne 9, port de l'imprimante : absente → LPT1\n"
                "ligne 10, numéro du port de l'imprimante : absente → 0\n"
                "ligne 11, chaîne d'initialisation de l'imprimante : absente → aucun");
  SetCurrentStrings(StringList());
}
