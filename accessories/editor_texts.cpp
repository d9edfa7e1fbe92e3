#include "accessories/editor_texts.h"

#include "ui/language_strings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kCancelKey = 320;                // "Cancel"
constexpr int kOpenFileKey = 338;              // "Open a file"
constexpr int kSaveFileKey = 348;              // "Save file as"
constexpr int kNameKey = 349;                  // "~N~ame"
constexpr int kYouHaveNoPermissionKey = 740;   // "You have no permission to use this file."
constexpr int kThisNotTextFileKey = 741;       // "This is not a text file."
constexpr int kThisFolderNotFileKey = 742;     // "This is a folder, not a file."
constexpr int kThereNoSuchFolderKey = 743;     // "There is no such folder."
constexpr int kThisFolderCannotReadKey = 744;  // "This folder cannot be read."
constexpr int kFilesKey = 745;                 // "~F~iles"
constexpr int kOpenKey = 746;                  // "~O~pen"
constexpr int kThisNotRegularFileKey = 1200;   // "This is not a regular file (a device, pipe or socket)."
constexpr int kThisFileTooLargeKey = 1201;     // "This file is too large for the notepad (64 MB at most, count"

}  // namespace

std::string FileProblemText(EditorFileProblem problem) {
  switch (problem) {
    case EditorFileProblem::NoPermission: return GetStr(kYouHaveNoPermissionKey);
    case EditorFileProblem::NotText: return GetStr(kThisNotTextFileKey);
    case EditorFileProblem::IsDirectory: return GetStr(kThisFolderNotFileKey);
    case EditorFileProblem::NotRegular: return GetStr(kThisNotRegularFileKey);
    case EditorFileProblem::TooBig: return GetStr(kThisFileTooLargeKey);
    default: return {};
  }
}

namespace {

FileDialogTexts CommonTexts() {
  FileDialogTexts texts;
  texts.nameLabel = GetStr(kNameKey);
  texts.filesLabel = GetStr(kFilesKey);
  texts.okButton = "O~K~";
  texts.cancelButton = GetStr(kCancelKey);
  texts.noDirectory = GetStr(kThereNoSuchFolderKey);
  texts.unreadable = GetStr(kThisFolderCannotReadKey);
  return texts;
}

}  // namespace

FileDialogTexts OpenFileDialogTexts() {
  FileDialogTexts texts = CommonTexts();
  texts.title = GetStr(kOpenFileKey);
  texts.openButton = GetStr(kOpenKey);
  return texts;
}

FileDialogTexts SaveAsDialogTexts() {
  FileDialogTexts texts = CommonTexts();
  texts.title = GetStr(kSaveFileKey);
  return texts;
}
