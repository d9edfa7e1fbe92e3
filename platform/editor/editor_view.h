#pragma once
// The editor on the screen: shows an EditorDocument, takes typing, cursor
// keys with Shift to select, the mouse, the clipboard keys and the editor
// commands (cut, copy, paste, undo, redo, clear, save, save as, find,
// replace, search again), and enables those commands only while it has
// the focus.
//
// Keys: arrows, Home/End, PgUp/PgDn, Ctrl+Home/Ctrl+End (start and end of
// the text), Ctrl+Left/Ctrl+Right (words); Shift with any of them selects.
// Shift+Del or Ctrl+X cut, Ctrl+Ins or Ctrl+C copy, Shift+Ins or Ctrl+V
// paste, Ctrl+Del clear, Ctrl+Z undo, Ctrl+R redo, Ctrl+Y delete the line,
// Ctrl+A select all, Ins insert/overwrite, Ctrl+F find, Ctrl+L search
// again, Ctrl+S save.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/editor/editor_document.h"
#include "platform/editor/editor_layout.h"
#include "platform/views/view.h"

class EditorView : public View {
 public:
  EditorView(const Rect& bounds, bool undoEnabled = true);
  ~EditorView() override;

  EditorDocument& Document() { return document_; }
  TextEditor& Editor() { return document_.Editor(); }
  EditorScroll Scroll() const { return scroll_; }

  // Inserts text from elsewhere (a report, a paste) at the cursor, with
  // CR LF line ends turned into the editor's own.
  void InsertText(std::string_view text, bool select = false);
  // Brings the cursor into sight and redraws; call after changing the
  // editor directly.
  void Update();

  // The clipboard editor: cut and copy put text into it, paste takes its
  // selection. Without one, editors share a hidden text of their own.
  static void SetClipboard(EditorView* clipboard);
  static EditorView* Clipboard();
  bool IsClipboard() const { return Clipboard() == this; }

  // Disables the editor commands: the state while no editor has the focus.
  static void DisableEditorCommands();

  // Called after every change of text, cursor or scrolling (the window
  // updates its scroll bars and indicator).
  std::function<void()> onChange;

  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  void SetState(std::uint16_t flag, bool enable) override;
  void ChangeBounds(const Rect& bounds) override;
  // Closing or quitting asks to save a changed text (not for the clipboard).
  bool Valid(std::uint16_t command) override;
  Palette GetPalette() const override;

  // Scrolls so that (line, column) is the top-left cell shown.
  void ScrollTo(std::size_t line, std::size_t column);

 private:
  bool HandleKey(const KeyEvent& key);
  bool HandleCommand(std::uint16_t command);
  void HandleMouse(Event& ev);
  void Cut();
  void Copy();
  void Paste();
  void UpdateCommands();
  void PlaceCursor();
  void PlacePrompt(EditorDialogInfo& info);
  std::size_t PageLines() const;

  EditorDocument document_;
  EditorScroll scroll_;
  std::uint64_t drawnRevision_ = ~0ull;
};
