#pragma once
// What the shell's commands ask of the screen. The application implements
// it with the view framework; tests implement it with a recorder.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/app_palettes.h"
#include "ui/interaction.h"

class ShellScreen {
 public:
  virtual ~ShellScreen() = default;

  // Display: the palette in use, 25 or 43/50 lines, the shadow width, and
  // whether commands can be chosen.
  virtual void UsePalette(PaletteKind palette) = 0;
  // False when the terminal shows no colours.
  virtual bool ShowsColours() const = 0;
  // Asks the terminal for 43/50 lines or back; false when the request could
  // not be made (a terminal that keeps its size), the screen unchanged.
  virtual bool UseTallScreen(bool tall) = 0;
  virtual void UseShadowWidth(int columns) = 0;
  virtual void SetCommandsEnabled(const std::vector<std::uint16_t>& commands, bool enable) = 0;
  // Builds the menu bar and status line again from the language in force.
  virtual void ShowNewLanguage() = 0;

  // The settings dialog, started at `alpha_index`; false when cancelled,
  // else the index chosen is in `alpha_index`.
  virtual bool RunSettingsDialog(std::uint16_t& alpha_index) = 0;
  // The printer set-up dialog; false when cancelled.
  virtual bool RunPrinterDialog(std::uint16_t& port_index, std::string& file, std::string& init) = 0;

  // A message box (a leading "\x03" centres a line), 50 x 9 centred or in
  // `bounds`; returns the command of the button chosen.
  virtual std::uint16_t ShowMessage(const std::string& msg, std::uint16_t options,
                                    const BoxBounds* bounds = nullptr) = 0;

  // Gives the terminal back to the line-mode world while `run` runs, then
  // takes it again and redraws everything.
  virtual void RunOutsideScreen(const std::function<void()>& run) = 0;

  // Sends the close command to every window of the desktop.
  virtual void CloseAllWindows() = 0;
  // Ends the event loop; the program then exits with `exit_code`.
  virtual void EndProgram(int exit_code) = 0;
};
