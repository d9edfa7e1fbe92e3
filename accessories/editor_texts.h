#pragma once
// The texts of the editor's dialogs and messages, from the language file
// (keys 740 to 747 are the file dialog's and the editor's own).

#include <string>

#include "platform/editor/editor_dialog.h"
#include "platform/editor/file_dialog.h"

// The second line of a file error: why the file could not be used.
std::string FileProblemText(EditorFileProblem problem);

FileDialogTexts OpenFileDialogTexts();
FileDialogTexts SaveAsDialogTexts();
