/*
 * Checks how settings travel to and from an eleven-line text file. FormatConfiguration writes a
 * value and a bracketed comment on each line, ParseConfiguration reads the values back by line
 * position, and LoadConfiguration and WriteConfiguration put the file system around them. The
 * first tests work on strings in memory, with FileWith swapping chosen values into the default
 * text; the later ones use temporary directories to cover which file wins, links, permissions,
 * failed saves and paths that are not regular files. BeepCounter shows how many values were
 * rejected.
 */
#include "shell/configuration.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/beep_counter.h"
#include "support/temp_dir.h"
#include "ui/conversions.h"
#include "ui/printer.h"

namespace {

// The file the default settings give, byte for byte.
const std::string kDefaultFile =
    "3[VGA/EGA screen mode 3=25 lines, 269=43/50 linesk]\r\n"
    "3[Palette: 1=Monochrome, 2=Black and White, 3=Color]\r\n"
    " 1.9600[Z default value ]\r\n"
    "95%[Range of confidence interval]\r\n"
    "  0.050000[Alpha risk]\r\n"
    "1[Rank of alpha risk in list of choices]\r\n"
    "  \xFB[Default language]\r\n"
    "KESTENG.RES[Name of default ressource file]\r\n"
    "LPT1[Port string]\r\n"
    "0[Port for printer 0=LPT1, 1=LPT2, 2=LPT3]\r\n"
    "[Initialization string for printer]\r\n";

// Eleven lines from their values, with the comments the program writes.
std::string FileWith(const std::vector<std::string>& values) {
  // The default text serves as a template: the part of a line before its "[" is replaced and the
  // comment kept, so "99%" as fourth value gives "99%[Range of confidence interval]". Fewer than
  // eleven values give a file that stops early. More than eleven make substr throw
  // std::out_of_range, since no line is left to take a comment from.
  Settings s;
  std::string text = FormatConfiguration(s);
  std::string out;
  std::size_t pos = 0;
  for (const std::string& value : values) {
    std::size_t end = text.find("\r\n", pos);
    std::string line = text.substr(pos, end - pos);
    out += value + line.substr(line.find('[')) + "\r\n";
    pos = end + 2;
  }
  return out;
}

}  // namespace

TEST(Configuration, DefaultsAreWrittenAsElevenCommentedCrLfLines) {
  Settings s;
  s.ResourceFile = "/usr/share/kestravo/KESTENG.RES";  // the directory is not written
  EXPECT_EQ(FormatConfiguration(s), kDefaultFile);
}

// The numbers are compared exactly, which works because the values used fit the decimals written:
// four for the z value (3.8906), six for the alpha risk (0.000100). A case with more decimals
// would come back rounded and fail.
TEST(Configuration, WhatIsWrittenReadsBackUnchanged) {
  struct Case {
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    const char* name;
    void (*change)(Settings&);
  };
  static const Case cases[] = {
      {"defaults", [](Settings&) {}},
      {"99.99%", [](Settings& s) {
         s.ZValue = 3.8906L;
         s.ConfidenceText = "99.99%";
         s.AlphaRisk = 0.0001L;
         s.AlphaIndex = 4;
       }},
      {"French, 43/50 lines, monochrome", [](Settings& s) {
         s.ScreenMode = 269;
         s.PaletteChoice = 1;
         s.EnglishMark = " ";
         s.FrenchMark = "√";
         s.ResourceFile = "KESTFRA.RES";
       }},
      {"printer", [](Settings& s) {
         s.PrinterPort = "LPT3";
         s.PrinterPortIndex = 2;
         s.PrinterInit = "\\027E\\027(s12H café";
       }},
  };
  for (const auto& c : cases) {
    Settings written;
    c.change(written);
    Settings read;
    // A value that no case writes, so the label can match only if parsing really stores it.
    read.ConfidenceText = "junk";
    ParseConfiguration(FormatConfiguration(written), read);
    EXPECT_EQ(read.ScreenMode, written.ScreenMode) << c.name;
    EXPECT_EQ(read.PaletteChoice, written.PaletteChoice) << c.name;
    EXPECT_EQ(read.ZValue, written.ZValue) << c.name;
    EXPECT_EQ(read.ConfidenceText, written.ConfidenceText) << c.name;
    EXPECT_EQ(read.AlphaRisk, written.AlphaRisk) << c.name;
    EXPECT_EQ(read.AlphaIndex, written.AlphaIndex) << c.name;
    EXPECT_EQ(read.EnglishMark, written.EnglishMark) << c.name;
    EXPECT_EQ(read.SpanishMark, written.SpanishMark) << c.name;
    EXPECT_EQ(read.FrenchMark, written.FrenchMark) << c.name;
    EXPECT_EQ(read.ResourceFile, written.ResourceFile) << c.name;
    EXPECT_EQ(read.PrinterPort, written.PrinterPort) << c.name;
    EXPECT_EQ(read.PrinterPortIndex, written.PrinterPortIndex) << c.name;
    EXPECT_EQ(read.PrinterInit, written.PrinterInit) << c.name;
  }
}

