#include "shell/shell_commands.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <cstdlib>

#include "numeric/conf_level.h"
#include "platform/commands.h"
#include "platform/os/user_shell.h"
#include "platform/utf8.h"
#include "shell/configuration.h"
#include "shell/language_resources.h"
#include "shell/options_dialogs.h"
#include "ui/conversions.h"
#include "ui/printer.h"
#include "ui/language_strings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kTypeExitReturnKestravoKey = 581;  // "Type exit to return to Kestravo."
constexpr int kX03statisticalCalculatorFieldEpidemiologyKey =
    593;                                          // "\x03Statistical calculator for field epidemiology"
constexpr int kSettingsCouldNotSavedKey = 703;    // "The settings could not be saved:"
constexpr int kQuitWithoutSavingThemKey = 704;    // "Quit without saving them?"
constexpr int kShellPercentSCouldKey = 705;       // "The shell %s could not be started."
constexpr int kSettingsFilePercentSKey = 1203;    // "The settings file %s. Kestravo starts with the default setti"
constexpr int kLanguageFileWasRefusedKey = 1204;  // "A language file was refused, and another one is used: %s"
constexpr int kGiveNameFileThatKey = 1209;        // "Give the name of the file that printouts are appended to."

constexpr std::uint16_t kPaletteCount = 3;
// "This terminal does not change its size on request: ..."
constexpr int kNoResizeKey = 1302;
constexpr int kReplaceUnreadableSettingsKey = 2611;
// "Some lines of the settings file %s could not be read...", then the name
// of each of its eleven lines, "missing", "the display as it is", "none".
constexpr int kUnreadLinesKey = 2680;
constexpr int kFirstLineNameKey = 2681;
constexpr int kMissingLineKey = 2692;
constexpr int kDisplayAsItIsKey = 2693;
constexpr int kNoneKey = 2694;
// A damaged line is shown up to this many characters.
constexpr std::size_t kShownLineChars = 40;

std::string NoSpaces(std::string s) {
  RemoveSpaces(s);
  return s;
}

std::string OrNone(const std::string& s) { return s.empty() ? GetStr(kNoneKey) : s; }

// What the settings in force hold for settings-file line `line` (1..11).
std::string ValueInUse(int line, const Settings& s) {
  switch (line) {
    case 1:
    case 2: return GetStr(kDisplayAsItIsKey);  // a mode or palette of 0 changes nothing
    case 3: return NoSpaces(RealToStr(s.ZValue, 0, 4));
    case 4: return s.ConfidenceText;
    case 5: return NoSpaces(RealToStr(s.AlphaRisk, 0, 6));
    case 6: return IntToStr(s.AlphaIndex) + " (" + s.ConfidenceText + ")";
    case 7:
    case 8: return FileNameOf(s.ResourceFile);
    case 9: return OrNone(s.PrinterPort);
    case 10: return IntToStr(s.PrinterPortIndex);
    default: return OrNone(s.PrinterInit);
  }
}

// The value as the user wrote it (the whole line when it has no "["
// comment), kept short and printable.
std::string Shown(const ConfigurationLine& l) {
  if (l.missing) return GetStr(kMissingLineKey);
  std::string text;
  for (char32_t c : Utf8Decode(l.text.substr(0, l.text.find('[')))) text += c < 0x20 || c == 0x7F ? std::string("?") : Utf8Encode(c);
  if (Utf8Length(text) > kShownLineChars) text = Utf8Prefix(text, kShownLineChars - 1) + "…";
  return "\"" + text + "\"";
}

}  // namespace

std::string UnreadConfigurationText(const StartupFiles& files, const Settings& settings) {
  if (files.config_unread.empty()) return {};
  std::string text = FormatStr(GetStr(kUnreadLinesKey), files.config_read);
  for (const ConfigurationLine& l : files.config_unread)
    text += "\n" + GetStr(kFirstLineNameKey + l.line - 1) + " " + Shown(l) + " → " + ValueInUse(l.line, settings);
  return text;
}

void ShellCommands::AddTo(CommandTable& table) {
  table.Add(cmMonochromePalette, [this] { SelectPalette(PaletteKind::Monochrome); });
  table.Add(cmBlackWhitePalette, [this] { SelectPalette(PaletteKind::BlackWhite); });
  table.Add(cmColourPalette, [this] { SelectPalette(PaletteKind::Colour); });
  table.Add(cmToggleLines, [this] { ToggleLines(); });
  table.Add(cmSettings, [this] { OpenSettings(); });
  table.Add(cmPrinterSetup, [this] { OpenPrinterSetup(); });
  for (const LanguageInfo& language : Languages())
    table.Add(language.command, [this, base = std::string(language.base_name)] { SwitchLanguage(base); });
  table.Add(cmAbout, [this] { ShowAbout(); });
  table.Add(cmDosShell, [this] { RunShell(); });
  table.Add(cmCloseAll, [this] { CloseAll(); });
  table.Add(cmSaveAndExit, [this] { SaveAndExit(); });
}

