/*
 * Looks up the editor's wording in the language file at each call, so a dialog opened after a
 * language switch has the new texts.
 */
#include "accessories/editor_texts.h"

#include "ui/language_strings.h"

std::string FileProblemText(EditorFileProblem problem) {
  switch (problem) {
    case EditorFileProblem::NoPermission:
      return GetStr(740);
    case EditorFileProblem::NotText: return GetStr(741);
    case EditorFileProblem::IsDirectory: return GetStr(742);
    case EditorFileProblem::NotRegular: return GetStr(1200);
    case EditorFileProblem::TooBig: return GetStr(1201);
    // A problem without its own text gives an empty string, and the error box then leaves out its
    // second line.
    default: return {};
  }
}

namespace {

// Leaves title and openButton to the callers; SaveAsDialogTexts sets only the title.
FileDialogTexts CommonTexts() {
  FileDialogTexts texts;
  texts.nameLabel = GetStr(349);
  texts.filesLabel = GetStr(745);
  texts.okButton = "O~K~";
  texts.cancelButton = GetStr(320);
  texts.noDirectory = GetStr(743);
  texts.unreadable = GetStr(744);
  return texts;
}

}  // namespace

FileDialogTexts OpenFileDialogTexts() {
  FileDialogTexts texts = CommonTexts();
  texts.title = GetStr(338);
  texts.openButton = GetStr(746);
  return texts;
}

FileDialogTexts SaveAsDialogTexts() {
  FileDialogTexts texts = CommonTexts();
  texts.title = GetStr(348);
  return texts;
}
