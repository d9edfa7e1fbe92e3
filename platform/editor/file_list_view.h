#pragma once
// The list of a file dialog: subdirectories (shown with a trailing "/")
// then files, one per row. Arrows, PgUp/PgDn, Home/End and the wheel move
// through it, a typed letter jumps to the next name starting with it;
// Enter or a double click chooses the item under the cursor. A name too
// long for its row is shown with its start cut off.

#include <functional>
#include <string>
#include <vector>

#include "platform/views/view.h"

class FileListView : public View {
 public:
  explicit FileListView(const Rect& bounds);

  void SetItems(std::vector<std::string> items);
  const std::vector<std::string>& Items() const { return items_; }
  int Focused() const { return focused_; }
  void FocusItem(int index);

  // The focused item changed (by key or mouse); the item was chosen.
  std::function<void(const std::string&)> onFocus;
  std::function<void(const std::string&)> onChoose;

  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  Palette GetPalette() const override;

 private:
  std::vector<std::string> items_;
  int focused_ = 0;
  int top_ = 0;
};
