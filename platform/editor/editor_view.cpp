/*
 * Shows an EditorDocument as a view and turns keys, mouse and commands into calls on its
 * TextEditor. HandleEvent passes input to HandleKey, HandleCommand or HandleMouse, then calls
 * Update, which scrolls to the cursor, places it, refreshes the enabled commands and redraws.
 * Wheel scrolling goes through ScrollTo instead, so the cursor may lie out of sight until the next
 * Update. All views share one clipboard: the text of the view installed by SetClipboard, or a
 * hidden editor when there is none, and its selected text is what Paste inserts.
 */
#include "platform/editor/editor_view.h"

#include <algorithm>
#include <array>

#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"
#include "platform/views/application.h"

namespace {

// Not owned. The destructor of the installed view resets it, so the shared clipboard falls back to
// the hidden one instead of pointing at a dead view.
EditorView* clipboardView = nullptr;

// The shared clipboard text when no clipboard editor is installed.
TextEditor& HiddenClipboard() {
  static TextEditor text(false);
  return text;
}

TextEditor& ClipboardText() {
  return clipboardView != nullptr ? clipboardView->Editor() : HiddenClipboard();
}

// Text with CR LF (and a CR at the very end) turned into '\n'.
std::string WithoutCarriageReturns(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "a\r\nb\r" becomes "a\nb", while the CR in "a\rb" stays. Dropping a CR at the very end also
    // keeps a CR LF split over two calls from leaving a stray CR.
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] == '\n')) continue;
    out += text[i];
  }
  return out;
}

// These are switched off when an editor loses the focus. A command added to UpdateCommands belongs
// here too, or it would stay enabled without an editor to serve it.
constexpr std::array<std::uint16_t, 11> kEditorCommands = {
    cmCut, cmCopy, cmPaste, cmUndo, cmRedo, cmClear, cmSave, cmSaveAs, cmFind, cmReplace, cmSearchAgain};

// Text, selected text: the window's text entries.
constexpr std::uint8_t kEditorPalette[] = {6, 7};

}  // namespace

EditorView::EditorView(const Rect& bounds, bool undoEnabled) : View(bounds), document_(undoEnabled) {
  options |= ofSelectable | ofFirstClick;
  growMode = gfGrowHiX | gfGrowHiY;
  eventMask |= evMouseWheel | evMouseMove;
  ShowCursor();
  // The hook captures this view and is stored in its own member document_, so it does not outlive
  // the view.
  document_.SetBeforePrompt([this](EditorDialogInfo& info) { PlacePrompt(info); });
}

EditorView::~EditorView() {
  if (clipboardView == this) clipboardView = nullptr;
}

void EditorView::SetClipboard(EditorView* clipboard) { clipboardView = clipboard; }
EditorView* EditorView::Clipboard() { return clipboardView; }

Palette EditorView::GetPalette() const { return kEditorPalette; }

void EditorView::InsertText(std::string_view text, bool select) {
  Editor().InsertText(WithoutCarriageReturns(text), select);
  Update();
}

std::size_t EditorView::PageLines() const {
  // A page is one line less than the height, so one line stays in sight as context: 24 for a view
  // of 25. The minimum of 1 keeps paging moving in a view one line high.
  return static_cast<std::size_t>(std::max(size_.y - 1, 1));
}

// Called after a change to text, cursor or size. The scroll position is settled first because
// PlaceCursor computes relative to it. Sizes are raised to 1, which KeepCursorVisible requires.
// Commands are enabled for the whole program, so only the focused view may set them.
void EditorView::Update() {
  scroll_ = KeepCursorVisible(Editor(), scroll_, static_cast<std::size_t>(std::max(size_.x, 1)),
                              static_cast<std::size_t>(std::max(size_.y, 1)));
  PlaceCursor();
  if (GetState(sfFocused)) UpdateCommands();
  if (onChange) onChange();
  DrawView();
}

// Moves the shown part without touching the cursor. The line is limited to the last one, which
// relies on LineCount being at least 1; the column is taken as given.
void EditorView::ScrollTo(std::size_t line, std::size_t column) {
  scroll_.line = std::min(line, Editor().LineCount() - 1);
  scroll_.column = column;
  PlaceCursor();
  if (onChange) onChange();
  DrawView();
}

void EditorView::Draw(DrawContext& dc) {
  TextEditor& editor = Editor();
  std::uint8_t normal = GetColor(1), selected = GetColor(2);
  for (int y = 0; y < size_.y; ++y) {
    // Lines past the end of the text come back as spaces, so the whole view is painted and nothing
    // old shows below a short text.
    std::vector<ScreenCell> cells =
        EditorLineCells(editor, scroll_.line + static_cast<std::size_t>(y), scroll_.column,
                        static_cast<std::size_t>(size_.x), normal, selected);
    for (int x = 0; x < size_.x; ++x)
      dc.Put(x, y, cells[static_cast<std::size_t>(x)].ch, cells[static_cast<std::size_t>(x)].attr);
  }
}

