#pragma once
// The chart screen: a chart drawn onto the terminal and shown over the whole
// screen until Enter (or Esc), with the key hint on its bottom bar. "S" or
// F2 saves the same chart as a PNG and an SVG file in the save directory,
// named after the chart's title and a number, and shows their path on the
// bar. F1 gives the screen back to the text interface for the chart
// screen's help, then shows the chart again. The chart is drawn again at every resize and after every save, and
// once more for each file, so a chart drawing must not have side effects:
// the beeps it asks of its canvas sound once, as the chart first appears.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "graphics/chart_display.h"
#include "graphics/graphics.h"

class ChartScreen {
 public:
  // Smallest terminal, in cells, on which a chart can be read.
  static constexpr int kMinColumns = 40;
  static constexpr int kMinRows = 12;

  // `display` must outlive the screen. Charts are saved in `saveDirectory`,
  // or in the current directory of the moment when it is empty.
  ChartScreen(ChartDisplay& display, std::filesystem::path saveDirectory = {});

  // True when the chart screen is already shown or can be shown now; else
  // false with the reason in ErrorText().
  bool Enter();
  // Closes the chart screen, if shown, and gives the screen back to the
  // text interface.
  void Leave();
  bool Active() const { return active_; }
  const std::string& ErrorText() const { return error_; }

  // What F1 runs while the chart is shown; nothing when empty.
  void SetHelp(std::function<void()> help) { help_ = std::move(help); }
  // Shows a failed save's message in the text interface (an error box),
  // the chart screen handed back meanwhile: the one-row bar would have to
  // cut a long reason. Without it the message goes on the bar.
  void SetErrorBox(std::function<void(const std::string&)> box) { error_box_ = std::move(box); }

  // Enter, show `drawing` under `title` until Enter or Esc, then Leave;
  // the save key writes `report` (the whole picture in the report style)
  // when set, else `drawing` framed as on the screen. False, showing
  // nothing, when the screen cannot be entered.
  bool Show(const std::string& title, const ChartDrawing& drawing, const ChartDrawing& report = {});

  // Saves the chart as NAME.png and NAME.svg in the save directory, NAME
  // being `title` made a file name plus "-" and the first number that names
  // no file yet: `report` when set, else `drawing` as on the screen.
  // Returns the text for the bar: the absolute paths written, or why they
  // could not be (then *failed is set, when given).
  std::string Save(const std::string& title, const ChartDrawing& drawing, const ChartDrawing& report = {},
                   bool* failed = nullptr);

 private:
  ChartDisplay& display_;
  std::filesystem::path saveDirectory_;
  bool active_ = false;
  std::string error_;
  std::function<void()> help_;
  std::function<void(const std::string&)> error_box_;
};

// `title` as the stem of a file name: letters and digits kept (UTF-8 letters
// too), hot-key marks "~" dropped, every other run of characters one "-",
// none at either end; "chart" when nothing is left. No path can come of it.
std::string ChartFileStem(const std::string& title);

// The chart screen of the program, over the display set at start-up.
// `display` null (no terminal, as in the command-line runner) means charts
// cannot be shown. Charts are saved in the current directory.
void SetChartDisplay(ChartDisplay* display);
// What F1 runs on the program's chart screen (see ChartScreen::SetHelp).
void SetChartHelp(std::function<void()> help);
// How the program's chart screen shows a failed save (ChartScreen::SetErrorBox).
void SetChartErrorBox(std::function<void(const std::string&)> box);
// A display is set, so the chart command can be offered.
bool ChartsAvailable();
bool EnterGraphics();
void LeaveGraphics();
// Leaves the chart screen and forgets the display (the program is ending).
void ReleaseGraphics();
// Why the last EnterGraphics failed.
const std::string& GraphErrorText();
// The chart screen's Show; false when it cannot be entered, when the caller
// shows GraphErrorText() followed by "." in an error box.
bool ShowChart(const std::string& title, const ChartDrawing& drawing, const ChartDrawing& report = {});
