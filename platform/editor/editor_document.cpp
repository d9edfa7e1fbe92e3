/*
 * Ties an editor's text to a file and puts every question or error to the user through
 * EditorDialog. Load and WriteFile move the text between editor and disk, and both record the
 * file's stamp, which the next WriteFile compares with the disk to notice changes made elsewhere.
 * Save, SaveAs and CanClose all end in WriteFile when something is to be written, and pass its
 * refusal or failure on as false. The search commands share one last search among all documents
 * and run it through DoSearch.
 */
#include "platform/editor/editor_document.h"

#include <filesystem>
#include <system_error>

#include "platform/editor/text_file.h"

namespace {

// Statuses without a case of their own, such as WriteError, become Other; the system's own text
// then gives the detail.
EditorFileProblem ProblemOf(FileStatus status) {
  switch (status) {
    case FileStatus::Ok: return EditorFileProblem::None;
    case FileStatus::NoPermission: return EditorFileProblem::NoPermission;
    case FileStatus::NotText: return EditorFileProblem::NotText;
    case FileStatus::IsDirectory: return EditorFileProblem::IsDirectory;
    case FileStatus::NotRegular: return EditorFileProblem::NotRegular;
    case FileStatus::TooBig: return EditorFileProblem::TooBig;
    default: return EditorFileProblem::Other;
  }
}

std::string Absolute(const std::string& path) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  // Normalising works on the text of the path alone: "/a/x/../b" becomes "/a/b" without looking at
  // the disk. WriteFile compares paths as strings, so names should pass through here first. If no
  // absolute path can be formed, the name is used as given.
  return ec ? path : full.lexically_normal().string();
}

}  // namespace

bool EditorDocument::Load(const std::string& path) {
  std::string full = Absolute(path);
  TextFile file;
  FileStatus status = LoadTextFile(full, &file);
  // NotFound passes as success, with the empty text of the fresh TextFile. The members are
  // assigned after this check, so a failed read cannot leave a mixture of two files.
  if (status != FileStatus::Ok && status != FileStatus::NotFound) {
    EditorDialogInfo info;
    info.fileName = full;
    info.reason = ProblemOf(status);
    EditorDialog(EditorDialogKind::ReadError, info);
    return false;
  }
  fileName_ = full;
  byteOrderMark_ = file.byteOrderMark;
  stamp_ = file.stamp;
  editor_.SetText(std::move(file.text));
  if (file.fromLatin1) {
    EditorDialogInfo info;
    info.fileName = full;
    EditorDialog(EditorDialogKind::ReadAsLatin1, info);
  }
  return true;
}

bool EditorDocument::WriteFile(const std::string& path) {
  // The stamp describes fileName_, so it says nothing about another path. A file deleted in the
  // meantime is written again without a question, as there is nothing to replace.
  if (path == fileName_ && StampOf(path) != stamp_ && StampOf(path).exists) {
    EditorDialogInfo info;
    info.fileName = path;
    if (EditorDialog(EditorDialogKind::ChangedOnDisk, info) != cmYes) return false;
  }
  TextFile file;
  file.text = editor_.GetText();
  file.byteOrderMark = byteOrderMark_;
  if (SavedSize(file) > kMaxTextFileBytes) {
    EditorDialogInfo info;
    info.fileName = path;
    if (EditorDialog(EditorDialogKind::TooBigToReopen, info) != cmYes) return false;
  }
  FileStamp written;
  std::string why;
  FileStatus status = SaveTextFile(path, file, &written, &why);
  if (status == FileStatus::Ok) {
    // The text counts as saved only after a successful write. Keeping the new stamp stops the next
    // save from taking this write for somebody else's change.
    editor_.MarkSaved();
    stamp_ = written;
    return true;
  }
  EditorDialogInfo info;
  info.fileName = path;
  info.reason = ProblemOf(status);
  info.systemReason = why;
  EditorDialog(status == FileStatus::WriteError ? EditorDialogKind::WriteError
                                                : EditorDialogKind::CreateError,
               info);
  return false;
}

bool EditorDocument::Save() {
  if (Untitled()) return SaveAs();
  return WriteFile(fileName_);
}

bool EditorDocument::SaveAs() {
  EditorDialogInfo info;
  info.fileName = fileName_;
  if (EditorDialog(EditorDialogKind::SaveAs, info) == cmCancel || info.fileName.empty())
    return false;
  std::string full = Absolute(info.fileName);
  // The new name is adopted after the write succeeds, so a failed or refused "save as" leaves the
  // document with its old file.
  if (!WriteFile(full)) return false;
  fileName_ = full;
  return true;
}

bool EditorDocument::CanClose() {
  if (!editor_.Modified()) return true;
  EditorDialogInfo info;
  info.fileName = fileName_;
  std::uint16_t answer = EditorDialog(
      Untitled() ? EditorDialogKind::SaveUntitled : EditorDialogKind::SaveModified, info);
  // Yes lets the text go only if the save works; a cancelled name dialog or a write error keeps it
  // open. So does an answer other than Yes or No.
  if (answer == cmYes) return Save();
  return answer == cmNo;
}

void EditorDocument::Find() { AskAndSearch(EditorDialogKind::Find, false); }

void EditorDocument::Replace() { AskAndSearch(EditorDialogKind::Replace, true); }

void EditorDocument::AskAndSearch(EditorDialogKind kind, bool replacing) {
  // The dialog edits a copy, so cancelling leaves the shared last search untouched.
  EditorSearch search = LastEditorSearch();
  EditorDialogInfo info;
  info.search = &search;
  if (EditorDialog(kind, info) == cmCancel) return;
  search.replacing = replacing;
  LastEditorSearch() = search;
  DoSearch(search);
}

void EditorDocument::SearchAgain() {
  const EditorSearch& search = LastEditorSearch();
  if (search.find.empty()) return Find();
  DoSearch(search);
}

void EditorDocument::DoSearch(const EditorSearch& search) {
  SearchOptions options{search.caseSensitive, search.wholeWords};
  bool found;
  if (search.replacing) {
    ReplaceOptions replace{options, search.promptOnReplace, search.replaceAll};
    ReplaceResult result = editor_.Replace(search.find, search.replace, replace, [&] {
      EditorDialogInfo info;
      // The hook runs before the question because it scrolls to the match and fills in the row the
      // dialog uses to place itself.
      if (beforePrompt_) beforePrompt_(info);
      std::uint16_t answer = EditorDialog(EditorDialogKind::ReplacePrompt, info);
      return answer == cmYes ? ReplaceAnswer::Yes
             : answer == cmNo ? ReplaceAnswer::No
                              : ReplaceAnswer::Cancel;
    });
    found = result.found;
  } else {
    found = editor_.Find(search.find, options);
  }
  if (!found) {
    EditorDialogInfo info;
    EditorDialog(EditorDialogKind::SearchFailed, info);
  }
}
