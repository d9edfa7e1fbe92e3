/*
 * Checks which language file is taken at start and what happens on a later switch.
 * OpenStartupLanguage tries the configured name along a search path and then the other languages,
 * while LoadLanguage loads one named language or changes nothing. Both set the file, help file and
 * menu marks in Settings and replace the strings GetStr reads, which the whole process shares. The
 * tests therefore look at the settings and at text 171 together.
 */
#include "shell/language_resources.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "ui/language_strings.h"

namespace {

// A directory holding the language files named in `present`, each with its
// own text 171 so the test can tell which one is in force.
class LanguageDir {
 public:
  explicit LanguageDir(std::initializer_list<const char*> present) {
    // Text 171 is the file's own name, so GetStr(171) tells directly which file was loaded.
    for (const char* name : present) dir.Write(name, std::string("171\t") + name + "\n");
  }
  SearchPath Search() const { return SearchPath({dir.path()}); }
  TempDir dir;
};

// The order is French, English, Spanish, and the bars keep blank marks countable: " |√| " is
// English.
std::string Marks(const Settings& s) { return s.FrenchMark + "|" + s.EnglishMark + "|" + s.SpanishMark; }

}  // namespace

TEST(LanguageResources, StartUpTakesTheConfiguredFileElseFrenchEnglishSpanish) {
  struct Case {
    std::initializer_list<const char*> present;
    const char* configured;
    const char* loaded;
    const char* marks;
  };
  // With KESTXXX.RES missing and all three present, French wins; with French missing too, English
  // does, and Spanish comes last. The KestFra.RES row shows that the case of a file name does not
  // matter.
  const Case cases[] = {
      {{"KESTSPA.RES", "KESTENG.RES"}, "KESTENG.RES", "KESTENG.RES", " |√| "},  // defaults: English marked
      {{"KESTSPA.RES", "KESTENG.RES", "KESTFRA.RES"}, "KESTSPA.RES", "KESTSPA.RES", " | |√"},
      {{"KESTSPA.RES", "KESTENG.RES", "KESTFRA.RES"}, "KESTXXX.RES", "KESTFRA.RES", "√| | "},
      {{"KESTSPA.RES", "KESTENG.RES"}, "KESTFRA.RES", "KESTENG.RES", " |√| "},
      {{"KESTSPA.RES"}, "KESTENG.RES", "KESTSPA.RES", " | |√"},
      {{"KestFra.RES"}, "KESTFRA.RES", "KestFra.RES", "√| | "},
  };
  for (const auto& c : cases) {
    LanguageDir languages(c.present);
    Settings s;
    s.ResourceFile = c.configured;
    std::string error;
    ASSERT_TRUE(OpenStartupLanguage(s, languages.Search(), &error)) << c.configured << error;
    // The configured bare name has become the full path of the file really loaded, spelled as on
    // disk.
    EXPECT_EQ(s.ResourceFile, languages.dir / c.loaded) << c.configured;
    EXPECT_EQ(s.ResourceDir, languages.dir.path() + "/") << c.configured;
    EXPECT_EQ(GetStr(171), c.loaded) << c.configured;
    EXPECT_EQ(Marks(s), c.marks) << c.configured;
  }
}

// English is configured but only French is there, so the help file must go with the loaded
// language, and with the lower-case spelling found on disk.
TEST(LanguageResources, HelpFileFollowsTheLanguageFile) {
  LanguageDir languages({"KESTFRA.RES", "kestfra.hlp"});
  Settings s;
  s.ResourceFile = "KESTENG.RES";
  ASSERT_TRUE(OpenStartupLanguage(s, languages.Search(), nullptr));
  EXPECT_EQ(s.HelpFile, languages.dir / "kestfra.hlp");
}

