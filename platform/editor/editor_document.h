#pragma once
// An editor's text together with the file it belongs to: loading, saving,
// "save as", the question before closing a changed text, and the find,
// replace and search-again commands, each asking the user through
// EditorDialog.

#include <functional>
#include <string>

#include "platform/editor/editor_dialog.h"
#include "platform/editor/text_editor.h"
#include "platform/editor/text_file.h"

class EditorDocument {
 public:
  explicit EditorDocument(bool undoEnabled = true) : editor_(undoEnabled) {}

  TextEditor& Editor() { return editor_; }
  const TextEditor& Editor() const { return editor_; }

  // Full path of the file, or empty for an untitled text.
  const std::string& FileName() const { return fileName_; }
  bool Untitled() const { return fileName_.empty(); }

  // Reads `path` (made absolute) into the editor. A file that does not
  // exist yet gives an empty text that will be saved under that name.
  // A Latin-1 file is read with a note that it will be saved as UTF-8.
  // Other failures show the read error and return false, leaving the
  // document as it was.
  bool Load(const std::string& path);
  // Writes the text to its file, asking for a name first when untitled.
  // A file that changed on disk since it was read or last saved is only
  // replaced when the user says so, and so is a text that, saved, would be
  // too large to open again. False when the user cancelled or the
  // file could not be written (the error was shown).
  bool Save();
  bool SaveAs();
  // Asked before the text is closed: true when it may go (saved, unchanged,
  // or the user chose not to save), false to keep it open.
  bool CanClose();

  // The search commands. `beforePrompt` lets the view bring the match into
  // sight and say where it is on the screen before the replace prompt.
  void Find();
  void Replace();
  void SearchAgain();
  void SetBeforePrompt(std::function<void(EditorDialogInfo&)> hook) {
    beforePrompt_ = std::move(hook);
  }

 private:
  bool WriteFile(const std::string& path);
  // Asks for the search (the last one offered) in the dialog of `kind`;
  // unless cancelled, it becomes the last search and is run.
  void AskAndSearch(EditorDialogKind kind, bool replacing);
  void DoSearch(const EditorSearch& search);

  TextEditor editor_;
  std::string fileName_;
  bool byteOrderMark_ = false;
  FileStamp stamp_;  // of fileName_ as last read or written
  std::function<void(EditorDialogInfo&)> beforePrompt_;
};