// Reading cuts a line at its first "[", so an initialisation string holding
// one would lose its end at the next start; written as its escape, it sends
// the printer the same bytes.
TEST(Configuration, AnInitStringWithABracketSendsTheSameBytesAfterARestart) {
  static const char* const cases[] = {"\\027[0m", "[", "a[b[c", "\\027E no bracket"};
  for (const char* init : cases) {
    Settings written;
    written.PrinterInit = init;
    Settings read;
    ParseConfiguration(FormatConfiguration(written), read);
    // Compared after decoding, since the text read back may hold an escape where the original had
    // "[".
    EXPECT_EQ(DecodePrinterEscapes(read.PrinterInit), DecodePrinterEscapes(init)) << init;
  }
}

// FileWith adds a "[" comment to each value, so the port and initialisation lines hold two
// brackets here and must stop at the first: "\\027E[x" comes back as "\\027E".
TEST(Configuration, LinesAreReadUpToTheirFirstBracket) {
  Settings s;
  // Must exist before the parse so that it can count the beeps made there.
  BeepCounter beeps;
  ParseConfiguration(FileWith({"269", "2", "2.576", "99.9 %", "0.001", "3", "\xE2\x88\x9A  ",
                               "../../etc/KESTFRA.RES", "/tmp/print[out].txt", "1", "\\027E[x"}),
                     s);
  EXPECT_EQ(beeps.count, 0);
  EXPECT_EQ(s.ScreenMode, 269);
  EXPECT_EQ(s.PaletteChoice, 2);
  EXPECT_EQ(s.ZValue, 2.576L);
  EXPECT_EQ(s.ConfidenceText, "99.9%") << "six characters taken, then spaces removed";
  EXPECT_EQ(s.AlphaRisk, 0.001L);
  EXPECT_EQ(s.AlphaIndex, 3);
  EXPECT_EQ(s.EnglishMark, "√") << "the UTF-8 mark is one character";
  EXPECT_EQ(s.SpanishMark, " ");
  EXPECT_EQ(s.FrenchMark, " ");
  EXPECT_EQ(s.ResourceFile, "KESTFRA.RES") << "a path cannot lead the language search elsewhere";
  EXPECT_EQ(s.PrinterPort, "/tmp/print") << "a \"[\" inside a text cuts it";
  EXPECT_EQ(s.PrinterPortIndex, 1);
  EXPECT_EQ(s.PrinterInit, "\\027E");
}

