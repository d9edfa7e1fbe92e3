#pragma once
// The From line list dialog: one list per column the analysis needs (its
// roles), side by side under their labels, each holding the choices for
// that role (a column, or a column = value), with OK and Cancel.

#include <optional>
#include <string>
#include <vector>

struct RoleList {
  std::string label;               // "~E~xposure"
  std::vector<std::string> items;  // "salad", "salad = yes", ...
  int focused = 0;                 // the item the list opens on
};

// The index chosen in each list, or nothing when the user cancelled.
std::optional<std::vector<int>> AskLineListColumns(const std::string& title, const std::vector<RoleList>& roles);
