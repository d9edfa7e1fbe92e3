/*
 * Turns each kind of question an editor can ask into a message box, a search dialog or the save-as
 * file dialog, and returns the command that ended it. InstallEditorDialogs hands the editors one
 * function, which finds the desktop and passes the request to EditorDialogOnScreen. Answers that
 * are more than a command travel back through the EditorDialogInfo: the search settings and the
 * chosen file name are written there, and only when the user did not cancel.
 */
#include "accessories/editor_dialogs.h"

#include <filesystem>

#include "accessories/editor_texts.h"
#include "platform/editor/file_dialog.h"
#include "platform/views/application.h"
#include "platform/views/button.h"
#include "platform/views/cluster.h"
#include "platform/views/desktop.h"
#include "platform/views/dialog.h"
#include "platform/editor/history.h"
#include "platform/views/input_line.h"
#include "platform/views/label.h"
#include "platform/views/message_box.h"
#include "ui/help_contexts.h"
#include "ui/language_strings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kCancelKey = 320;                 // "Cancel"
constexpr int kTextFindKey = 328;               // "~T~ext to find"
constexpr int kCaseSensitiveKey = 329;          // "~C~ase sensitive"
constexpr int kWholeWordsOnlyKey = 330;         // "~W~hole words only"
constexpr int kNewTextKey = 331;                // "~N~ew text"
constexpr int kPromptReplaceKey = 332;          // "~P~rompt on replace"
constexpr int kReplaceAllKey = 333;             // "~R~eplace all"
constexpr int kSearchStringNotFoundKey = 334;   // "Search string not found."
constexpr int kReplaceThisOccurrenceKey = 335;  // "Replace this occurrence?"
constexpr int kNotEnoughMemoryThisKey = 342;    // "Not enough memory for this operation."
constexpr int kPercentSHasBeenKey = 346;        // "%s has been modified. Save?"
constexpr int kSaveUntitledFileKey = 347;       // "Save untitled file?"
constexpr int kPercentSAlreadyExistsKey = 747;  // "%s already exists. Replace it?"
constexpr int kPercentSNotUTFKey = 1100;        // "%s is not UTF-8 text: it was read as Latin-1 and will be sav"
constexpr int kPercentSHasChangedKey = 1202;    // "%s has changed on disk since it was opened. Save over it?"

// The three history numbers differ so that texts sought, replacement texts and file names are
// remembered in separate lists.
constexpr int kFindHistory = 10;
constexpr int kTooBigToReopenKey = 2612;
constexpr int kReplaceHistory = 11;
constexpr int kSaveAsHistory = 101;
constexpr int kSearchLength = 80;

// Bits of the option check boxes.
constexpr std::uint32_t kCaseSensitive = 1, kWholeWords = 2, kPrompt = 4, kReplaceAll = 8;

// Packs the settings into the value of the check boxes, where the first box is the lowest bit:
// whole words with prompt on replace gives 2 + 4 = 6.
std::uint32_t OptionBits(const EditorSearch& s) {
  return (s.caseSensitive ? kCaseSensitive : 0) | (s.wholeWords ? kWholeWords : 0) |
         (s.promptOnReplace ? kPrompt : 0) | (s.replaceAll ? kReplaceAll : 0);
}

// The find dialog has only the first two boxes, so without `withReplace` the two replace settings
// keep what the last replace dialog gave them.
void ReadOptionBits(std::uint32_t bits, bool withReplace, EditorSearch* s) {
  s->caseSensitive = bits & kCaseSensitive;
  s->wholeWords = bits & kWholeWords;
  if (withReplace) {
    s->promptOnReplace = bits & kPrompt;
    s->replaceAll = bits & kReplaceAll;
  }
}

