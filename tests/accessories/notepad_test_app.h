#pragma once
// A small application for the notepad and help tests: the status line's
// F1 (help), F2 (open a file) and Alt+X (quit) keys, and what the notepad
// brings at start-up (clipboard, editor dialogs, commands 1040 and 1089),
// with a few English language texts. The screen tests run it on an in-memory terminal,
// the end-to-end test on the real one.

#include <string>

#include "platform/terminal/terminal.h"
#include "platform/views/application.h"
#include "ui/command_table.h"

class TNoteWindow;

class NotepadTestApp : public Application {
 public:
  explicit NotepadTestApp(Terminal& terminal);
  ~NotepadTestApp() override;

  std::unique_ptr<StatusLine> InitStatusLine(const Rect& r) override;
  void GetEvent(Event& ev) override;
  void HandleEvent(Event& ev) override;

  TNoteWindow* Clipboard() const { return clipboard_; }
  // Notepad windows on the desktop, the clipboard left out.
  int NoteCount() const;
  // The screen as text, row after row (in-memory terminals only).
  std::string Screen() const;

 private:
  Terminal& terminal_;
  CommandTable table_;
  TNoteWindow* clipboard_ = nullptr;
};
