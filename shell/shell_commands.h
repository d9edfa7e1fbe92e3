#pragma once
// The shell's own commands: the palettes and the screen height, the
// settings and printer dialogs, the languages, About, the user's shell,
// closing every window, and saving the settings on the way out.

#include <cstdint>
#include <string>

#include "shell/display_rules.h"
#include "shell/menu_definition.h"
#include "shell/shell_screen.h"
#include "shell/startup.h"
#include "ui/command_table.h"
#include "ui/settings.h"

// The message that names each line of the settings file read that could
// not be read (or was replaced to agree with the others), as written, and
// what `settings` use instead, in the language in force; empty when every
// line was read.
std::string UnreadConfigurationText(const StartupFiles& files, const Settings& settings);

class ShellCommands {
 public:
  ShellCommands(Settings& settings, const StartupFiles& files, ShellScreen& screen)
      : settings_(settings), files_(files), screen_(screen) {}

  // Adds a row for each of the shell's commands.
  void AddTo(CommandTable& table);

  // Applies the saved palette and screen height once the screen exists (the
  // monochrome palette in place of the colour one on a terminal without
  // colours), and disables what the display state and the missing
  // languages close.
  void ApplyStartupDisplay();

  // Which language files the search path holds now.
  LanguagePresence FindLanguages() const;

  void SelectPalette(PaletteKind palette);
  void ToggleLines();
  void OpenSettings();
  void OpenPrinterSetup();
  void SwitchLanguage(const std::string& base_name);
  void ShowAbout();
  void RunShell();
  void CloseAll();
  // Saves the settings and quits. When they cannot be written, says why and
  // asks whether to quit all the same (exit status 1) or stay.
  // Saves the settings and ends the program. A settings file that could not
  // be read at start-up is left alone when no setting changed since.
  void SaveAndExit();
  // Tells, once the screen is up, what went wrong with the settings file
  // before it: a file that exists but could not be read, and the lines of
  // the one read that could not be (UnreadConfigurationText).
  void ReportStartupProblems();

  const DisplayState& Display() const { return display_; }

 private:
  void ApplyDisplayRules();

  Settings& settings_;
  const StartupFiles& files_;
  ShellScreen& screen_;
  DisplayState display_;
  // The palette in use was chosen for a terminal without colours, not by
  // the user: the settings keep the colour palette.
  bool palette_for_terminal_ = false;
};

