#pragma once
// What the menu bar and the status line hold, as data: labels already
// fetched from the language in force, key texts, hot keys, commands and
// help contexts. The screen views are built from it, so the tree can be
// checked without a screen.

#include <cstdint>
#include <string>
#include <vector>

// The keys the menus and status line name, apart from any terminal's codes.
enum class HotKey : std::uint8_t { None, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, AltX };

struct MenuNode {
  enum class Kind : std::uint8_t { Item, Submenu, Separator };
  Kind kind = Kind::Item;
  int label_key = 0;        // its language text number; 0 for a literal label
  std::string label;        // with "~" around the hot letter
  std::string key_text;     // shown at the right of an item ("F3", a mark)
  HotKey hot_key = HotKey::None;
  std::uint16_t command = 0;
  std::uint16_t help_context = 0;
  std::vector<MenuNode> items;  // of a submenu
};

// Which language files the search path holds, for the language items.
struct LanguagePresence {
  bool french = false, english = false, spanish = false;
};

// The whole menu bar: its seven menus in order. The language items carry
// their labels only when their file is present (else an empty label), and
// the marks of `settings` as key texts.
struct Settings;
std::vector<MenuNode> MenuTree(const LanguagePresence& present, const Settings& settings);

// The commands the menu build disables: the languages whose file is missing.
std::vector<std::uint16_t> DisabledLanguageCommands(const LanguagePresence& present);

struct StatusItem {
  std::string text;  // "~F3~-Move"; empty for a key with no text
  HotKey key = HotKey::None;
  std::uint16_t command = 0;
};

// One status line, shown while the focused view's help context lies in
// [min_context, max_context].
struct StatusDefinition {
  std::uint16_t min_context = 0, max_context = 0;
  std::vector<StatusItem> items;
};

// The three status lines, the first matching definition wins: the hints of
// moving a window (1), the window keys (3-4), and the general line.
std::vector<StatusDefinition> StatusLineDefinitions();

// The items of the status line for `help_context`.
const std::vector<StatusItem>& StatusItemsFor(const std::vector<StatusDefinition>& lines, std::uint16_t help_context);