// A value that is missing or unusable ends as zero or empty, not as the default that Settings
// starts with (mode 3, z 1.96, risk 0.05). Without a "[" a line counts as empty, so even a bare
// "3" is not read. An empty number is silent, but a malformed one beeps: "x", "3y", "1,96",
// "five", "one" and "LPT1" in the port number's place make the six. "3y" is refused whole, not
// read as 3.
TEST(Configuration, EmptyMissingAndBadValues) {
  struct Case {
    const char* name;
    std::string text;
    int beeps;
  };
  const Case cases[] = {
      {"lines without a bracket", std::string(11, '\n'), 0},
      {"no lines at all", "", 0},
      {"bare values, no comments", "3\n3\n1.96\n95%\n0.05\n1\n  \xFB\nKESTENG.RES\nLPT1\n0\nx\n", 0},
      {"values that are not numbers", FileWith({"x", "3y", "1,96", "95%", "five", "one", "", "", "", "LPT1", ""}), 6},
  };
  for (const auto& c : cases) {
    Settings s;
    BeepCounter beeps;
    ParseConfiguration(c.text, s);
    EXPECT_EQ(beeps.count, c.beeps) << c.name;
    EXPECT_EQ(s.ScreenMode, 0) << c.name;
    EXPECT_EQ(s.PaletteChoice, 0) << c.name;
    EXPECT_EQ(s.ZValue, 0.0L) << c.name;
    EXPECT_EQ(s.AlphaRisk, 0.0L) << c.name;
    EXPECT_EQ(s.AlphaIndex, 0) << c.name;
    EXPECT_EQ(s.PrinterPortIndex, 0) << c.name;
    // One space per language, so an absent line leaves no language marked.
    EXPECT_EQ(s.EnglishMark + s.SpanishMark + s.FrenchMark, "   ") << c.name;
    EXPECT_EQ(s.ResourceFile, "") << c.name;
    EXPECT_EQ(s.PrinterInit, "") << c.name;
  }
}

// The cut to six characters comes before the spaces are removed. "9 9 . 9 %" is first cut to "9 9
// . " and then becomes "99."; the other order would give "99.9%".
TEST(Configuration, TheSixCharacterLabelSurvivesAndLongerOnesAreCut) {
  struct Case {
    const char* value;
    const char* text;
  };
  static const Case cases[] = {{"99.99%", "99.99%"}, {"99.999%", "99.999"}, {" 9 0 % ", "90%"}, {"9 9 . 9 %", "99."}, {"", ""}};
  for (const auto& c : cases) {
    Settings s;
    ParseConfiguration(FileWith({"3", "3", "1.96", c.value}), s);
    EXPECT_EQ(s.ConfidenceText, c.text) << c.value;
  }
}

// The steps build on each other: no file, then the program's, then both. The same Settings object
// is loaded three times, so a value left over from an earlier load would show, and the program's
// file is still there when the user's wins.
TEST(Configuration, TheUsersFileComesFirstThenTheProgramsThenDefaults) {
  TempDir user, program;
  Settings s;
  s.ProgramDir = program.path() + "/";
  std::string user_file = user / "kestravo/KESTRAVO.CFG";

  EXPECT_EQ(LoadConfiguration(s, user_file, s.ProgramDir), ConfigurationSource::Defaults);
  EXPECT_EQ(s.ConfidenceText, "95%");
  EXPECT_EQ(s.ProgramDir, program.path() + "/") << "kept through the reset";

  program.Write("KESTRAVO.CFG", FileWith({"3", "3", "2.576", "99%"}));
  EXPECT_EQ(LoadConfiguration(s, user_file, s.ProgramDir), ConfigurationSource::Program);
  EXPECT_EQ(s.ConfidenceText, "99%");

  user.Write("kestravo/KESTRAVO.CFG", FileWith({"3", "3", "1.645", "90%"}));
  EXPECT_EQ(LoadConfiguration(s, user_file, s.ProgramDir), ConfigurationSource::User);
  EXPECT_EQ(s.ConfidenceText, "90%");
  EXPECT_EQ(s.ZValue, 1.645L);
}

// Renaming a new file onto the link's own name would turn the link into a regular file and leave
// "old" in the file under dotfiles, so both the link and its target are checked.
TEST(Configuration, SavingThroughALinkReplacesTheFileItPointsTo) {
  TempDir tmp;
  std::string kept = tmp.Write("dotfiles/KESTRAVO.CFG", "old");
  std::filesystem::create_directories(tmp / "config/kestravo");
  std::string link = tmp / "config/kestravo/KESTRAVO.CFG";
  std::filesystem::create_symlink(kept, link);
  Settings s;
  s.ConfidenceText = "99%";
  std::string error;
  ASSERT_TRUE(WriteConfiguration(link, s, &error)) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link is kept";
  EXPECT_EQ(ReadWholeFile(kept), FormatConfiguration(s));
}

