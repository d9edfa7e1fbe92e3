#include "shell/shell_commands.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/commands.h"
#include "recording_screen.h"
#include "shell/banner.h"
#include "shell/configuration.h"
#include "shell/language_resources.h"
#include "support/temp_dir.h"
#include "ui/language_strings.h"

namespace {

// The shell's commands over a recording screen, with English and French
// language files and a settings file in a temporary home.
class ShellCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    langs_.Write("KESTENG.RES", "171\tEnglish\n593\tField epidemiology.\n581\tType exit to return.\n"
                                "703\tThe settings could not be saved:\n704\tQuit without saving them?\n"
                                "705\tThe shell %s could not be started.\n1302\tMake it %s lines high.\n");
    langs_.Write("KESTFRA.RES", "171\tAnglais\n");
    files_.search = SearchPath({langs_.path()});
    files_.config_path = home_ / "kestravo/KESTRAVO.CFG";
    ASSERT_TRUE(OpenStartupLanguage(settings_, files_.search, nullptr));
    commands_.AddTo(table_);
  }

  TempDir langs_, home_;
  Settings settings_;
  StartupFiles files_;
  RecordingScreen screen_;
  // Declared after the three objects it is built from, since members are initialised in the order
  // of their declaration.
  ShellCommands commands_{settings_, files_, screen_};
  CommandTable table_;
};

}  // namespace

TEST_F(ShellCommandsTest, SettingsDialogSetsTheConfidenceLevelUnlessCancelled) {
  struct Case {
    std::optional<std::uint16_t> answer;
    std::uint16_t index;
    long double z, alpha;
    const char* text;
  };
  // The index, z value, alpha risk and label have to change together: answer 3 gives 3.29053,
  // 0.001 and "99.9%".
  const Case cases[] = {
      {std::nullopt, 7, 2.1L, 0.07L, "93%"},  // cancelled: all four stay, odd as they are
      {0, 0, 1.645L, 0.1L, "90%"},
      {3, 3, 3.29053L, 0.001L, "99.9%"},
      {4, 4, 3.89059L, 0.0001L, "99.99%"},
  };
  for (const auto& c : cases) {
    // Set again for every case, so that each one starts from the same odd values and a field the
    // command forgot would show.
    settings_.AlphaIndex = 7;
    settings_.ZValue = 2.1L;
    settings_.AlphaRisk = 0.07L;
    settings_.ConfidenceText = "93%";
    screen_.settings_answer = c.answer;
    ASSERT_TRUE(table_.Run(cmSettings));
    // The correction is for the dialog only: after a cancel the settings still hold 7.
    EXPECT_EQ(screen_.shown_alpha_index, 1) << "an index outside the list opens at 95%";
    EXPECT_EQ(settings_.AlphaIndex, c.index) << c.text;
    EXPECT_EQ(settings_.ZValue, c.z) << c.text;
    EXPECT_EQ(settings_.AlphaRisk, c.alpha) << c.text;
    EXPECT_EQ(settings_.ConfidenceText, c.text);
  }
  // An index inside the list is shown as it is.
  settings_.AlphaIndex = 2;
  screen_.settings_answer.reset();
  table_.Run(cmSettings);
  EXPECT_EQ(screen_.shown_alpha_index, 2);
}

TEST_F(ShellCommandsTest, PaletteAndScreenHeightCloseEachOther) {
  struct Case {
    std::vector<std::uint16_t> commands;
    bool palettes, lines;
    int shadow;
  };
  // A palette other than colour closes the line toggle, and the tall screen closes the palettes;
  // going back to colour or to 25 lines opens the other again. The shadow is 1 column wide on the
  // tall screen and 2 otherwise.
  const Case cases[] = {
      {{}, true, true, 2},
      {{cmMonochromePalette}, true, false, 2},
      {{cmBlackWhitePalette}, true, false, 2},
      {{cmBlackWhitePalette, cmColourPalette}, true, true, 2},
      {{cmToggleLines}, false, true, 1},
      {{cmToggleLines, cmToggleLines}, true, true, 2},
  };
  for (const auto& c : cases) {
    // New objects for each case, because the commands build on the state left by earlier ones.
    RecordingScreen screen;
    Settings settings;
    ShellCommands commands(settings, files_, screen);
    CommandTable table;
    commands.AddTo(table);
    // The recording screen starts with shadow 0, so the case without commands gets its 2 from
    // here.
    commands.ApplyStartupDisplay();
    for (auto command : c.commands) table.Run(command);
    std::string name = testing::PrintToString(c.commands);
    EXPECT_EQ(screen.Enabled(cmMonochromePalette), c.palettes) << name;
    EXPECT_EQ(screen.Enabled(cmBlackWhitePalette), c.palettes) << name;
    EXPECT_EQ(screen.Enabled(cmColourPalette), c.palettes) << name;
    EXPECT_EQ(screen.Enabled(cmToggleLines), c.lines) << name;
    EXPECT_EQ(screen.shadow, c.shadow) << name;
    EXPECT_EQ(screen.tall, c.shadow == 1) << name;
  }
}

