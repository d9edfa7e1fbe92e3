#pragma once
// A window holding one editor, with scroll bars on the frame and an
// indicator of the cursor's line and column (a "*" when the text has
// unsaved changes). Its title is the file's name, "?.?" for an untitled
// text, "Presse-papier" for the clipboard. Closing the clipboard's window
// only hides it.

#include <string>

#include "platform/editor/editor_view.h"
#include "platform/views/window.h"

class ScrollBar;

// The line:column indicator in the window's bottom frame row.
class EditorIndicator : public View {
 public:
  explicit EditorIndicator(const Rect& bounds);
  void Show(std::size_t line, std::size_t column, bool modified);
  void Draw(DrawContext& dc) override;
  Palette GetPalette() const override;

 private:
  std::size_t line_ = 0, column_ = 0;
  bool modified_ = false;
};

class EditorWindow : public Window {
 public:
  // `editorTop` rows at the top of the interior are left to the caller
  // (a local menu bar).
  EditorWindow(const Rect& bounds, int number, bool undoEnabled = true, int editorTop = 0);

  EditorView* Editor() const { return editor_; }
  // Loads `path` into the editor (see EditorDocument::Load).
  bool Load(const std::string& path) { return editor_->Document().Load(path); }

  std::string GetTitle(int maxWidth) const override;
  // The clipboard's window is only hidden.
  void Close() override;
  void HandleEvent(Event& ev) override;

 private:
  void Follow();

  EditorView* editor_;
  ScrollBar* hScroll_;
  ScrollBar* vScroll_;
  EditorIndicator* indicator_;
};