void EditorView::PlaceCursor() {
  TextEditor& editor = Editor();
  long line = static_cast<long>(editor.Line(editor.Cursor())) - static_cast<long>(scroll_.line);
  long column = static_cast<long>(editor.Column(editor.Cursor())) - static_cast<long>(scroll_.column);
  SetCursor(static_cast<int>(column), static_cast<int>(line));
  if (GetState(sfCursorIns) != editor.Overwrite()) SetState(sfCursorIns, editor.Overwrite());
}

void EditorView::DisableEditorCommands() {
  for (std::uint16_t command : kEditorCommands) DisableCommand(command);
}

void EditorView::SetState(std::uint16_t flag, bool enable) {
  View::SetState(flag, enable);
  if (flag & sfFocused) {
    if (enable) {
      UpdateCommands();
    } else {
      DisableEditorCommands();
    }
  }
}

void EditorView::ChangeBounds(const Rect& bounds) {
  View::ChangeBounds(bounds);
  Update();
}

void EditorView::UpdateCommands() {
  TextEditor& editor = Editor();
  bool selection = editor.HasSelection();
  auto set = [](std::uint16_t command, bool on) {
    if (on) EnableCommand(command);
    else DisableCommand(command);
  };
  set(cmCut, selection && !IsClipboard());
  set(cmCopy, selection && !IsClipboard());
  set(cmClear, selection);
  set(cmPaste, !IsClipboard() && ClipboardText().HasSelection());
  set(cmUndo, editor.CanUndo());
  set(cmRedo, editor.CanRedo());
  for (std::uint16_t command : {cmSave, cmSaveAs, cmFind, cmReplace, cmSearchAgain})
    EnableCommand(command);
}

bool EditorView::Valid(std::uint16_t command) {
  // A clipboard view closes without asking to save, even if its text was modified.
  if ((command == cmClose || command == cmQuit) && !IsClipboard()) return document_.CanClose();
  return true;
}

void EditorView::Cut() {
  Copy();
  Editor().DeleteSelection();
}

void EditorView::Copy() {
  TextEditor& editor = Editor();
  if (!editor.HasSelection() || IsClipboard()) return;
  // The second argument keeps the inserted text selected, which makes it the text that Paste
  // takes. A visible clipboard editor has to be updated separately, since it is not the view
  // handling this command.
  ClipboardText().InsertText(editor.SelectedText(), true);
  if (clipboardView != nullptr) clipboardView->Update();
}

void EditorView::Paste() {
  TextEditor& clip = ClipboardText();
  if (IsClipboard() || !clip.HasSelection()) return;
  Editor().InsertText(clip.SelectedText());
}

void EditorView::PlacePrompt(EditorDialogInfo& info) {
  // Brings the match into sight first; the cursor's screen row read below would otherwise be that
  // of the old scroll position.
  Update();
  Point cursor = MakeGlobal(CursorPos());
  info.cursorRow = cursor.y;
  Application* app = App();
  info.screenHeight = app != nullptr ? app->Size().y : 0;
}

bool EditorView::HandleCommand(std::uint16_t command) {
  switch (command) {
    case cmCut: Cut(); break;
    case cmCopy: Copy(); break;
    case cmPaste: Paste(); break;
    case cmUndo: Editor().Undo(); break;
    case cmRedo: Editor().Redo(); break;
    case cmClear: Editor().DeleteSelection(); break;
    case cmSave: document_.Save(); break;
    case cmSaveAs: document_.SaveAs(); break;
    case cmFind: document_.Find(); break;
    case cmReplace: document_.Replace(); break;
    case cmSearchAgain: document_.SearchAgain(); break;
    default: return false;
  }
  return true;
}