// A terminal that keeps its size: the line switch says so and changes
// nothing, neither the screen nor the setting saved; a tall setting saved
// earlier falls back to 25 lines at start.
TEST_F(ShellCommandsTest, LinesStayWhatTheTerminalHas) {
  screen_.resizes = false;
  table_.Run(cmToggleLines);
  EXPECT_FALSE(screen_.tall);
  EXPECT_EQ(settings_.ScreenMode & kTallScreenBit, 0);
  EXPECT_EQ(screen_.shadow, 0);  // the display rules were not applied anew
  ASSERT_EQ(screen_.ui.boxes.size(), 1u);
  EXPECT_EQ(screen_.ui.boxes[0].msg, "Make it 50 lines high.");

  settings_.ScreenMode = 269;
  commands_.ApplyStartupDisplay();
  EXPECT_FALSE(screen_.tall);
  EXPECT_EQ(settings_.ScreenMode & kTallScreenBit, 0);
  EXPECT_EQ(screen_.shadow, 2);
}

TEST_F(ShellCommandsTest, SavedDisplayIsAppliedAtStart) {
  // The menus do not let these two be chosen together, but a settings file can hold both, and both
  // are applied.
  settings_.PaletteChoice = 2;
  settings_.ScreenMode = 269;
  commands_.ApplyStartupDisplay();
  EXPECT_EQ(screen_.palette, PaletteKind::BlackWhite);
  EXPECT_TRUE(screen_.tall);
  EXPECT_EQ(screen_.shadow, 1);
  EXPECT_FALSE(screen_.Enabled(cmColourPalette));
  // The black and white palette alone would close this command; with the tall screen on it has to
  // stay open.
  EXPECT_TRUE(screen_.Enabled(cmToggleLines)) << "the way back to 25 lines stays open";
  EXPECT_FALSE(screen_.Enabled(cmCut));
  EXPECT_FALSE(screen_.Enabled(cmSearchAgain));

  RecordingScreen plain;
  Settings defaults;
  ShellCommands untouched(defaults, files_, plain);
  untouched.ApplyStartupDisplay();
  // No palette call at all is expected, which is why the field is optional and not preset to
  // colour.
  EXPECT_FALSE(plain.palette.has_value()) << "colour is already in use";
  EXPECT_FALSE(plain.tall);
}

// On a terminal without colours the colour palette gives way to the
// monochrome one, unless the settings chose another; what is saved is the
// user's choice, never the terminal's.
TEST_F(ShellCommandsTest, ATerminalWithoutColoursStartsMonochromeUnlessAnotherPaletteWasChosen) {
  struct Case {
    bool colours;
    std::uint8_t saved;  // PaletteChoice of the settings file
    std::uint16_t chosen;  // a palette command before exit, 0: none
    std::optional<PaletteKind> at_start;  // the palette applied at start, if not colour
    std::uint8_t saved_at_exit;
  };
  const Case cases[] = {
      {false, 3, 0, PaletteKind::Monochrome, 3},
      {false, 9, 0, PaletteKind::Monochrome, 3},  // a damaged value reads as colour
      {false, 2, 0, PaletteKind::BlackWhite, 2},
      {false, 1, 0, PaletteKind::Monochrome, 1},
      {false, 3, cmColourPalette, PaletteKind::Monochrome, 3},
      {false, 3, cmBlackWhitePalette, PaletteKind::Monochrome, 2},
      {false, 3, cmMonochromePalette, PaletteKind::Monochrome, 1},
      {true, 3, 0, std::nullopt, 3},
      {true, 1, 0, PaletteKind::Monochrome, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.colours ? "colours" : "no colours") + ", saved " + std::to_string(c.saved) +
                 ", command " + std::to_string(c.chosen));
    RecordingScreen screen;
    screen.colours = c.colours;
    Settings settings = settings_;
    settings.PaletteChoice = c.saved;
    ShellCommands commands(settings, files_, screen);
    CommandTable table;
    commands.AddTo(table);
    commands.ApplyStartupDisplay();
    EXPECT_EQ(screen.palette, c.at_start);
    EXPECT_EQ(commands.Display().LineSwitchEnabled(), !c.at_start.has_value());
    if (c.chosen != 0) table.Run(c.chosen);
    table.Run(cmSaveAndExit);
    Settings read;
    ParseConfiguration(ReadWholeFile(files_.config_path), read);
    EXPECT_EQ(read.PaletteChoice, c.saved_at_exit);
  }
}

