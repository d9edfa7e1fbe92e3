/*
 * Finds, creates and fills notepad windows on the desktop, and carries unsaved texts from one run
 * to another. New windows come from NewNotepad; OpenNotepad first asks by broadcast for one
 * already open, while OpenTextFileNamed looks for the window that holds a given file. The
 * clipboard is a notepad too, so code that walks the desktop's windows has to skip it.
 * KeepUnsavedNotepads writes the file that OfferKeptNotepads later reads back and removes.
 */
#include "accessories/notepad.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "accessories/editor_texts.h"
#include "accessories/note_window.h"
#include "platform/editor/file_dialog.h"
#include "platform/editor/text_file.h"
#include "platform/os/atomic_file.h"
#include "platform/os/file_search.h"
#include "platform/os/user_directories.h"
#include "platform/views/message_box.h"
#include "platform/views/desktop.h"
#include "ui/conversions.h"
#include "ui/help_contexts.h"
#include "ui/language_strings.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOpenFileHistory = 100;

// The same file, whatever way its name was written.
bool SameFile(const std::string& a, const std::string& b) {
  // equivalent compares the files themselves but needs them to exist. For a file not yet on disk
  // the names decide: "a/./b.txt" and "a/b.txt" are the same.
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

TNoteWindow* NewNotepad(Desktop& desktop, const std::string& fileName, bool visible) {
  Point size = desktop.Size();
  Rect bounds(5, size.y / 2 - 2, size.x - 5, size.y - 2);
  auto note = std::make_unique<TNoteWindow>(bounds);
  note->helpCtx = hcNotepad;
  // Loaded before it joins the desktop, so a file that fails to load leaves no empty window
  // behind.
  if (!fileName.empty() && !note->Load(fileName)) return nullptr;
  if (!visible) note->Hide();
  return desktop.Insert(std::move(note));
}

}  // namespace

// `fileName` and `visible` count only for a new notepad; one that answers the broadcast is
// selected and returned with the text it has.
TNoteWindow* OpenNotepad(Desktop& desktop, const std::string& fileName, bool visible) {
  if (auto* note = dynamic_cast<TNoteWindow*>(Message(&desktop, evBroadcast, cmFindNotepad))) {
    note->Select();
    return note;
  }
  return NewNotepad(desktop, fileName, visible);
}

// Made hidden, in which state it does not answer cmFindNotepad, so OpenNotepad does not take it
// for an ordinary notepad.
TNoteWindow* InitClipboard(Desktop& desktop) {
  TNoteWindow* clipboard = NewNotepad(desktop, {}, false);
  EditorView::SetClipboard(clipboard->Editor());
  clipboard->Editor()->Editor().SetUndoEnabled(false);
  return clipboard;
}

void ShowNotepad(Desktop& desktop) { OpenNotepad(desktop, {}, true); }

// Opening a file twice leads to the same window, so two editors do not hold separate changes to
// it. Returns nullptr if a new window cannot load the file.
TNoteWindow* OpenTextFileNamed(Desktop& desktop, const std::string& path) {
  for (View* view : desktop.Children()) {
    auto* note = dynamic_cast<TNoteWindow*>(view);
    if (note == nullptr || note->Editor()->IsClipboard()) continue;
    const std::string& shown = note->Editor()->Document().FileName();
    if (!shown.empty() && SameFile(shown, path)) {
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

// Joins all modified notepads into one text, each under a heading with its file name. False also
// means that there was nothing to keep or no path, and `error` is then left alone.
bool KeepUnsavedNotepads(Desktop& desktop, const std::string& path, std::string* error) {
  std::string text;
  for (View* view : desktop.Children()) {
    auto* note = dynamic_cast<TNoteWindow*>(view);
    if (note == nullptr || note->Editor()->IsClipboard() || !note->Editor()->Editor().Modified()) continue;
    const std::string& file = note->Editor()->Document().FileName();
    text += "── " + (file.empty() ? GetStr(1205) : file) + " ──\n" + note->Editor()->Editor().GetText() + "\n";
  }
  if (text.empty() || path.empty()) return false;
  std::string why;
  if (!MakeDirectories(DirectoryOf(path), &why)) {
    if (error) *error = why;
    return false;
  }
  // The mask belongs to the whole process, so it is put back right after the write. 077 takes all
  // rights from group and others, since the notes may be private.
  const mode_t old = umask(077);
  const bool ok = WriteFileAtomically(path, ToDiskLineEnds(text), error);
  umask(old);
  return ok;
}

void OfferKeptNotepads(Desktop& desktop, const std::string& path) {
  if (path.empty()) return;
  TextFile kept;
  // A missing or unreadable file simply means no offer.
  if (LoadTextFile(path, &kept) != FileStatus::Ok) return;
  // Any answer but Yes leaves the file in place, to be offered again.
  if (MessageBox(FormatStr(GetStr(1206), path), mfConfirmation | mfYesButton | mfNoButton) != cmYes) return;
  TNoteWindow* note = NewNotepad(desktop, {}, true);
  if (note == nullptr) return;
  note->Editor()->Editor().InsertText(kept.text);
  note->Select();
  // Removed last, once the text is in a notepad; a return before this keeps the file.
  std::remove(path.c_str());
}

std::string KeptNotepadsPath() {
  const std::string dir = StateDirectory();
  // Joined without a separator, so the directory has to end in one. An empty result makes both
  // keeping and offering do nothing.
  return dir.empty() ? std::string() : dir + "notepad.txt";
}
