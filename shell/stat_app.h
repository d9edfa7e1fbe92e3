#pragma once
// The application: menu bar, desktop with the banner, status line and the
// free-memory indicator; the shell's commands and the modules' commands
// reached through one command table; F1 help; the menu bar opening by
// itself whenever no window is open.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/views/application.h"
#include "shell/mem_indicator.h"
#include "shell/shell_commands.h"
#include "shell/shell_screen.h"
#include "shell/startup.h"
#include "ui/command_table.h"

class TStatApp : public Application, private ShellScreen {
 public:
  // `settings` and `files` come from PrepareStartup; `memory` reads the
  // free memory for the indicator (the system's figure by default).
  TStatApp(Terminal& terminal, Settings& settings, const StartupFiles& files, TMemIndicator::Reader memory = {});
  ~TStatApp() override;

  // What the program ends with: 0, or 1 after quitting without saving.
  int ExitCode() const { return exit_code_; }
  CommandTable& Commands() { return table_; }
  ShellCommands& Shell() { return shell_; }
  TMemIndicator* MemIndicator() const { return indicator_; }

  std::unique_ptr<Desktop> InitDesktop(const Rect& r) override;
  std::unique_ptr<MenuBar> InitMenuBar(const Rect& r) override;
  std::unique_ptr<StatusLine> InitStatusLine(const Rect& r) override;
  // The help key, and mouse presses of any button but the left alone,
  // which are dropped.
  void GetEvent(Event& ev) override;
  // Refreshes the indicator (at most once a second), and opens the menu bar
  // when the desktop has no window.
  void Idle() override;
  // Commands with a row in the table run it; then the framework's handling.
  void HandleEvent(Event& ev) override;
  // Quitting first asks once about every report neither printed nor
  // copied, naming their windows; then each window is asked (a changed
  // notepad offers to save).
  bool Valid(std::uint16_t command) override;

 private:
  void UsePalette(PaletteKind palette) override;
  bool ShowsColours() const override { return GetTerminal().HasColours(); }
  bool UseTallScreen(bool tall) override;
  void UseShadowWidth(int columns) override;
  void SetCommandsEnabled(const std::vector<std::uint16_t>& commands, bool enable) override;
  void ShowNewLanguage() override;
  bool RunSettingsDialog(std::uint16_t& alpha_index) override;
  bool RunPrinterDialog(std::uint16_t& port_index, std::string& file, std::string& init) override;
  std::uint16_t ShowMessage(const std::string& msg, std::uint16_t kind, const BoxBounds* bounds) override;
  void RunOutsideScreen(const std::function<void()>& run) override;
  void CloseAllWindows() override;
  void EndProgram(int exit_code) override;

  void OpenHelp();
  // The titles of the visible windows on the desktop for which `pred` holds.
  std::vector<std::string> TitlesOf(const std::function<bool(const View*)>& pred) const;

  Settings& settings_;
  const StartupFiles& files_;
  ShellCommands shell_;
  CommandTable table_;
  TMemIndicator* indicator_ = nullptr;
  std::chrono::steady_clock::time_point last_memory_read_{};
  int exit_code_ = 0;
  int rows_before_tall_ = 0;
  bool help_in_use_ = false;
};