TEST_F(ShellCommandsTest, LanguageSwitch) {
  ASSERT_TRUE(table_.Run(cmFrench));
  EXPECT_EQ(GetStr(171), "Anglais");
  EXPECT_EQ(settings_.FrenchMark + settings_.EnglishMark + settings_.SpanishMark, "√  ");
  EXPECT_EQ(screen_.rebuilds, 1);

  table_.Run(cmSpanish);  // no such file: nothing happens
  EXPECT_EQ(screen_.rebuilds, 1);
  EXPECT_TRUE(screen_.ui.boxes.empty());

  // Breaks the English file only after it was loaded at start, so the switch back has to read it
  // again and fail.
  langs_.Write("KESTENG.RES", "no tab here\n");
  table_.Run(cmEnglish);  // a broken file: the error is shown, French stays
  EXPECT_EQ(screen_.rebuilds, 1);
  ASSERT_EQ(screen_.ui.boxes.size(), 1u);
  EXPECT_NE(screen_.ui.boxes[0].msg.find("KESTENG.RES"), std::string::npos);
  EXPECT_EQ(GetStr(171), "Anglais");

  // English counts as present although its file is broken: the search looks for the file and does
  // not judge its contents.
  auto present = commands_.FindLanguages();
  EXPECT_TRUE(present.french);
  EXPECT_TRUE(present.english);
  EXPECT_FALSE(present.spanish);
}

TEST_F(ShellCommandsTest, PrinterSetup) {
  // Choices 0 to 2 stand for LPT1 to LPT3, so 2 gives "LPT3".
  screen_.printer_answer = {{2, "", "\\027E"}};
  table_.Run(cmPrinterSetup);
  EXPECT_EQ(settings_.PrinterPortIndex, 2);
  EXPECT_EQ(settings_.PrinterPort, "LPT3");
  EXPECT_EQ(settings_.PrinterInit, "\\027E") << "kept as typed";

  // No answer is a cancel, which must keep the port chosen before.
  screen_.printer_answer.reset();
  table_.Run(cmPrinterSetup);
  EXPECT_EQ(settings_.PrinterPort, "LPT3");
}

// A file port read from the settings is shown as the file choice and kept by
// OK; the LPT index the settings had stays, as the settings file keeps it.
TEST_F(ShellCommandsTest, PrinterSetupKeepsAFilePort) {
  settings_.PrinterPort = "/tmp/printout.txt";
  settings_.PrinterPortIndex = 1;
  struct Case {
    RecordingScreen::PrinterChoice answer;
    std::string port;
    std::uint16_t index;
  };
  const Case cases[] = {
      {{3, "/tmp/printout.txt", ""}, "/tmp/printout.txt", 1},               // OK, nothing changed
      {{3, "  /var/tmp/report.txt ", ""}, "/var/tmp/report.txt", 1},        // another file
      {{3, "report.txt", ""}, (std::filesystem::current_path() / "report.txt").string(), 1},
      {{0, "/var/tmp/report.txt", ""}, "LPT1", 0},                          // back to a printer
  };
  for (const Case& c : cases) {
    screen_.printer_answer = c.answer;
    table_.Run(cmPrinterSetup);
    EXPECT_EQ(settings_.PrinterPort, c.port) << c.answer.file;
    EXPECT_EQ(settings_.PrinterPortIndex, c.index) << c.answer.file;
  }
  settings_.PrinterPort = "/tmp/printout.txt";
  screen_.printer_answer = {{3, "/tmp/other.txt", ""}};
  table_.Run(cmPrinterSetup);
  ASSERT_TRUE(screen_.shown_printer);
  EXPECT_EQ(screen_.shown_printer->port, 3);
  EXPECT_EQ(screen_.shown_printer->file, "/tmp/printout.txt");
  // An empty file name is refused: the dialog comes back as it was left
  // (here to be cancelled) and the port stays.
  screen_.printer_answer = {{3, "   ", "\\027E"}};
  table_.Run(cmPrinterSetup);
  EXPECT_EQ(settings_.PrinterPort, "/tmp/other.txt");
  EXPECT_EQ(screen_.ui.boxes.size(), 1u);
  ASSERT_TRUE(screen_.shown_printer);
  EXPECT_EQ(screen_.shown_printer->port, 3);
  EXPECT_EQ(screen_.shown_printer->init, "\\027E");
}

