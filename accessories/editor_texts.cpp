#include "accessories/editor_texts.h"

#include "ui/language_strings.h"

std::string GetStrOr(int key, const char* fallback) {
  const std::string& text = GetStr(key);
  return text.empty() ? std::string(fallback) : text;
}

std::string FormatWith(const std::string& message, const std::string& value) {
  std::string out = message;
  std::size_t at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, value);
  return out;
}

std::string FileProblemText(EditorFileProblem problem) {
  switch (problem) {
    case EditorFileProblem::NoPermission:
      return GetStrOr(740, "You have no permission to use this file.");
    case EditorFileProblem::NotText: return GetStrOr(741, "This is not a text file.");
    case EditorFileProblem::IsDirectory: return GetStrOr(742, "This is a folder, not a file.");
    default: return {};
  }
}

namespace {

FileDialogTexts CommonTexts() {
  FileDialogTexts texts;
  texts.nameLabel = GetStr(349);
  texts.filesLabel = GetStrOr(745, "~F~iles");
  texts.okButton = "O~K~";
  texts.cancelButton = GetStr(320);
  texts.noDirectory = GetStrOr(743, "There is no such folder.");
  texts.unreadable = GetStrOr(744, "This folder cannot be read.");
  return texts;
}

}  // namespace

FileDialogTexts OpenFileDialogTexts() {
  FileDialogTexts texts = CommonTexts();
  texts.title = GetStr(338);
  texts.openButton = GetStrOr(746, "~O~pen");
  return texts;
}

FileDialogTexts SaveAsDialogTexts() {
  FileDialogTexts texts = CommonTexts();
  texts.title = GetStr(348);
  return texts;
}
