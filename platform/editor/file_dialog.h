#pragma once
// Choosing a file by name: an input line for a name or a path (with its
// history), the list of subdirectories and matching files of the directory
// shown, that directory and wildcard on an information line, and the
// buttons. Typing or choosing a directory enters it, ".." goes up, a name
// with "*" or "?" becomes the wildcard; the dialog ends with cmOK only on a
// file name. Names are kept with their bytes (a file name need not be valid
// UTF-8: the name line gives back what it was given); only what is shown
// is changed.

#include <string>

#include "platform/editor/file_chooser.h"
#include "platform/views/dialog.h"

class FileListView;
class InputLine;
class StaticText;

// The texts of a file dialog, in the user's language; "~" marks hot keys.
struct FileDialogTexts {
  std::string title;
  std::string nameLabel;
  std::string filesLabel;
  std::string okButton;
  std::string openButton;   // empty: no Open button
  std::string cancelButton;
  std::string noDirectory;  // message for a path whose directory is missing
  std::string unreadable;   // message for a directory that cannot be read
};

class FileDialog : public Dialog {
 public:
  // `historyId` names the history list of the name line (0: none).
  FileDialog(const FileDialogTexts& texts, std::string wildcard, int historyId,
             std::string directory = {});

  // The full path chosen, once the dialog ended with cmOK.
  const std::string& FileName() const { return fileName_; }
  // Puts a name into the input line (a proposal such as the current file).
  void SetName(const std::string& name);
  const FileChooser& Chooser() const { return chooser_; }

  bool Valid(std::uint16_t command) override;

 private:
  // Acts on the input line: true when it named a file. After entering a
  // directory the focus goes back to the input line when `focusName`.
  bool Accept(bool focusName);
  void Refill();

  FileDialogTexts texts_;
  FileChooser chooser_;
  InputLine* name_;
  FileListView* list_;
  StaticText* info_;
  int historyId_;
  std::string fileName_;
};