// Returns true when the key is used up. Characters are tried first, then cursor motions, shortcuts
// and editing keys. Motions are looked up with Shift removed, and Shift extends the selection
// instead: Ctrl+Shift+Left finds WordLeft and selects. Shortcuts compare the full code, so
// Shift+Del cuts while plain Del reaches DeleteForward.
bool EditorView::HandleKey(const KeyEvent& key) {
  TextEditor& editor = Editor();
  if (key.code == kbNoKey && key.ch >= 0x20) {
    editor.TypeText(Utf8Encode(key.ch));
    return true;
  }
  bool shift = (key.code & kbShift) != 0;
  std::uint16_t plain = key.code & ~kbShift;
  struct Motion {
    std::uint16_t key;
    CursorMove move;
  };
  static const Motion motions[] = {
      {kbLeft, CursorMove::CharLeft},          {kbRight, CursorMove::CharRight},
      {kbCtrl | kbLeft, CursorMove::WordLeft}, {kbCtrl | kbRight, CursorMove::WordRight},
      {kbUp, CursorMove::LineUp},              {kbDown, CursorMove::LineDown},
      {kbHome, CursorMove::LineStart},         {kbEnd, CursorMove::LineEnd},
      {kbPgUp, CursorMove::PageUp},            {kbPgDn, CursorMove::PageDown},
      {kbCtrl | kbHome, CursorMove::TextStart}, {kbCtrl | kbEnd, CursorMove::TextEnd},
      {kbCtrl | kbPgUp, CursorMove::TextStart}, {kbCtrl | kbPgDn, CursorMove::TextEnd},
  };
  for (const Motion& m : motions) {
    if (m.key == plain) {
      editor.MoveCursor(m.move, shift, PageLines());
      return true;
    }
  }
  struct Shortcut {
    std::uint16_t key;
    std::uint16_t command;
  };
  static const Shortcut shortcuts[] = {
      {kbShiftDel, cmCut},        {CtrlKey('x'), cmCut},   {kbCtrlIns, cmCopy},
      {CtrlKey('c'), cmCopy},     {kbShiftIns, cmPaste},   {CtrlKey('v'), cmPaste},
      {kbCtrlDel, cmClear},       {CtrlKey('z'), cmUndo},  {CtrlKey('r'), cmRedo},
      {CtrlKey('f'), cmFind},
      {CtrlKey('l'), cmSearchAgain}, {CtrlKey('s'), cmSave},
  };
  for (const Shortcut& s : shortcuts) {
    if (s.key == key.code) {
      // A shortcut whose command is disabled still counts as handled, so Ctrl+C without a
      // selection does nothing and is not offered further.
      if (CommandEnabled(s.command)) HandleCommand(s.command);
      return true;
    }
  }
  switch (key.code) {
    case kbEnter: editor.NewLine(); return true;
    case kbTab: editor.TypeText("\t"); return true;
    case kbBack: editor.DeleteBackward(); return true;
    case kbDel: editor.DeleteForward(); return true;
    case kbIns: editor.SetOverwrite(!editor.Overwrite()); return true;
    case CtrlKey('y'): editor.DeleteLine(); return true;
    case CtrlKey('a'): editor.SelectAll(); return true;
    default: return false;
  }
}

void EditorView::HandleMouse(Event& ev) {
  TextEditor& editor = Editor();
  if (ev.what == evMouseWheel) {
    std::size_t last = editor.LineCount() - 1;
    std::size_t line = ev.mouse.wheel > 0 ? (scroll_.line > 3 ? scroll_.line - 3 : 0)
                                          : std::min(scroll_.line + 3, last);
    ScrollTo(line, scroll_.column);
    return;
  }
  // Finds the text position under the mouse and, as a side effect, scrolls by one line or column
  // per call when the pointer is outside. The scroll changes before the lookup, so the position
  // belongs to the newly shown text.
  auto positionAt = [&](Point global) {
    Point local = MakeLocal(global);
    // Dragging past an edge scrolls the text that way.
    if (local.y < 0 && scroll_.line > 0) --scroll_.line;
    if (local.y >= size_.y && scroll_.line + static_cast<std::size_t>(size_.y) < editor.LineCount())
      ++scroll_.line;
    if (local.x < 0 && scroll_.column > 0) --scroll_.column;
    // The inner maximum keeps the upper bound from falling below 0 in an empty view, as std::clamp
    // requires ordered bounds.
    int x = std::clamp(local.x, 0, std::max(size_.x - 1, 0));
    int y = std::clamp(local.y, 0, std::max(size_.y - 1, 0));
    return EditorPositionAt(editor, scroll_, static_cast<std::size_t>(x), static_cast<std::size_t>(y));
  };
  std::size_t pos = positionAt(ev.mouse.where);
  if (ev.mouse.doubleClick) {
    editor.SelectWord(pos);
    Update();
    return;
  }
  // The press sets the cursor without selecting; the moves in the loop extend the selection from
  // there. Taking evMouseAuto as well lets a pointer held still beyond an edge go on scrolling.
  editor.MoveTo(pos, false);
  Update();
  while (MouseEvent(ev, evMouseMove | evMouseAuto)) {
    editor.MoveTo(positionAt(ev.mouse.where), true);
    Update();
  }
}

void EditorView::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  bool handled = false;
  switch (ev.what) {
    case evKeyDown:
      // Text pasted into the terminal goes in as one insertion (one undo
      // step), whatever its size.
      if (ev.key.code == kbPaste) {
        if (ev.paste && !IsClipboard()) Editor().InsertText(*ev.paste);
        // The paste key is used up even when there is no text or this is the clipboard view, so it
        // never reaches HandleKey.
        handled = true;
      } else {
        handled = HandleKey(ev.key);
      }
      break;
    case evCommand: handled = HandleCommand(ev.message.command); break;
    case evMouseDown:
      if (ev.mouse.buttons & mbLeftButton) {
        HandleMouse(ev);
        handled = true;
      }
      break;
    case evMouseWheel:
      // The wheel scrolls the text and leaves the cursor where it is.
      HandleMouse(ev);
      ClearEvent(ev);
      // Leaves before the common Update, which would scroll straight back to the cursor and undo
      // the wheel.
      return;
    default: break;
  }
  // The one place that refreshes after keys, commands and clicks, so the methods that change the
  // text need not do it themselves.
  if (handled) {
    ClearEvent(ev);
    Update();
  }
}
