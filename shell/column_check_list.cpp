/*
 * Keeps one check flag per column name, draws it in front of the name and flips it when the item
 * is selected.
 */
#include "shell/column_check_list.h"

// checked_ is sized from names_, which works because names_ is declared, and so initialised,
// first.
ColumnCheckList::ColumnCheckList(const Rect& bounds, ScrollBar* vScrollBar, std::vector<std::string> names)
    : ListViewer(bounds, vScrollBar), names_(std::move(names)), checked_(names_.size(), false) {
  SetRange(static_cast<int>(names_.size()));
}

std::string ColumnCheckList::GetText(int item) const {
  const auto i = static_cast<std::size_t>(item);
  if (i >= names_.size()) return "";
  return (checked_[i] ? "[X] " : "[ ] ") + names_[i];
}

void ColumnCheckList::SelectItem(int item) {
  const auto i = static_cast<std::size_t>(item);
  if (i >= names_.size()) return;
  checked_[i] = !checked_[i];
  DrawView();
}

std::vector<std::string> ColumnCheckList::CheckedNames() const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (checked_[i]) out.push_back(names_[i]);
  return out;
}
