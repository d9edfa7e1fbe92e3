#pragma once
// A list of a line list's columns, each with a check mark that Space, Enter
// or a double click turns on and off: "[X] salad".

#include <string>
#include <vector>

#include "platform/views/list_viewer.h"

class ColumnCheckList : public ListViewer {
 public:
  ColumnCheckList(const Rect& bounds, ScrollBar* vScrollBar, std::vector<std::string> names);

  std::string GetText(int item) const override;
  // Turns the item's mark on or off.
  void SelectItem(int item) override;

  // The names checked, in the list's order.
  std::vector<std::string> CheckedNames() const;

 private:
  std::vector<std::string> names_;
  std::vector<bool> checked_;
};
