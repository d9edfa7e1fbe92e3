/*
 * Lays out the dialog and turns the input line's text into steps of a FileChooser. Focusing a list
 * item copies it into the input line, and choosing one does the same before calling Accept, so
 * typed and picked names are handled alike. Accept returns true only for a file name; after a new
 * directory or wildcard it refreshes the list and the information line and returns false, which
 * Valid passes on for cmOK.
 */
#include "platform/editor/file_dialog.h"

#include "platform/editor/file_list_view.h"
#include "platform/utf8.h"
#include "platform/views/button.h"
#include "platform/editor/history.h"
#include "platform/views/input_line.h"
#include "platform/views/label.h"
#include "platform/views/message_box.h"
#include "platform/views/static_text.h"

namespace {

constexpr int kWidth = 62;
constexpr int kHeight = 20;
constexpr int kNameLength = 255;

}  // namespace

FileDialog::FileDialog(const FileDialogTexts& texts, std::string wildcard, int historyId,
                       std::string directory)
    : Dialog(Rect(0, 0, kWidth, kHeight), texts.title),
      texts_(texts),
      chooser_(std::move(wildcard), std::move(directory)),
      historyId_(historyId) {
  options |= ofCentered;
  name_ = Insert(std::make_unique<InputLine>(Rect(3, 3, 44, 4), kNameLength));
  Insert(std::make_unique<Label>(Rect(2, 2, 44, 3), texts.nameLabel, name_));
  if (historyId != 0) Insert(std::make_unique<History>(Rect(44, 3, 47, 4), name_, historyId));

  list_ = Insert(std::make_unique<FileListView>(Rect(3, 6, 44, kHeight - 4)));
  Insert(std::make_unique<Label>(Rect(2, 5, 44, 6), texts.filesLabel, list_));
  info_ = Insert(std::make_unique<StaticText>(Rect(3, kHeight - 3, kWidth - 3, kHeight - 2), ""));

  int y = 3;
  // Open and OK both send cmOK and differ only in which is the default. With Open the buttons
  // start at rows 3, 6 and 9, without it at 3 and 6.
  if (!texts.openButton.empty()) {
    Insert(std::make_unique<Button>(Rect(48, y, 60, y + 2), texts.openButton, cmOK, bfDefault));
    y += 3;
    Insert(std::make_unique<Button>(Rect(48, y, 60, y + 2), texts.okButton, cmOK, bfNormal));
  } else {
    Insert(std::make_unique<Button>(Rect(48, y, 60, y + 2), texts.okButton, cmOK, bfDefault));
  }
  y += 3;
  Insert(std::make_unique<Button>(Rect(48, y, 60, y + 2), texts.cancelButton, cmCancel));

  list_->onFocus = [this](const std::string& item) { name_->SetText(item); };
  list_->onChoose = [this](const std::string& item) {
    name_->SetText(item);
    // Passing false leaves the focus in the list, so the user can go on through directories from
    // there.
    if (Accept(false)) EndModal(cmOK);
  };
  SetName(chooser_.Wildcard());
  Refill();
  name_->Select();
}

void FileDialog::SetName(const std::string& name) {
  name_->SetText(name);
  name_->SelectAll(true);
}

void FileDialog::Refill() {
  std::vector<std::string> items;
  // The slash goes into the input line with the name; Enter drops it again when it normalises the
  // path.
  for (const std::string& dir : chooser_.Directories()) items.push_back(dir + "/");
  for (const std::string& file : chooser_.Files()) items.push_back(file);
  list_->SetItems(std::move(items));
  std::string where = chooser_.Directory();
  if (where.empty() || where.back() != '/') where += '/';
  where += chooser_.Wildcard();
  // A long path loses its start, so the directory's own name stays in sight.
  std::size_t room = static_cast<std::size_t>(std::max(info_->Size().x, 2));
  std::size_t length = Utf8Length(where);
  // The ellipsis takes one place, hence the + 1: 70 characters in a room of 56 lose their first
  // 15, and 55 follow the ellipsis.
  if (length > room) where = "…" + where.substr(Utf8Offset(where, length - room + 1));
  info_->SetText(where);
}

bool FileDialog::Accept(bool focusName) {
  std::string path;
  switch (chooser_.Enter(name_->Text(), &path)) {
    case FileChooser::Outcome::Nothing: return false;
    case FileChooser::Outcome::ChangedDirectory:
    case FileChooser::Outcome::ChangedWildcard:
      Refill();
      // Entering a directory keeps the wildcard, so it replaces the directory name just used in
      // the input line.
      SetName(chooser_.Wildcard());
      if (focusName) name_->Select();
      if (chooser_.Unreadable()) MessageBox(texts_.unreadable, mfError | mfOKButton);
      return false;
    case FileChooser::Outcome::NoDirectory:
      MessageBox(texts_.noDirectory, mfError | mfOKButton);
      return false;
    case FileChooser::Outcome::ChoseFile:
      fileName_ = path;
      // The history keeps full paths, so an entry serves from any directory.
      if (historyId_ != 0) HistoryAdd(historyId_, path);
      return true;
  }
  return false;
}

bool FileDialog::Valid(std::uint16_t command) {
  // This check has effects: it may change the directory, show a message, or set fileName_ and add
  // to the history.
  if (command == cmOK) return Accept(true);
  return Dialog::Valid(command);
}
