#pragma once
// The questions and messages of the editors, asked through one function
// that the program installs at start-up (so texts and dialogs come from the
// program's language files); until then every question is answered
// cmCancel.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/commands.h"

enum class EditorDialogKind {
  OutOfMemory,
  ReadError,      // info.fileName, info.reason
  WriteError,     // info.fileName, info.reason, info.systemReason
  CreateError,    // info.fileName, info.reason, info.systemReason
  SaveModified,   // info.fileName: Yes, No or Cancel
  SaveUntitled,   // Yes, No or Cancel
  SaveAs,         // info.fileName in and out: cmOK or cmCancel
  Find,           // info.search in and out
  SearchFailed,
  Replace,        // info.search in and out
  ReplacePrompt,  // info.cursorRow, info.screenHeight: Yes, No or Cancel
  ChangedOnDisk,  // info.fileName changed since it was read: Yes replaces it
  ReadAsLatin1,   // info.fileName was not UTF-8 and was read as Latin-1
  TooBigToReopen, // info.fileName as saved would pass what the editor opens: Yes saves
};

// Why a file could not be read or written, for the message's second line.
enum class EditorFileProblem { None, NoPermission, NotText, IsDirectory, NotRegular, TooBig, Other };

// What the find and replace dialogs edit; also the search that "search
// again" repeats, shared by every editor.
struct EditorSearch {
  std::string find;
  std::string replace;
  bool caseSensitive = false;
  bool wholeWords = false;
  bool promptOnReplace = true;
  bool replaceAll = false;
  bool replacing = false;  // the last search was a replace
};

struct EditorDialogInfo {
  std::string fileName;
  EditorFileProblem reason = EditorFileProblem::None;
  std::string systemReason;  // a write's failure as the system gives it
  EditorSearch* search = nullptr;
  int cursorRow = 0;     // screen row of the cursor, for placing the prompt
  int screenHeight = 0;
};

using EditorDialogFunction = std::function<std::uint16_t(EditorDialogKind, EditorDialogInfo&)>;

// Installs the function (an empty one restores the cmCancel default).
void SetEditorDialog(EditorDialogFunction dialog);
std::uint16_t EditorDialog(EditorDialogKind kind, EditorDialogInfo& info);

// The search shared by all editors.
EditorSearch& LastEditorSearch();
