#pragma once
// The list of a file dialog (and of an input line's history): subdirectories
// (shown with a trailing "/") then files, one per row, on the general list
// viewer's keys and mouse; a typed letter jumps to the next name starting
// with it, and Enter or a double click chooses the item under the cursor.
// A name too long for its row is shown with its start cut off.

#include <functional>
#include <string>
#include <vector>

#include "platform/views/list_viewer.h"

class FileListView : public ListViewer {
 public:
  explicit FileListView(const Rect& bounds);

  void SetItems(std::vector<std::string> items);
  const std::vector<std::string>& Items() const { return items_; }

  // The user moved the focus to another item; the item was chosen.
  std::function<void(const std::string&)> onFocus;
  std::function<void(const std::string&)> onChoose;

  std::string GetText(int item) const override;
  void SelectItem(int item) override;
  void HandleEvent(Event& ev) override;

 private:
  std::vector<std::string> items_;
};
