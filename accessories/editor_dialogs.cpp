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

constexpr int kFindHistory = 10;
constexpr int kTooBigToReopenKey = 2612;
constexpr int kReplaceHistory = 11;
constexpr int kSaveAsHistory = 101;
constexpr int kSearchLength = 80;

// Bits of the option check boxes.
constexpr std::uint32_t kCaseSensitive = 1, kWholeWords = 2, kPrompt = 4, kReplaceAll = 8;

std::uint32_t OptionBits(const EditorSearch& s) {
  return (s.caseSensitive ? kCaseSensitive : 0) | (s.wholeWords ? kWholeWords : 0) |
         (s.promptOnReplace ? kPrompt : 0) | (s.replaceAll ? kReplaceAll : 0);
}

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
  dialog.Insert(std::make_unique<Label>(Rect(2, 2, 19, 3), GetStr(328), find));
  History* findHistory =
      dialog.Insert(std::make_unique<History>(Rect(right, 3, right + 3, 4), find, kFindHistory));
  History* withHistory = nullptr;
  InputLine* with = nullptr;
  if (replace) {
    with = dialog.Insert(std::make_unique<InputLine>(Rect(3, 6, right, 7), kSearchLength));
    dialog.Insert(std::make_unique<Label>(Rect(2, 5, 16, 6), GetStr(331), with));
    withHistory =
        dialog.Insert(std::make_unique<History>(Rect(right, 6, right + 3, 7), with, kReplaceHistory));
  }
  std::vector<std::string> boxes = {GetStr(329), GetStr(330)};
  if (replace) {
    boxes.push_back(GetStr(332));
    boxes.push_back(GetStr(333));
  }
  Rect boxBounds = replace ? Rect(3, 8, 37, 12) : Rect(3, 5, 35, 7);
  CheckBoxes* options = dialog.Insert(std::make_unique<CheckBoxes>(boxBounds, boxes));
  Rect ok = replace ? Rect(17, 13, 27, 15) : Rect(14, 9, 24, 11);
  Rect cancel = replace ? Rect(28, 13, 38, 15) : Rect(26, 9, 36, 11);
  dialog.Insert(std::make_unique<Button>(ok, "O~k~", cmOK, bfDefault));
  dialog.Insert(std::make_unique<Button>(cancel, GetStr(320), cmCancel));

  find->SetText(search->find);
  if (with != nullptr) with->SetText(search->replace);
  options->value = OptionBits(*search);
  find->Select();
  std::uint16_t result = desktop.ExecView(&dialog);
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
  fs::path current(info.fileName);
  std::string directory = info.fileName.empty() ? std::string() : current.parent_path().string();
  std::string name = info.fileName.empty() ? std::string() : current.filename().string();
  for (;;) {
    FileDialog dialog(SaveAsDialogTexts(), "*.*", kSaveAsHistory, directory);
    dialog.helpCtx = hcFileDialog;
    if (!name.empty()) dialog.SetName(name);
    if (desktop.ExecView(&dialog) == cmCancel) return cmCancel;
    std::error_code ec;
    fs::path chosen(dialog.FileName());
    bool other = info.fileName.empty() || !fs::equivalent(chosen, current, ec);
    if (!other || !fs::exists(chosen, ec) ||
        MessageBox(FormatStr(GetStr(747),
                              chosen.filename().string()),
                   mfConfirmation | mfYesButton | mfNoButton) == cmYes) {
      info.fileName = chosen.string();
      return cmOK;
    }
    directory = chosen.parent_path().string();
    name = chosen.filename().string();
  }
}

}  // namespace

Rect ReplacePromptBounds(Point desktopSize, int cursorRowOnDesktop) {
  Rect r(0, 1, 40, 8);
  r.Move((desktopSize.x - r.b.x) / 2, 0);
  if (cursorRowOnDesktop < r.b.y) r.Move(0, desktopSize.y - r.b.y - 1);
  return r;
}

std::uint16_t EditorDialogOnScreen(Desktop& desktop, EditorDialogKind kind, EditorDialogInfo& info) {
  using K = EditorDialogKind;
  switch (kind) {
    case K::OutOfMemory: return MessageBox(GetStr(342), mfError | mfOKButton);
    case K::ReadError: return FileError(343, info);
    case K::WriteError: return FileError(344, info);
    case K::CreateError: return FileError(345, info);
    case K::SaveModified:
      return MessageBox(FormatStr(GetStr(346), std::filesystem::path(info.fileName).filename().string()),
                        mfInformation | kYesNoCancel);
    case K::SaveUntitled: return MessageBox(GetStr(347), mfInformation | kYesNoCancel);
    case K::SaveAs: return RunSaveAs(desktop, info);
    case K::Find: return RunSearchDialog(desktop, info.search, false);
    case K::Replace: return RunSearchDialog(desktop, info.search, true);
    case K::SearchFailed: return MessageBox(GetStr(334), mfError | mfOKButton);
    case K::ChangedOnDisk:
      return MessageBox(FormatStr(GetStr(1202), std::filesystem::path(info.fileName).filename().string()),
                        mfConfirmation | mfYesButton | mfNoButton);
    case K::ReadAsLatin1:
      return MessageBox(FormatStr(GetStr(1100), std::filesystem::path(info.fileName).filename().string()),
                        mfInformation | mfOKButton);
    case K::TooBigToReopen:
      return MessageBox(FormatStr(GetStr(kTooBigToReopenKey), std::filesystem::path(info.fileName).filename().string()),
                        mfConfirmation | mfYesButton | mfNoButton);
    case K::ReplacePrompt: {
      int row = info.cursorRow - desktop.MakeGlobal({0, 0}).y;
      return MessageBoxRect(ReplacePromptBounds(desktop.Size(), row), GetStr(335),
                            mfInformation | kYesNoCancel);
    }
  }
  return cmCancel;
}

void InstallEditorDialogs() {
  SetEditorDialog([](EditorDialogKind kind, EditorDialogInfo& info) -> std::uint16_t {
    Application* app = Application::Current();
    if (app == nullptr || app->GetDesktop() == nullptr) return cmCancel;
    return EditorDialogOnScreen(*app->GetDesktop(), kind, info);
  });
}