// A file its owner cannot read would never give the saved settings back: it
// is replaced by one with a new file's permissions; a readable one keeps its.
TEST(Configuration, SavingKeepsTheFilesPermissionsUnlessItsOwnerCannotReadThem) {
  // The umask is fixed so that the permissions of a new file are known: 0666 less 022 is 0644. It
  // belongs to the whole process, hence the old value is put back at the end.
  const mode_t mask = umask(022);
  struct Case {
    mode_t before, after;
  };
  static const Case cases[] = {{0000, 0644}, {0200, 0644}, {0600, 0600}, {0640, 0640}};
  for (const Case& c : cases) {
    TempDir tmp;
    const std::string path = tmp.Write("KESTRAVO.CFG", "unreadable");
    chmod(path.c_str(), c.before);
    Settings s;
    s.ConfidenceText = "99%";
    std::string error;
    ASSERT_TRUE(WriteConfiguration(path, s, &error)) << error;
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, c.after) << std::oct << c.before;
    EXPECT_EQ(ReadWholeFile(path), FormatConfiguration(s));
  }
  umask(mask);
}

TEST(Configuration, SavingCreatesTheDirectoryAndFailuresLeaveTheOldFile) {
  TempDir tmp;
  Settings s;
  s.ConfidenceText = "99%";
  std::string error;
  std::string path = tmp / "config/kestravo/KESTRAVO.CFG";
  ASSERT_TRUE(WriteConfiguration(path, s, &error)) << error;
  EXPECT_EQ(ReadWholeFile(path), FormatConfiguration(s));

  // A regular file cannot hold entries, so the directory for the settings cannot be made beneath
  // it; the message has to name the obstacle.
  tmp.Write("plain-file", "x");
  EXPECT_FALSE(WriteConfiguration(tmp / "plain-file/KESTRAVO.CFG", s, &error));
  EXPECT_NE(error.find("plain-file"), std::string::npos) << error;

  if (geteuid() != 0) {  // root writes into read-only directories anyway
    // Without write permission on the directory no new file can be created beside the old one,
    // though the old one itself stays writable.
    chmod((tmp / "config/kestravo").c_str(), 0500);
    // Default settings, with "95%" where the saved file has "99%", so the comparison below would
    // notice an overwrite.
    Settings other;
    EXPECT_FALSE(WriteConfiguration(path, other, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(path), FormatConfiguration(s));
    // Write permission is needed again before the directory's contents can be removed.
    chmod((tmp / "config/kestravo").c_str(), 0700);
  }
  std::filesystem::create_directories(tmp / "dir/KESTRAVO.CFG");
  EXPECT_FALSE(WriteConfiguration(tmp / "dir/KESTRAVO.CFG", s, &error)) << "a directory in the file's place";
  EXPECT_FALSE(std::filesystem::exists(tmp / "dir/KESTRAVO.CFG.new")) << "no half-written file left";
  EXPECT_FALSE(WriteConfiguration("", s, &error));
}

// A settings file that is a FIFO or a device must not hang or crash the
// start: only regular files of a sane size are read.
TEST(Configuration, OnlyARegularFileIsRead) {
  TempDir dir;
  const std::string fifo = dir / "fifo.cfg";
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = dir.Write("huge.cfg", "");
  // One byte over the limit; truncate sets the length without writing that much data.
  ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(kMaxConfigurationBytes) + 1), 0);
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {{fifo, "not a regular file"},
                        {"/dev/zero", "not a regular file"},
                        {huge, "file too large"},
                        {dir.path(), "not a regular file"}};
  for (const Case& c : cases) {
    Settings s;
    std::string problem;
    EXPECT_EQ(LoadConfiguration(s, c.path, "", &problem), ConfigurationSource::Defaults) << c.path;
    EXPECT_EQ(problem, c.path + ": " + c.reason);
  }
  Settings s;
  std::string problem;
  EXPECT_EQ(LoadConfiguration(s, dir / "missing.cfg", "", &problem), ConfigurationSource::Defaults);
  EXPECT_EQ(problem, "") << "a file that is not there yet is no problem";
}
