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
  void SetPalette(PaletteKind p) override { palette = p; }
  void SetTallScreen(bool t) override { tall = t; }
  void SetShadowWidth(int columns) override { shadow = columns; }
  void EnableCommands(const std::vector<std::uint16_t>& commands, bool enable) override {
    for (auto c : commands) enabled[c] = enable;
  }
  void RebuildBars() override { ++rebuilds; }
  bool RunSettingsDialog(std::uint16_t& index) override {
    shown_alpha_index = index;
    if (!settings_answer) return false;
    index = *settings_answer;
    return true;
  }
  bool RunPrinterDialog(std::uint16_t& port, std::string& init) override {
    if (!printer_answer) return false;
    port = printer_answer->first;
    init = printer_answer->second;
    return true;
  }
  Interaction& Ui() override { return ui; }
  void RunOutsideScreen(const std::function<void()>& run) override {
    ++outside;
    run();
  }
  void CloseAllWindows() override { ++close_all; }
  void Quit(int code) override { exit_code = code; }

  bool Enabled(std::uint16_t command) const {
    auto it = enabled.find(command);
    return it == enabled.end() || it->second;
  }

  std::optional<PaletteKind> palette;
  bool tall = false;
  int shadow = 0;
  std::map<std::uint16_t, bool> enabled;
  int rebuilds = 0, outside = 0, close_all = 0;
  std::optional<int> exit_code;
  std::optional<std::uint16_t> settings_answer;
  std::uint16_t shown_alpha_index = 99;
  std::optional<std::pair<std::uint16_t, std::string>> printer_answer;
  ScriptedInteraction ui;
};