TEST_F(ShellCommandsTest, ExitSavesTheSettingsWithThePaletteInUse) {
  // Changes the palette by command, so the saved choice 1 shows that the command also updates the
  // settings.
  table_.Run(cmMonochromePalette);
  settings_.ConfidenceText = "99%";
  table_.Run(cmSaveAndExit);
  EXPECT_EQ(screen_.exit_code, 0);
  Settings read;
  ParseConfiguration(ReadWholeFile(files_.config_path), read);
  EXPECT_EQ(read.PaletteChoice, 1);
  EXPECT_EQ(read.ConfidenceText, "99%");
  // In memory this is the full path found at start; the file carries the name alone.
  EXPECT_EQ(read.ResourceFile, "KESTENG.RES");
}

TEST_F(ShellCommandsTest, ExitWhenTheSettingsCannotBeSaved) {
  // A plain file in place of the directory makes every save fail.
  home_.Write("kestravo", "a file where the directory should be");
  struct Case {
    std::uint16_t answer;
    std::optional<int> exit_code;
  };
  // The box asks whether to quit without saving: No keeps the program running, so no exit code is
  // set, and Yes ends it with code 1.
  static const Case cases[] = {{cmNo, std::nullopt}, {cmYes, 1}};
  for (const auto& c : cases) {
    // Cleared for each case, or the exit code and box of one would be taken for those of the next.
    screen_.exit_code.reset();
    screen_.ui.boxes.clear();
    screen_.ui.answer = c.answer;
    table_.Run(cmSaveAndExit);
    EXPECT_EQ(screen_.exit_code, c.exit_code) << c.answer;
    ASSERT_EQ(screen_.ui.boxes.size(), 1u);
    EXPECT_EQ(screen_.ui.boxes[0].options, mfError | mfYesButton | mfNoButton);
    EXPECT_NE(screen_.ui.boxes[0].msg.find(home_ / "kestravo"), std::string::npos) << screen_.ui.boxes[0].msg;
  }
}

// A settings file that exists but cannot be read is told about at start and
// left alone on exit, unless a setting changed since.
TEST_F(ShellCommandsTest, AnUnreadableSettingsFileIsToldAndKeptUnlessASettingChanges) {
  ASSERT_TRUE(std::filesystem::create_directories(files_.config_path));  // a folder: never read
  Settings loaded;
  files_.config_problem.clear();
  LoadConfiguration(loaded, files_.config_path, "", &files_.config_problem);
  EXPECT_EQ(files_.config_problem, files_.config_path + ": not a regular file");
  files_.config_at_start = FormatConfiguration(settings_);
  langs_.Write("KESTENG.RES", "1203\tThe settings file %s. Defaults.\n");
  ASSERT_TRUE(OpenStartupLanguage(settings_, files_.search, nullptr));
  files_.config_at_start = FormatConfiguration(settings_);

  commands_.ReportStartupProblems();
  ASSERT_EQ(screen_.ui.boxes.size(), 1u);
  EXPECT_EQ(screen_.ui.boxes[0].msg, "The settings file " + files_.config_path + ": not a regular file. Defaults.");

  screen_.ui.boxes.clear();
  table_.Run(cmSaveAndExit);
  EXPECT_EQ(screen_.exit_code, 0);
  EXPECT_TRUE(screen_.ui.boxes.empty()) << "nothing was written, nothing failed";
  EXPECT_TRUE(std::filesystem::is_directory(files_.config_path));

  // A changed setting is saved once the user agrees to replace the file, and
  // the failure to replace a folder is told.
  screen_.exit_code.reset();
  settings_.ConfidenceText = "99%";
  screen_.ui.answer = cmYes;
  table_.Run(cmSaveAndExit);
  ASSERT_EQ(screen_.ui.boxes.size(), 2u);
  EXPECT_EQ(screen_.ui.boxes[1].options, mfError | mfYesButton | mfNoButton);
}

