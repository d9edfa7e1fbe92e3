#pragma once
// The texts of the editor's dialogs and messages, from the language file.
// Keys 740 to 747 are the editor's own additions; until a language file has
// them, English texts stand in.

#include <string>

#include "platform/editor/editor_dialog.h"
#include "platform/editor/file_dialog.h"

// GetStr(key), or `fallback` when the language file has no such text.
std::string GetStrOr(int key, const char* fallback);
// The message's text with "%s" replaced by `value`.
std::string FormatWith(const std::string& message, const std::string& value);
// The second line of a file error: why the file could not be used.
std::string FileProblemText(EditorFileProblem problem);

FileDialogTexts OpenFileDialogTexts();
FileDialogTexts SaveAsDialogTexts();
