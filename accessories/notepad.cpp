/*
 * Makes and finds the notepad windows on the desktop. New windows all come from NewNotepad, which
 * loads a file before inserting, so a failed read leaves no window behind. Reports reach an open
 * notepad by broadcast, while a named file is looked for among the desktop's children, passing
 * over the clipboard that InitClipboard sets up.
 */
#include "accessories/notepad.h"

#include <filesystem>
#include <system_error>

#include "accessories/editor_texts.h"
#include "accessories/note_window.h"
#include "platform/editor/file_dialog.h"
#include "platform/views/desktop.h"
#include "ui/help_contexts.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOpenFileHistory = 100;

// The same file, whatever way its name was written.
bool SameFile(const std::string& a, const std::string& b) {
  // The error code keeps equivalent() from throwing when a path does not exist; the names are then
  // compared as text, so "docs/../a.txt" still matches "a.txt".
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

TNoteWindow* NewNotepad(Desktop& desktop, const std::string& fileName, bool visible) {
  Point size = desktop.Size();
  // On a desktop of 80 by 23 this gives columns 5 to 75 and rows 9 to 21.
  Rect bounds(5, size.y / 2 - 2, size.x - 5, size.y - 2);
  auto note = std::make_unique<TNoteWindow>(bounds);
  note->helpCtx = hcNotepad;
  if (!fileName.empty() && !note->Load(fileName)) return nullptr;
  if (!visible) note->Hide();
  return desktop.Insert(std::move(note));
}

}  // namespace

TNoteWindow* OpenNotepad(Desktop& desktop, const std::string& fileName, bool visible) {
  if (auto* note = dynamic_cast<TNoteWindow*>(Message(&desktop, evBroadcast, cmFindNotepad))) {
    note->Select();
    return note;
  }
  return NewNotepad(desktop, fileName, visible);
}

TNoteWindow* InitClipboard(Desktop& desktop) {
  // Without a file name nothing is loaded, so the nullptr return for a failed load cannot occur
  // here.
  TNoteWindow* clipboard = NewNotepad(desktop, {}, false);
  EditorView::SetClipboard(clipboard->Editor());
  clipboard->Editor()->Editor().SetUndoEnabled(false);
  return clipboard;
}

TNoteWindow* OpenNewNotepad(Desktop& desktop, bool visible) { return NewNotepad(desktop, {}, visible); }

void ShowNotepad(Desktop& desktop) { OpenNotepad(desktop, {}, true); }

TNoteWindow* OpenTextFileNamed(Desktop& desktop, const std::string& path) {
  for (View* view : desktop.Children()) {
    auto* note = dynamic_cast<TNoteWindow*>(view);
    if (note == nullptr || note->Editor()->IsClipboard()) continue;
    const std::string& shown = note->Editor()->Document().FileName();
    if (!shown.empty() && SameFile(shown, path)) {
      // Show comes first because the notepad found may be hidden.
      note->Show();
      note->Select();
      return note;
    }
  }
  return NewNotepad(desktop, path, true);
}

void OpenTextFile(Desktop& desktop) {
  FileDialog dialog(OpenFileDialogTexts(), "*.*", kOpenFileHistory);
  dialog.helpCtx = hcFileDialog;
  if (desktop.ExecView(&dialog) == cmCancel) return;
  OpenTextFileNamed(desktop, dialog.FileName());
}

void CopyToNotepad(Desktop& desktop, const std::string& text) {
  if (TNoteWindow* note = OpenNotepad(desktop, {}, true)) note->ReceiveReport(text);
}