// The find dialog, or with `replace` the replace dialog, laid out as the
// notepad's search menu expects.
std::uint16_t RunSearchDialog(Desktop& desktop, EditorSearch* search, bool replace) {
  int width = replace ? 40 : 38;
  int right = replace ? 34 : 32;
  Dialog dialog(Rect(0, 0, width, replace ? 16 : 12), GetStr(replace ? 336 : 337));
  dialog.options |= ofCentered;
  dialog.helpCtx = replace ? hcReplace : hcFind;
  InputLine* find = dialog.Insert(std::make_unique<InputLine>(Rect(3, 3, right, 4), kSearchLength));
  dialog.Insert(std::make_unique<Label>(Rect(2, 2, 19, 3), GetStr(kTextFindKey), find));
  History* findHistory =
      dialog.Insert(std::make_unique<History>(Rect(right, 3, right + 3, 4), find, kFindHistory));
  History* withHistory = nullptr;
  InputLine* with = nullptr;
  if (replace) {
    with = dialog.Insert(std::make_unique<InputLine>(Rect(3, 6, right, 7), kSearchLength));
    dialog.Insert(std::make_unique<Label>(Rect(2, 5, 16, 6), GetStr(kNewTextKey), with));
    withHistory =
        dialog.Insert(std::make_unique<History>(Rect(right, 6, right + 3, 7), with, kReplaceHistory));
  }
  // The order of the boxes must match the option bits: case 1, whole words 2, prompt 4, replace
  // all 8. The two replace boxes therefore come last, and the find dialog can leave them out
  // without moving the others.
  std::vector<std::string> boxes = {GetStr(kCaseSensitiveKey), GetStr(kWholeWordsOnlyKey)};
  if (replace) {
    boxes.push_back(GetStr(kPromptReplaceKey));
    boxes.push_back(GetStr(kReplaceAllKey));
  }
  Rect boxBounds = replace ? Rect(3, 8, 37, 12) : Rect(3, 5, 35, 7);
  CheckBoxes* options = dialog.Insert(std::make_unique<CheckBoxes>(boxBounds, boxes));
  Rect ok = replace ? Rect(17, 13, 27, 15) : Rect(14, 9, 24, 11);
  Rect cancel = replace ? Rect(28, 13, 38, 15) : Rect(26, 9, 36, 11);
  dialog.Insert(std::make_unique<Button>(ok, "O~k~", cmOK, bfDefault));
  dialog.Insert(std::make_unique<Button>(cancel, GetStr(kCancelKey), cmCancel));

  // The dialog opens with the settings of the last search, so repeating it needs only Enter.
  find->SetText(search->find);
  if (with != nullptr) with->SetText(search->replace);
  options->value = OptionBits(*search);
  find->Select();
  std::uint16_t result = desktop.ExecView(&dialog);
  // After a cancel neither the settings nor the histories change. The controls are read here while
  // `dialog` is still in scope, since the pointers to them are of no use after it is gone.
  if (result != cmCancel) {
    search->find = find->Text();
    findHistory->Record();
    if (with != nullptr) {
      search->replace = with->Text();
      withHistory->Record();
    }
    ReadOptionBits(options->value, replace, search);
  }
  return result;
}

// Builds a message of one or two lines: the text of `key` with the full file name, then the reason
// if there is one. Other boxes below show only the last part of the path.
std::uint16_t FileError(int key, const EditorDialogInfo& info) {
  std::string message = FormatStr(GetStr(key), info.fileName);
  std::string reason = FileProblemText(info.reason);
  // Without a text of its own for the problem the system's reason is shown.
  if (reason.empty()) reason = info.systemReason;
  if (!reason.empty()) message += "\n" + reason;
  return MessageBox(message, mfError | mfOKButton);
}

constexpr std::uint16_t kYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;

// The save-as file dialog. Choosing another file that exists asks before
// it is replaced; No goes back to the dialog.
std::uint16_t RunSaveAs(Desktop& desktop, EditorDialogInfo& info) {
  namespace fs = std::filesystem;
  // An untitled text has no name, so the dialog then starts with an empty directory and no
  // suggested name.
  fs::path current(info.fileName);
  std::string directory = info.fileName.empty() ? std::string() : current.parent_path().string();
  std::string name = info.fileName.empty() ? std::string() : current.filename().string();
  // Each round shows a new dialog; the loop ends only by a cancel or an accepted name, and
  // info.fileName stays untouched until then.
  for (;;) {
    FileDialog dialog(SaveAsDialogTexts(), "*.*", kSaveAsHistory, directory);
    dialog.helpCtx = hcFileDialog;
    if (!name.empty()) dialog.SetName(name);
    if (desktop.ExecView(&dialog) == cmCancel) return cmCancel;
    std::error_code ec;
    fs::path chosen(dialog.FileName());
    // Compares the files, not the spelling of their paths, so choosing the current file by another
    // path or through a link does not ask. When the chosen file does not exist, equivalent gives
    // false and the test for existence below decides; `ec` keeps both calls from throwing.
    bool other = info.fileName.empty() || !fs::equivalent(chosen, current, ec);
    // The tests run from left to right, so the box appears only for another file that exists. An
    // answer other than Yes falls through to the next round.
    if (!other || !fs::exists(chosen, ec) ||
        MessageBox(FormatStr(GetStr(kPercentSAlreadyExistsKey), chosen.filename().string()),
                   mfConfirmation | mfYesButton | mfNoButton) == cmYes) {
      info.fileName = chosen.string();
      return cmOK;
    }
    // The next dialog opens where the user was, with the refused name ready to be edited.
    directory = chosen.parent_path().string();
    name = chosen.filename().string();
  }
}

}  // namespace