void ShellCommands::ApplyStartupDisplay() {
  // The palette and screen height in use at start are colour and 25 lines
  // (mode 3); the saved ones replace them.
  constexpr std::uint16_t kStartMode = 3;
  PaletteKind palette = display_.palette;
  if (settings_.PaletteChoice >= 1 && settings_.PaletteChoice <= kPaletteCount)
    palette = static_cast<PaletteKind>(settings_.PaletteChoice);
  // A terminal without colours shows the colour palette's menus and lists
  // all in reverse video, the selection only by a bold letter: it gets the
  // monochrome palette, unless the settings ask for black and white or
  // monochrome. That choice is the terminal's, not the user's, and is not
  // saved.
  palette_for_terminal_ = palette == PaletteKind::Colour && !screen_.ShowsColours();
  if (palette_for_terminal_) palette = PaletteKind::Monochrome;
  if (palette != display_.palette) {
    display_.palette = palette;
    screen_.UsePalette(display_.palette);
  }
  if (settings_.ScreenMode != kStartMode) {
    settings_.ScreenMode |= kStartMode;
    display_.tall = (settings_.ScreenMode & kTallScreenBit) != 0;
    // A terminal that keeps its size stays at 25 lines, and so does the
    // setting.
    if (display_.tall && !screen_.UseTallScreen(true)) {
      display_.tall = false;
      settings_.ScreenMode &= static_cast<std::uint16_t>(~kTallScreenBit);
    }
  }
  // The editor commands wait for an editor window to open them.
  screen_.SetCommandsEnabled({cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs, cmFind, cmReplace, cmSearchAgain},
                         false);
  ApplyDisplayRules();
}

LanguagePresence ShellCommands::FindLanguages() const {
  auto found = [this](const char* base) { return !files_.search.Find(std::string(base) + ".RES").empty(); };
  return {found("KESTFRA"), found("KESTENG"), found("KESTSPA")};
}

void ShellCommands::ApplyDisplayRules() {
  screen_.SetCommandsEnabled({cmMonochromePalette, cmBlackWhitePalette, cmColourPalette}, display_.PaletteCommandsEnabled());
  screen_.SetCommandsEnabled({cmToggleLines}, display_.LineSwitchEnabled());
  screen_.UseShadowWidth(display_.ShadowWidth());
}

void ShellCommands::SelectPalette(PaletteKind palette) {
  display_.palette = palette;
  palette_for_terminal_ = false;
  screen_.UsePalette(palette);
  ApplyDisplayRules();
}

void ShellCommands::ToggleLines() {
  const bool tall = !display_.tall;
  if (!screen_.UseTallScreen(tall)) {
    // Nothing would change on the screen: the user is told, and the
    // setting stays what the screen has.
    screen_.ShowMessage(FormatStr(GetStr(kNoResizeKey), tall ? "50" : "25"), mfInformation | mfOKButton);
    return;
  }
  settings_.ScreenMode ^= kTallScreenBit;
  display_.tall = tall;
  ApplyDisplayRules();
}

void ShellCommands::OpenSettings() {
  std::uint16_t index = settings_.AlphaIndex < kConfLevelCount ? settings_.AlphaIndex : 1;
  if (!screen_.RunSettingsDialog(index) || index >= kConfLevelCount) return;
  settings_.AlphaIndex = index;
  GetConfLevel(index, settings_.AlphaRisk, settings_.ZValue, settings_.ConfidenceText);
}

