// Framework demo: a menu bar, a status line, a dialog with every kind of
// control, a message box and windows with a scrolling text pane. The Form
// dialog writes what it was given into the Log window, so a test driving
// the program through a terminal can read the result off the screen.

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/terminal/key_codes.h"
#include "platform/terminal/screen_terminal.h"
#include "platform/views/application.h"
#include "platform/views/button.h"
#include "platform/views/cluster.h"
#include "platform/views/desktop.h"
#include "platform/views/dialog.h"
#include "platform/views/input_line.h"
#include "platform/views/label.h"
#include "platform/views/menu_bar.h"
#include "platform/views/message_box.h"
#include "platform/views/scroll_bar.h"
#include "platform/views/static_text.h"
#include "platform/views/status_line.h"
#include "platform/views/terminal_view.h"
#include "platform/views/window.h"

namespace {

// The demo's own commands start at 3001, a range that no value in platform/commands.h uses, so
// they cannot collide with the framework's or the application's numbers.
constexpr std::uint16_t cmForm = 3001;
constexpr std::uint16_t cmMessage = 3002;
constexpr std::uint16_t cmNewWindow = 3003;
constexpr std::uint16_t cmShowGrid = 3004;
constexpr std::uint16_t cmDisabled = 3005;

#pragma pack(push, 1)
// SetData and GetData receive just a pointer to this record, so the fields stand in the order
// RunForm inserts the controls that hold data: input line, radio buttons, check boxes. Packing
// rules out padding between the name and the two numbers. A control added to the dialog needs its
// field at the matching place here.
struct FormData {
  char name[InputLine::RecordSize(20)];
  std::uint16_t level;
  std::uint16_t options;
};
#pragma pack(pop)

class LogWindow : public Window {
 public:
  // The text pane is shrunk by one cell on each side to leave the window's border visible. The
  // window owns the pane through Insert; the member is a plain pointer for writing to it.
  LogWindow(const Rect& r, int n) : Window(r, "Log", n) {
    ScrollBar* v = StandardScrollBar(true);
    Rect inner = GetExtent();
    inner.Grow(-1, -1);
    pane = Insert(std::make_unique<TerminalView>(inner, nullptr, v, 1 << 20));
  }
  TerminalView* pane;
};

class DemoApp : public Application {
 public:
  // Init runs in this body, where the overrides of InitMenuBar and InitStatusLine are in effect; a
  // virtual call made during the base constructor would not reach them. The desktop is first used
  // after Init.
  explicit DemoApp(Terminal& t) : Application(t) {
    DisableCommand(cmDisabled);
    Init();
    log_ = GetDesktop()->Insert(std::make_unique<LogWindow>(Rect(2, 1, 50, 12), ++windows_));
    log_->pane->Write("Kestravo views demo.\n");
  }

  std::unique_ptr<MenuBar> InitMenuBar(const Rect& r) override {
    // Apart from F2, the shortcuts shown here are hint texts with key code 0. The keys are tied to
    // the same commands in InitStatusLine, so changing one means editing both places.
    return std::make_unique<MenuBar>(
        r, std::vector<MenuItem>{
               MenuItem::Sub("~F~ile", {MenuItem::Item("~F~orm...", cmForm, kbF2, 0, "F2"),
                                        MenuItem::Item("~M~essage...", cmMessage),
                                        MenuItem::Item("~N~ew window", cmNewWindow),
                                        MenuItem::Item("~G~rid", cmShowGrid),
                                        MenuItem::Item("~D~isabled", cmDisabled),
                                        MenuItem::Separator(),
                                        MenuItem::Item("E~x~it", cmQuit, 0, 0, "Alt-X")}),
               MenuItem::Sub("~W~indow", {MenuItem::Item("~N~ext", cmNext, 0, 0, "F6"),
                                          MenuItem::Item("~Z~oom", cmZoom, 0, 0, "F5"),
                                          MenuItem::Item("~M~ove/size", cmResize, 0, 0, "Ctrl-F5"),
                                          MenuItem::Item("~C~lose", cmClose, 0, 0, "Alt-F3")}),
           });
  }

  std::unique_ptr<StatusLine> InitStatusLine(const Rect& r) override {
    // The second range, 0 to 0xFFFF, also contains hcDragging, so the narrower entry is listed
    // ahead of it. Entries with an empty label carry a key and a command with no text to show.
    return std::make_unique<StatusLine>(
        r, std::vector<StatusDef>{
               {hcDragging, hcDragging, {{"~←→↑↓~ Move", 0, 0}, {"~Shift-←→↑↓~ Size", 0, 0}, {"~Enter~ Done", 0, 0}}},
               {0, 0xFFFF,
                {{"~F2~ Form", kbF2, cmForm},
                 {"~F5~ Zoom", kbF5, cmZoom},
                 {"~F6~ Next", kbF6, cmNext},
                 {"~Alt-F3~ Close", kbAlt | kbF3, cmClose},
                 {"~Alt-X~ Exit", kbAltX, cmQuit},
                 {"", kbF10, cmMenu},
                 {"", kbCtrl | kbF5, cmResize}}},
           });
  }

