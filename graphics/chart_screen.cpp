/*
 * Runs the chart screen as a loop: each round ChartDisplay::Show draws the chart on a
 * TerminalCanvas and returns a key, and the save and help keys lead to another round while the
 * others leave. The free functions at the end work on one program-wide ChartScreen, which
 * SetChartDisplay creates and destroys. The help and error box callbacks are stored apart from
 * that screen, so they can be set before or after the display.
 */
#include "graphics/chart_screen.h"

#include <system_error>

#include "graphics/chart_export.h"
#include "platform/canvas/terminal_canvas.h"
#include "platform/utf8.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kPressEnterReturnKey = 533;    // "Press Enter to return"
constexpr int kSF2SavePNGKey = 700;          // "S or F2: save as PNG and SVG"
constexpr int kSavedPercentSKey = 701;       // "Saved as %s"
constexpr int kChartCouldNotSavedKey = 702;  // "The chart could not be saved: %s"

// "F1: help", the last of the bar's key hints.
constexpr int kChartHelpKey = 2730;

// Puts `parameter` in place of the "%s" of `text`, or after it.
std::string WithParameter(const std::string& text, const std::string& parameter) {
  if (text.find("%s") == std::string::npos) return text + " " + parameter;
  return FormatStr(text, parameter);
}

// `text` cut to `width` characters, keeping its end (where a saved file's
// name is) behind a "…".
std::string FitToWidth(const std::string& text, int width) {
  // Lengths are in characters, not bytes, and Utf8Offset gives the byte where the kept end starts,
  // so no character is split. Ten characters at width 6 become "…" and the last five.
  const std::size_t length = Utf8Length(text);
  if (width < 2 || length <= static_cast<std::size_t>(width)) return text;
  return "…" + text.substr(Utf8Offset(text, length - static_cast<std::size_t>(width - 1)));
}

bool IsWordCharacter(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  // Letters of the other scripts (é, ñ, ß ...), not symbols or punctuation.
  return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x52F);
}

}  // namespace

std::string ChartFileStem(const std::string& title) {
  std::u32string stem;
  for (const char32_t c : Utf8Decode(title)) {
    if (c == U'~') continue;  // hot-key marks of menu texts
    if (IsWordCharacter(c)) {
      stem += c;
    } else if (!stem.empty() && stem.back() != U'-') {
      // A dash is added only after a kept character, so leading symbols vanish and a run gives one
      // dash: "~Odds (a/b)" ends as "Odds-a-b".
      stem += U'-';
    }
  }
  while (!stem.empty() && stem.back() == U'-') stem.pop_back();
  return stem.empty() ? "chart" : Utf8Encode(stem);
}

ChartScreen::ChartScreen(ChartDisplay& display, std::filesystem::path saveDirectory)
    : display_(display), saveDirectory_(std::move(saveDirectory)) {}

bool ChartScreen::Enter() {
  // ShowChart enters through EnterGraphics and then Show enters again, so a second call has to
  // succeed without another size check.
  if (active_) return true;
  if (display_.Columns() < kMinColumns || display_.Rows() < kMinRows) {
    error_ = "The terminal is too small for a chart: " + std::to_string(display_.Columns()) + " x " +
             std::to_string(display_.Rows()) + " characters, at least " + std::to_string(kMinColumns) + " x " +
             std::to_string(kMinRows) + " needed";
    return false;
  }
  error_.clear();
  active_ = true;
  return true;
}

void ChartScreen::Leave() {
  // Without this test a LeaveGraphics after a finished Show would call Restore a second time.
  if (!active_) return;
  active_ = false;
  display_.Restore();
}

bool ChartScreen::Show(const std::string& title, const ChartDrawing& drawing, const ChartDrawing& report) {
  if (!Enter()) return false;
  // Two spaces between the hints keep all three on an 80-column bar in
  // every language.
  std::string bar = GetStr(kPressEnterReturnKey) + "  " + GetStr(kSF2SavePNGKey) + "  " + GetStr(kChartHelpKey);
  // The beeps a drawing asks for sound as the chart first appears, not
  // again when it is drawn anew for a resize or after a save or the help.
  bool first_showing = true;
  // Captured by reference: a changed bar text appears at the next drawing, and the lambda is valid
  // only while this call runs.
  const ChartRender render = [&](int columns, int rows) {
    TerminalCanvas canvas(columns, rows, display_.ColorCount());
    BeginChart(canvas, FitToWidth(bar, columns));
    if (drawing) drawing(canvas);
    if (first_showing)
      for (int i = 0; i < canvas.Beeps(); ++i) ::Beep();
    first_showing = false;
    return canvas.Grid();
  };
  for (ChartKey key; (key = display_.Show(render)) == ChartKey::Save || key == ChartKey::Help;) {
    if (key == ChartKey::Save) {
      bool failed = false;
      const std::string said = Save(title, drawing, report, &failed);
      if (failed && error_box_) {
        // The text interface needs the screen back before its box opens. The bar keeps its text,
        // and the next Show brings the chart back.
        display_.Restore();
        error_box_(said);
      } else {
        // The message replaces the key hints until the chart is closed or another save changes it.
        bar = said;
      }
    } else if (help_) {
      display_.Restore();
      help_();
    }
  }
  Leave();
  return true;
}