// A settings file of mode 000 (its owner cannot read it): the question before
// it is replaced, No leaving it as it was, Yes writing one its owner reads.
TEST_F(ShellCommandsTest, ReplacingASettingsFileThatCouldNotBeReadIsAskedFirst) {
  langs_.Write("KESTENG.RES", "2611\tReplace %s?\n");
  ASSERT_TRUE(OpenStartupLanguage(settings_, files_.search, nullptr));
  const mode_t mask = umask(022);
  struct Case {
    std::uint16_t answer;
    std::string content;  // of the file afterwards
    mode_t mode;
  };
  const std::string unreadable = "settings mended by hand\r\n";
  settings_.ConfidenceText = "99%";
  const Case cases[] = {{cmNo, unreadable, 0000}, {cmYes, FormatConfiguration(settings_), 0644}};
  for (const Case& c : cases) {
    home_.Write("kestravo/KESTRAVO.CFG", unreadable);
    chmod(files_.config_path.c_str(), 0000);
    // What the start finds (root reads any file, so it is set here).
    files_.config_problem = files_.config_path + ": permission denied";
    files_.config_at_start = FormatConfiguration(Settings());
    screen_.ui.boxes.clear();
    screen_.exit_code.reset();
    screen_.ui.answer = c.answer;
    table_.Run(cmSaveAndExit);
    EXPECT_EQ(screen_.exit_code, 0) << c.answer;
    ASSERT_EQ(screen_.ui.boxes.size(), 1u) << c.answer;
    EXPECT_EQ(screen_.ui.boxes[0].msg, "Replace " + files_.config_path + "?");
    EXPECT_EQ(screen_.ui.boxes[0].options, mfConfirmation | mfYesButton | mfNoButton);
    EXPECT_EQ(ReadWholeFile(files_.config_path), c.content) << c.answer;
    struct stat st {};
    ASSERT_EQ(stat(files_.config_path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode) << c.answer;
  }
  umask(mask);
}

TEST_F(ShellCommandsTest, UtilityCommands) {
  table_.Run(cmAbout);
  ASSERT_EQ(screen_.ui.boxes.size(), 1u);
  const auto& about = screen_.ui.boxes[0];
  EXPECT_EQ(about.options, mfInformation | mfOKButton);
  ASSERT_TRUE(about.has_bounds);
  // The box's corners land on the banner frame's corners on the 80 x 23
  // desktop; one cell off and the two borders show side by side.
  CellGrid desktop(80, 23);
  DrawBackground(desktop, 0x17);
  EXPECT_EQ(desktop.at(about.bounds.ax, about.bounds.ay).ch, U'╔');
  // The right and bottom bounds lie one past the box, hence the minus one.
  EXPECT_EQ(desktop.at(about.bounds.bx - 1, about.bounds.by - 1).ch, U'╝');
  // A search backwards from position 0 can only match there, so this tests how the message begins.
  EXPECT_EQ(about.msg.rfind("\x03Kestravo", 0), 0u);
  EXPECT_NE(about.msg.find("\nField epidemiology."), std::string::npos);

  table_.Run(cmCloseAll);
  EXPECT_EQ(screen_.close_all, 1);

  TempDir tmp;
  // The script leaves a file named "ran" beside itself, which proves that the shell from SHELL was
  // really started.
  std::string shell = tmp.Write("shell", "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n", true);
  {
    // The block ends the changed SHELL before the next value is set below.
    ScopedEnv env("SHELL", shell.c_str());
    table_.Run(cmDosShell);
  }
  // The shell has to run while the screen is given up, and exactly once.
  EXPECT_EQ(screen_.outside, 1);
  EXPECT_TRUE(std::filesystem::exists(tmp / "ran"));
  EXPECT_EQ(screen_.ui.boxes.size(), 1u) << "no error box";

  ScopedEnv env("SHELL", "/nonexistent/shell");
  table_.Run(cmDosShell);
  // The About box is still in the list, so the failed start is the second, and its text names the
  // shell that was tried.
  ASSERT_EQ(screen_.ui.boxes.size(), 2u);
  EXPECT_NE(screen_.ui.boxes[1].msg.find("/nonexistent/shell"), std::string::npos);
}