  void HandleEvent(Event& ev) override {
    Application::HandleEvent(ev);
    if (ev.what != evCommand) return;
    switch (ev.message.command) {
      case cmForm: RunForm(); break;
      case cmMessage: {
        // An answer other than cmYes or cmNo is logged as "cancel".
        std::uint16_t c = MessageBox("\x03" "Keep the changes?", mfConfirmation | mfYesNoCancel);
        Log(std::string("Message: ") + (c == cmYes ? "yes" : c == cmNo ? "no" : "cancel"));
        break;
      }
      case cmNewWindow: {
        // The counter never goes down, so a closed window's number is not used again. The
        // constructor took 1, so the first window made here is 2, at Rect(14, 5, 64, 14); each
        // later one lies two columns right and one row down.
        int n = ++windows_;
        auto w = std::make_unique<LogWindow>(Rect(10 + 2 * n, 3 + n, 60 + 2 * n, 12 + n), n);
        w->pane->Write("Window " + std::to_string(n) + "\n");
        GetDesktop()->Insert(std::move(w));
        break;
      }
      case cmShowGrid: {
        ShowFullScreen([](Point s) {
          CellGrid g(s.x, s.y, ScreenCell{U'▒', 0x1E});
          const char32_t* msg = U"Full-screen grid: press Enter";
          for (int i = 0; msg[i]; ++i) g.at(2 + i, 1) = {msg[i], 0x1F};
          return g;
        }, [](const KeyEvent& k) { return k.code == kbEnter; });
        break;
      }
      default:
        // Returning here skips ClearEvent, so a command this class does not know stays available
        // to other handlers.
        return;
    }
    ClearEvent(ev);
  }

 private:
  void Log(const std::string& line) {
    // The user may have closed the Log window, and log_ is not reset then. Membership is therefore
    // checked before the pointer is followed, and the line is dropped when the window is gone.
    if (GetDesktop()->Contains(log_)) log_->pane->Write(line + "\n");
  }

  void RunForm() {
    auto d = std::make_unique<Dialog>(Rect(0, 0, 52, 15), "Form");
    d->options |= ofCentered;
    auto* name = d->Insert(std::make_unique<InputLine>(Rect(14, 2, 38, 3), 20));
    d->Insert(std::make_unique<Label>(Rect(2, 2, 13, 3), "~N~ame", name));
    auto* level = d->Insert(std::make_unique<RadioButtons>(
        Rect(3, 5, 22, 8), std::vector<std::string>{"~9~0%", "9~5~%", "9~9~%"}));
    d->Insert(std::make_unique<Label>(Rect(2, 4, 22, 5), "~L~evel", level));
    auto* opts = d->Insert(std::make_unique<CheckBoxes>(
        Rect(25, 5, 48, 7), std::vector<std::string>{"~E~xact", "~C~hart"}));
    d->Insert(std::make_unique<Label>(Rect(24, 4, 48, 5), "~O~ptions", opts));
    d->Insert(std::make_unique<StaticText>(Rect(2, 9, 50, 10), "\x03" "Tab moves, Enter accepts, Esc cancels."));
    d->Insert(std::make_unique<Button>(Rect(12, 11, 24, 13), "O~K~", cmOK, bfDefault));
    d->Insert(std::make_unique<Button>(Rect(27, 11, 39, 13), "Cancel", cmCancel));
    d->SelectFirst();
    // Zeroed data leaves both check boxes clear. With level 1 the dialog opens on the second radio
    // button, 95%.
    FormData data{};
    std::strcpy(data.name, "World");
    data.level = 1;
    d->SetData(&data);
    // The local unique_ptr keeps owning the dialog, so its controls can still be read after
    // ExecView returns.
    std::uint16_t result = GetDesktop()->ExecView(d.get());
    if (result == cmOK) {
      d->GetData(&data);
      static const char* const kLevels[] = {"90%", "95%", "99%"};
      // Level is an index and options a bit set. Level 1 with options 2 logs "level=95% exact=no
      // chart=yes".
      std::uint16_t lv = data.level, op = data.options;
      Log(std::string("Form: name=") + data.name + " level=" + kLevels[lv % 3] +
          " exact=" + ((op & 1) ? "yes" : "no") + " chart=" + ((op & 2) ? "yes" : "no"));
    } else {
      Log("Form: cancelled");
    }
  }

  LogWindow* log_;
  int windows_ = 0;
};

}  // namespace

int main() {
  if (!ScreenTerminal::Usable(nullptr)) {
    std::fprintf(stderr, "kestravo_views_demo needs a terminal.\n");
    return 1;
  }
  // The terminal is declared before the application that refers to it, so it is destroyed after
  // it.
  ScreenTerminal terminal;
  DemoApp app(terminal.Get());
  app.Run();
  return 0;
}