std::string ChartScreen::Save(const std::string& title, const ChartDrawing& drawing, const ChartDrawing& report,
                              bool* failed) {
  const std::string stem = ChartFileStem(title);
  std::error_code ec;
  std::filesystem::path directory = saveDirectory_;
  // The overloads taking ec report a file system error there instead of throwing out of the chart
  // screen.
  if (directory.empty()) directory = std::filesystem::current_path(ec);
  if (!directory.is_absolute()) directory = std::filesystem::absolute(directory, ec);
  std::filesystem::path png, svg;
  for (int n = 1; n < 100000; ++n) {
    png = directory / (stem + "-" + std::to_string(n) + ".png");
    svg = directory / (stem + "-" + std::to_string(n) + ".svg");
    // Both names must be free, so that the pair shares one number: with NAME-1.png and NAME-2.svg
    // present, 3 is taken.
    if (!std::filesystem::exists(png, ec) && !std::filesystem::exists(svg, ec)) break;
  }
  std::string error;
  const ChartStyle style = report ? ChartStyle::Report : ChartStyle::Screen;
  // The screen style has the title on its bottom bar, where the live screen has its key hints.
  const ChartDrawing picture = report ? report : ScreenPicture(drawing, title);
  // The first failure ends the test: when the PNG fails no SVG is tried, and error holds the
  // reason for the PNG.
  if (!ExportPicture(picture, style, png.string(), 0, 0, &error) ||
      !ExportPicture(picture, style, svg.string(), 0, 0, &error)) {
    if (failed) *failed = true;
    return WithParameter(GetStr(kChartCouldNotSavedKey), error);
  }
  return WithParameter(GetStr(kSavedPercentSKey), png.string() + ", " + svg.filename().string());
}

namespace {

// The static inside each of these accessors is built on first use, so a call during start-up finds
// it ready.
std::unique_ptr<ChartScreen>& ProgramChartScreen() {
  static std::unique_ptr<ChartScreen> screen;
  return screen;
}

std::function<void()>& ProgramChartHelp() {
  static std::function<void()> help;
  return help;
}

std::function<void(const std::string&)>& ProgramChartErrorBox() {
  static std::function<void(const std::string&)> box;
  return box;
}

std::string& ProgramGraphError() {
  static std::string error = "No terminal to show charts on";
  return error;
}

}  // namespace

void SetChartDisplay(ChartDisplay* display) {
  if (display == nullptr) {
    ProgramChartScreen().reset();
    return;
  }
  // A new screen starts inactive and without callbacks, so the stored ones are handed to it here.
  ProgramChartScreen() = std::make_unique<ChartScreen>(*display);
  ProgramChartScreen()->SetHelp(ProgramChartHelp());
  ProgramChartScreen()->SetErrorBox(ProgramChartErrorBox());
}

void SetChartErrorBox(std::function<void(const std::string&)> box) {
  ProgramChartErrorBox() = std::move(box);
  // The stored box serves displays set later; a screen that already exists gets it at once.
  if (ChartScreen* screen = ProgramChartScreen().get()) screen->SetErrorBox(ProgramChartErrorBox());
}

void SetChartHelp(std::function<void()> help) {
  ProgramChartHelp() = std::move(help);
  if (ChartScreen* screen = ProgramChartScreen().get()) screen->SetHelp(ProgramChartHelp());
}

bool ChartsAvailable() { return ProgramChartScreen() != nullptr; }

bool EnterGraphics() {
  ChartScreen* screen = ProgramChartScreen().get();
  if (screen == nullptr) return false;
  const bool entered = screen->Enter();
  // Copied out because GraphErrorText reads the program-wide text, which outlives the screen. A
  // later success does not clear it.
  if (!entered) ProgramGraphError() = screen->ErrorText();
  return entered;
}

void LeaveGraphics() {
  if (ChartScreen* screen = ProgramChartScreen().get()) screen->Leave();
}

void ReleaseGraphics() {
  // Leaving comes first, because it calls Restore through the display, and the next call destroys
  // the screen that refers to it.
  LeaveGraphics();
  SetChartDisplay(nullptr);
}

const std::string& GraphErrorText() { return ProgramGraphError(); }

bool ShowChart(const std::string& title, const ChartDrawing& drawing, const ChartDrawing& report) {
  if (!EnterGraphics()) return false;
  return ProgramChartScreen()->Show(title, drawing, report);
}
