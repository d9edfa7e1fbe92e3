#pragma once
// The program object: owns the terminal's screen, the menu bar (top row),
// the desktop and the status line (bottom row), and runs the event loop.
//
// Derive from it and override InitMenuBar/InitStatusLine/InitDesktop to
// build the screen (Init calls them; Run calls Init when it was not called),
// GetEvent, Idle and HandleEvent to hook the loop, and GetPalette (or call
// SetPalette) for the 135-entry application palette. RebuildBars builds the
// bars anew at run time (a language switch).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/terminal/screen_cell.h"
#include "platform/terminal/terminal.h"
#include "platform/views/group.h"

class Desktop;
class MenuBar;
class StatusLine;

// Entries of the application palette (from 1), 135 attribute bytes:
//   1 desktop background; 2-7 menus and status line (normal, disabled,
//   shortcut, selected, selected disabled, selected shortcut); 8-15 blue
//   windows, 16-23 cyan windows, 24-31 gray windows (frame passive, frame
//   active, frame icons, scroll bar page, scroll bar arrows, text, selected
//   text, reserved); 32-63 gray dialogs, 64-95 blue dialogs, 96-127 cyan
//   dialogs (see dialog.h); 128-135 the help viewer.
inline constexpr std::size_t kAppPaletteSize = 135;

class Application : public Group {
 public:
  explicit Application(Terminal& terminal);
  ~Application() override;

  // The application being run (the last one constructed), or nullptr.
  static Application* Current();

  // Builds the desktop, menu bar and status line through the Init hooks.
  void Init();
  virtual std::unique_ptr<Desktop> InitDesktop(const Rect& r);
  virtual std::unique_ptr<MenuBar> InitMenuBar(const Rect& r);
  virtual std::unique_ptr<StatusLine> InitStatusLine(const Rect& r);
  // Replaces the menu bar and status line with new ones from the hooks.
  void RebuildBars();

  Desktop* GetDesktop() const { return desktop_; }
  MenuBar* GetMenuBar() const { return menuBar_; }
  StatusLine* GetStatusLine() const { return statusLine_; }

  // Runs until cmQuit (or until input ends); returns the ending command.
  std::uint16_t Run();

  // The next event: from the queue, else from the terminal; waiting calls
  // Idle and repaints. Key presses and clicks on the status line are first
  // offered to it (its hot keys turn into commands).
  void GetEvent(Event& ev) override;
  // Appends an event to the queue; GetEvent returns queued events first.
  void PutEvent(const Event& ev) override;
  // Called once before each wait for input (the program then sleeps until
  // a key, a click, a resize or a signal). The base broadcasts
  // cmCommandSetChanged after the command set changed.
  virtual void Idle();
  // cmQuit ends Run; Alt-1..Alt-9 bring the window of that number forward.
  void HandleEvent(Event& ev) override;
  // For long computations: fetches one pending event without waiting and
  // handles it (a cmQuit is dropped). False when there was none.
  bool HandleOneEvent();
  // True after the terminal reported the end of input; every modal loop
  // then ends with cmCancel.
  bool InputClosed() const { return inputClosed_; }

  // The help context of the focused view (or of the open menu item).
  std::uint16_t GetHelpCtx() const override;

  Palette GetPalette() const override;
  // Sets the application palette (135 bytes; fewer are padded with 0x07).
  void SetPalette(const std::vector<std::uint8_t>& bytes);
  // The built-in colour palette.
  static const std::vector<std::uint8_t>& DefaultPalette();

  // Screen.
  Terminal& GetTerminal() const { return *terminal_; }
  // Columns and rows of the terminal now.
  Point ScreenSize() const { return terminal_->Size(); }
  // A smaller terminal gets a message instead of the application until it
  // is enlarged again (default 80 x 25).
  void SetMinimumScreenSize(Point size);
  // Keys that still reach the status line while the terminal is too small
  // (the ones that quit), so the program can always be left.
  void SetKeysWhileTooSmall(std::vector<std::uint16_t> keys) { tooSmallKeys_ = std::move(keys); }
  bool ScreenTooSmall() const { return tooSmall_; }
  void RequestRedraw() { dirty_ = true; }
  // Paints the screen now.
  void Redraw();
  // Hands the terminal to another program (a shell) and takes it back.
  void Suspend();
  void Resume();
  void Bell();
  // Shows a grid full screen until a key for which `accept` is true (any
  // key when empty); returns that key. `render` draws the grid for a given
  // screen size and is called again when the terminal is resized.
  KeyEvent ShowFullScreen(const std::function<CellGrid(Point size)>& render,
                          const std::function<bool(const KeyEvent&)>& accept = {});
  KeyEvent ShowFullScreen(const CellGrid& grid, const std::function<bool(const KeyEvent&)>& accept = {});

  // Deletes `p` when no event is being handled (see Group::Destroy).
  void DeleteLater(View* p);
  // While one exists, views destroyed are kept until it ends (a long
  // computation that handles events keeps its own window alive).
  class DestructionGuard {
   public:
    DestructionGuard();
    ~DestructionGuard();
    DestructionGuard(const DestructionGuard&) = delete;
    DestructionGuard& operator=(const DestructionGuard&) = delete;
  };

  // Milliseconds between the evMouseAuto events of a held mouse button.
  int mouseRepeatMs = 100;

 private:
  void Layout(Point screen);
  void DeletePending();
  bool FetchEvent(Event& ev, bool wait);
  void PaintTooSmall();
  Point CursorOnScreen(CursorShape& shape) const;

  Terminal* terminal_;
  Desktop* desktop_ = nullptr;
  MenuBar* menuBar_ = nullptr;
  StatusLine* statusLine_ = nullptr;
  std::vector<std::uint8_t> palette_;
  std::vector<Event> queue_;
  std::vector<View*> pendingDelete_;
  CellGrid backBuffer_;
  Point minimumSize_{80, 25};
  Point lastMouse_;
  std::uint8_t mouseButtons_ = 0;
  bool initialised_ = false;
  bool dirty_ = true;
  bool tooSmall_ = false;
  std::vector<std::uint16_t> tooSmallKeys_;
  bool inputClosed_ = false;
  Application* previous_ = nullptr;
};