void ShellCommands::OpenPrinterSetup() {
  // The fourth choice is a file that printouts are appended to; the settings
  // keep it as the port text, and the LPT index they had.
  const bool toFile = IsFilePort(settings_.PrinterPort);
  std::uint16_t port = toFile ? kPrinterFileChoice : settings_.PrinterPortIndex <= 2 ? settings_.PrinterPortIndex : 0;
  std::string file = toFile ? settings_.PrinterPort : std::string();
  std::string init = settings_.PrinterInit;
  std::string path;
  // The file port without a name is refused and the dialog comes back as it
  // was left, so that nothing typed in it is lost.
  for (;;) {
    if (!screen_.RunPrinterDialog(port, file, init) || port > kPrinterFileChoice) return;
    if (port != kPrinterFileChoice) break;
    path = Utf8Prefix(file, 255);
    while (!path.empty() && path.back() == ' ') path.pop_back();
    while (!path.empty() && path.front() == ' ') path.erase(0, 1);
    if (!path.empty()) break;
    screen_.ShowMessage(GetStr(kGiveNameFileThatKey), mfError | mfOKButton, nullptr);
  }
  if (port == kPrinterFileChoice) {
    // A name without a folder is taken in the current one, so that the port
    // text always names a file (it holds a "/").
    if (!IsFilePort(path)) {
      std::error_code ec;
      path = (std::filesystem::current_path(ec) / path).string();
    }
    settings_.PrinterPort = path;
  } else {
    settings_.PrinterPortIndex = port;
    settings_.PrinterPort = "LPT" + IntToStr(port + 1);
  }
  settings_.PrinterInit = Utf8Prefix(init, 255);
}

void ShellCommands::SwitchLanguage(const std::string& base_name) {
  if (files_.search.Find(base_name + ".RES").empty()) return;
  std::string error;
  if (!LoadLanguage(base_name, settings_, files_.search, &error)) {
    screen_.ShowMessage(error, mfError | mfOKButton);
    return;
  }
  screen_.ShowNewLanguage();
}

void ShellCommands::ShowAbout() {
  // Laid exactly over the banner's frame on the 80 x 23 desktop, so that
  // the two borders fall on the same cells instead of side by side.
  BoxBounds bounds{9, 5, 70, 17};
  screen_.ShowMessage("\x03Kestravo " KESTRAVO_VERSION ", written by the Kestravo developers\n" +
                          GetStr(kX03statisticalCalculatorFieldEpidemiologyKey),
                      mfInformation | mfOKButton, &bounds);
}

void ShellCommands::RunShell() {
  int status = 0;
  screen_.RunOutsideScreen([&status] {
    std::printf("%s\n", GetStr(kTypeExitReturnKestravoKey).c_str());
    std::fflush(stdout);
    status = RunUserShell();
  });
  if (status < 0) {
    const char* shell = std::getenv("SHELL");
    screen_.ShowMessage(FormatStr(GetStr(kShellPercentSCouldKey), shell && *shell ? shell : "/bin/sh"),
                        mfError | mfOKButton);
  }
}

void ShellCommands::CloseAll() { screen_.CloseAllWindows(); }

void ShellCommands::ReportStartupProblems() {
  BoxBounds bounds{5, 5, 75, 16};
  if (!files_.language_problem.empty())
    screen_.ShowMessage(FormatStr(GetStr(kLanguageFileWasRefusedKey), files_.language_problem), mfWarning | mfOKButton,
                        &bounds);
  if (!files_.config_problem.empty())
    screen_.ShowMessage(FormatStr(GetStr(kSettingsFilePercentSKey), files_.config_problem), mfWarning | mfOKButton,
                        &bounds);
  if (const std::string unread = UnreadConfigurationText(files_, settings_); !unread.empty())
    screen_.ShowMessage(unread, mfWarning | mfOKButton, &bounds);
}

void ShellCommands::SaveAndExit() {
  settings_.PaletteChoice =
      static_cast<std::uint8_t>(palette_for_terminal_ ? PaletteKind::Colour : display_.palette);
  if (!files_.config_problem.empty() && FormatConfiguration(settings_) == files_.config_at_start) {
    screen_.EndProgram(0);
    return;
  }
  // A settings file that could not be read at start is only replaced when
  // the user says so (it may hold settings worth mending by hand). The box
  // is the wider one, for the file's path.
  BoxBounds wide{5, 5, 75, 16};
  if (!files_.config_problem.empty() &&
      screen_.ShowMessage(FormatStr(GetStr(kReplaceUnreadableSettingsKey), files_.config_path),
                          mfConfirmation | mfYesButton | mfNoButton, &wide) != cmYes) {
    screen_.EndProgram(0);
    return;
  }
  std::string error;
  if (WriteConfiguration(files_.config_path, settings_, &error)) {
    screen_.EndProgram(0);
    return;
  }
  // The reason names the file, a long path: the wider box shows both the
  // reason and the question.
  std::string msg = GetStr(kSettingsCouldNotSavedKey) + "\n" + error + "\n\n" + GetStr(kQuitWithoutSavingThemKey);
  if (screen_.ShowMessage(msg, mfError | mfYesButton | mfNoButton, &wide) == cmYes) screen_.EndProgram(1);
}
