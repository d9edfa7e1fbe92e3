#pragma once
// The notepad: an editor window with its own menu bar (file, edit and
// search menus) on its top row, printing of its text, and Esc to close.
// It answers the broadcast cmFindNotepad, except the clipboard while it is
// hidden, so that reports and files find the notepad already open; copied
// reports arrive through ReportReceiver. Its menus follow a language switch
// (the broadcast cmLanguageChanged).

#include <string>
#include <vector>

#include "platform/editor/editor_window.h"
#include "ui/notepad_link.h"

class MenuBar;
struct MenuItem;

// The notepad's menus (file, edit, search) in the language in force.
std::vector<MenuItem> NoteMenus();

class TNoteWindow : public EditorWindow, public ReportReceiver {
 public:
  explicit TNoteWindow(const Rect& bounds);

  // Shows and selects the window and inserts the report at the cursor.
  void ReceiveReport(std::string_view text) override;

  // Prints the whole text on the configured printer.
  void PrintNote();

  // The file's name, or the language's name for a notepad without one and
  // for the clipboard.
  std::string GetTitle(int maxWidth) const override;
  void HandleEvent(Event& ev) override;
  void ChangeBounds(const Rect& bounds) override;
  // No narrower than its menus and its title side by side, so that the
  // title stays readable in every language (a long file name shows its
  // first kShortestTitle characters at the least).
  void SizeLimits(Point& min, Point& max) const override;
  static constexpr int kShortestTitle = 12;

 private:
  // Puts the menu bar on the top row and the title beside it.
  void PlaceMenuBar();

  MenuBar* menuBar_;
};