// On an 80 x 23 desktop the box moves right by (80 - 40) / 2 = 20 and covers rows 1 to 7.
Rect ReplacePromptBounds(Point desktopSize, int cursorRowOnDesktop) {
  Rect r(0, 1, 40, 8);
  r.Move((desktopSize.x - r.b.x) / 2, 0);
  // The bottom of a Rect is the row after its last, so rows 0 to 7 count as covered, row 0 above
  // the box included. With 23 rows the box then moves down by 23 - 8 - 1 = 14 to rows 15 to 21,
  // leaving one row free below it.
  if (cursorRowOnDesktop < r.b.y) r.Move(0, desktopSize.y - r.b.y - 1);
  return r;
}

// The result is the command of the button pressed, and the caller must know which ones a kind can
// give: the save questions and the replace prompt tell No from Cancel, while the questions about a
// file changed on disk or too big to reopen offer only Yes and No.
std::uint16_t EditorDialogOnScreen(Desktop& desktop, EditorDialogKind kind, EditorDialogInfo& info) {
  using K = EditorDialogKind;
  switch (kind) {
    case K::OutOfMemory: return MessageBox(GetStr(kNotEnoughMemoryThisKey), mfError | mfOKButton);
    case K::ReadError: return FileError(343, info);
    case K::WriteError: return FileError(344, info);
    case K::CreateError: return FileError(345, info);
    case K::SaveModified:
      return MessageBox(
          FormatStr(GetStr(kPercentSHasBeenKey), std::filesystem::path(info.fileName).filename().string()),
          mfInformation | kYesNoCancel);
    case K::SaveUntitled: return MessageBox(GetStr(kSaveUntitledFileKey), mfInformation | kYesNoCancel);
    case K::SaveAs: return RunSaveAs(desktop, info);
    case K::Find: return RunSearchDialog(desktop, info.search, false);
    case K::Replace: return RunSearchDialog(desktop, info.search, true);
    case K::SearchFailed: return MessageBox(GetStr(kSearchStringNotFoundKey), mfError | mfOKButton);
    case K::ChangedOnDisk:
      return MessageBox(
          FormatStr(GetStr(kPercentSHasChangedKey), std::filesystem::path(info.fileName).filename().string()),
          mfConfirmation | mfYesButton | mfNoButton);
    case K::ReadAsLatin1:
      return MessageBox(FormatStr(GetStr(kPercentSNotUTFKey), std::filesystem::path(info.fileName).filename().string()),
                        mfInformation | mfOKButton);
    case K::TooBigToReopen:
      return MessageBox(FormatStr(GetStr(kTooBigToReopenKey), std::filesystem::path(info.fileName).filename().string()),
                        mfConfirmation | mfYesButton | mfNoButton);
    case K::ReplacePrompt: {
      // The cursor's row counts from the top of the screen and the box is placed within the
      // desktop. With the desktop starting at screen row 1, cursor row 8 becomes 7 and sends the
      // box to the bottom; row 9 becomes 8 and leaves it at the top.
      int row = info.cursorRow - desktop.MakeGlobal({0, 0}).y;
      return MessageBoxRect(ReplacePromptBounds(desktop.Size(), row), GetStr(kReplaceThisOccurrenceKey),
                            mfInformation | kYesNoCancel);
    }
  }
  // Reached only by a value outside the cases above, which is answered as if the user had
  // cancelled.
  return cmCancel;
}

void InstallEditorDialogs() {
  SetEditorDialog([](EditorDialogKind kind, EditorDialogInfo& info) -> std::uint16_t {
    // Looked up at each question, not at installation, so the function may be installed before the
    // desktop exists. A question asked without a desktop counts as cancelled.
    Application* app = Application::Current();
    if (app == nullptr || app->GetDesktop() == nullptr) return cmCancel;
    return EditorDialogOnScreen(*app->GetDesktop(), kind, info);
  });
}
