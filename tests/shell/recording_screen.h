#pragma once
// A ShellScreen for tests: keeps what the commands did to the display and
// answers the dialogs and message boxes as told.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/shell_screen.h"
#include "support/scripted_interaction.h"

class RecordingScreen : public ShellScreen {
 public:
  void UsePalette(PaletteKind p) override { palette = p; }
  bool ShowsColours() const override { return colours; }
  bool UseTallScreen(bool t) override {
    if (!resizes) return false;
    tall = t;
    return true;
  }
  void UseShadowWidth(int columns) override { shadow = columns; }
  void SetCommandsEnabled(const std::vector<std::uint16_t>& commands, bool enable) override {
    for (auto c : commands) enabled[c] = enable;
  }
  void ShowNewLanguage() override { ++rebuilds; }
  bool RunSettingsDialog(std::uint16_t& index) override {
    shown_alpha_index = index;
    if (!settings_answer) return false;
    index = *settings_answer;
    return true;
  }
  bool RunPrinterDialog(std::uint16_t& port, std::string& file, std::string& init) override {
    shown_printer = {port, file, init};
    if (!printer_answer) return false;
    port = printer_answer->port;
    file = printer_answer->file;
    init = printer_answer->init;
    printer_answer.reset();  // answered once: the dialog shown again is cancelled
    return true;
  }
  std::uint16_t ShowMessage(const std::string& msg, std::uint16_t options, const BoxBounds* bounds) override {
    return ui.MessageBox(msg, options, bounds);
  }
  void RunOutsideScreen(const std::function<void()>& run) override {
    ++outside;
    run();
  }
  void CloseAllWindows() override { ++close_all; }
  void EndProgram(int code) override { exit_code = code; }

  bool Enabled(std::uint16_t command) const {
    auto it = enabled.find(command);
    // A command that was never switched either way counts as enabled.
    return it == enabled.end() || it->second;
  }

  std::optional<PaletteKind> palette;
  bool colours = true;  // the terminal shows colours
  bool tall = false;
  bool resizes = true;  // the terminal takes a request for another height
  int shadow = 0;
  std::map<std::uint16_t, bool> enabled;
  int rebuilds = 0, outside = 0, close_all = 0;
  std::optional<int> exit_code;
  std::optional<std::uint16_t> settings_answer;
  std::uint16_t shown_alpha_index = 99;
  // What the printer dialog showed, and what the user answers in it.
  struct PrinterChoice {
    std::uint16_t port = 0;  // 0-2 LPT1-3, 3 a file
    std::string file, init;
  };
  std::optional<PrinterChoice> shown_printer;
  std::optional<PrinterChoice> printer_answer;
  ScriptedInteraction ui;
};