TEST(LanguageResources, NoLoadableFileMeansNoStart) {
  LanguageDir empty({});
  Settings s;
  EXPECT_FALSE(OpenStartupLanguage(s, empty.Search(), nullptr));

  LanguageDir broken({});
  // A line without a tab is no resource line, and the error has to give the file and the line
  // number.
  broken.dir.Write("KESTENG.RES", "not a resource line\n");
  std::string error;
  EXPECT_FALSE(OpenStartupLanguage(s, broken.Search(), &error));
  EXPECT_NE(error.find("KESTENG.RES, line 1"), std::string::npos) << error;

  broken.dir.Write("KESTSPA.RES", "171\tSpanish\n");
  ASSERT_TRUE(OpenStartupLanguage(s, broken.Search(), &error)) << "a broken file gives way to another";
  EXPECT_EQ(GetStr(171), "Spanish");
}

TEST(LanguageResources, SwitchingLanguagesAndFailingToSwitch) {
  LanguageDir languages({"KESTENG.RES", "KESTFRA.RES"});
  TempDir elsewhere;
  elsewhere.Write("KESTSPA.RES", "171\tSpanish elsewhere\n");
  // Spanish exists only in the second directory, so loading it proves that the search goes past
  // the first.
  SearchPath search({languages.dir.path(), elsewhere.path()});
  Settings s;
  ASSERT_TRUE(OpenStartupLanguage(s, search, nullptr));

  std::string error;
  ASSERT_TRUE(LoadLanguage("KESTFRA", s, search, &error)) << error;
  EXPECT_EQ(GetStr(171), "KESTFRA.RES");
  EXPECT_EQ(Marks(s), "√| | ");
  EXPECT_EQ(s.HelpFile, languages.dir / "KESTFRA.HLP");

  ASSERT_TRUE(LoadLanguage("KESTSPA", s, search, &error)) << "found along the search path";
  EXPECT_EQ(GetStr(171), "Spanish elsewhere");
  EXPECT_EQ(Marks(s), " | |√");

  // Kept to show that the two failures below, a broken file and a missing one, leave marks and
  // file name alone.
  Settings before = s;
  languages.dir.Write("KESTENG.RES", "broken\n");
  EXPECT_FALSE(LoadLanguage("KESTENG", s, search, &error));
  EXPECT_FALSE(LoadLanguage("KESTXXX", s, search, &error));
  EXPECT_EQ(GetStr(171), "Spanish elsewhere") << "the language in force stays";
  EXPECT_EQ(Marks(s), Marks(before));
  EXPECT_EQ(s.ResourceFile, before.ResourceFile);
}

// The current directory is searched first, so a stray or hostile language
// file there must not blank the menus: a file that lacks the program's texts
// gives way to the next one of the same name, and the reason is kept.
TEST(LanguageResources, AFileLackingTheProgramsTextsGivesWayToTheNextOne) {
  TempDir here, installed;
  here.Write("KESTENG.RES", "");
  installed.Write("KESTENG.RES", "105\tHelp\n108\tExit\n");
  installed.Write("KESTFRA.RES", "105\tAide\n108\tQuitter\n");
  // The required keys stay in force until the next call, so the empty list at the end lets files
  // that hold only text 171 load again.
  RequireLanguageKeys({105, 108});
  Settings s;
  s.ResourceFile = "KESTENG.RES";
  std::string refused;
  ASSERT_TRUE(OpenStartupLanguage(s, SearchPath({here.path(), installed.path()}), &refused));
  EXPECT_EQ(s.ResourceFile, installed / "KESTENG.RES") << "English still, not French";
  EXPECT_EQ(GetStr(108), "Exit");
  // The refusal is reported even though the start succeeded with another file.
  EXPECT_EQ(refused, here / "KESTENG.RES" + " lacks 2 of the program's texts (105, 108)");

  // Now the first English file lacks 108 and the second lacks both texts. Every directory is tried
  // for English before French gets its turn.
  here.Write("KESTENG.RES", "105\tHelp\n");
  installed.Write("KESTENG.RES", "1\tno labels\n");
  ASSERT_TRUE(OpenStartupLanguage(s, SearchPath({here.path(), installed.path()}), &refused));
  EXPECT_EQ(s.ResourceFile, installed / "KESTFRA.RES") << "no English file is whole";
  RequireLanguageKeys({});
}
