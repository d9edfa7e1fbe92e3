#pragma once
// The contents of a menu bar: a list of items, each a command, a submenu
// or a separator. Labels mark their hot key with "~"; the key text is shown
// at the right of the item; an item's keyCode, when set, gives its command
// from anywhere (as the status line's hot keys do). An item whose command
// is disabled is greyed and cannot be chosen.

#include <cstdint>
#include <string>
#include <vector>

struct MenuItem {
  std::string name;
  std::uint16_t command = 0;
  std::uint16_t keyCode = 0;
  std::string keyText;
  std::uint16_t helpCtx = 0;
  std::vector<MenuItem> subMenu;  // the items of a submenu
  bool isSubMenu = false;
  // The choice in force among the items of its box (the language in use):
  // the box opens on it rather than on its first item.
  bool inForce = false;

  bool IsSeparator() const { return name.empty() && !isSubMenu && command == 0; }
  // Chosen by Enter or a click (a command whose command is enabled).
  bool Enabled() const;

  static MenuItem Item(std::string name, std::uint16_t command, std::uint16_t keyCode = 0,
                       std::uint16_t helpCtx = 0, std::string keyText = {}) {
    MenuItem m;
    m.name = std::move(name);
    m.command = command;
    m.keyCode = keyCode;
    m.helpCtx = helpCtx;
    m.keyText = std::move(keyText);
    return m;
  }
  static MenuItem Sub(std::string name, std::vector<MenuItem> items, std::uint16_t helpCtx = 0) {
    MenuItem m;
    m.name = std::move(name);
    m.subMenu = std::move(items);
    m.isSubMenu = true;
    m.helpCtx = helpCtx;
    return m;
  }
  static MenuItem Separator() { return MenuItem(); }
};
