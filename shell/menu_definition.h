#pragma once
// The menu bar and the status lines of the program: labels fetched from the
// language in force, key texts, hot keys, commands and help contexts.

#include <cstdint>
#include <vector>

#include "platform/views/menu.h"
#include "platform/views/status_line.h"
#include "shell/app_palettes.h"

struct Settings;

// Which language files the search path holds, for the language items.
struct LanguagePresence {
  bool french = false, english = false, spanish = false;
};

// The seven menus in order. An analysis's item takes its label and help
// context from its descriptor (analyses/analysis_list.h); the tree gives only
// its place, by command. A language item carries its label only when its
// file is present (an empty label otherwise), and the mark of `settings` as
// its key text; the item of `palette`, the palette in use, is marked the
// same way.
std::vector<MenuItem> MenuTree(const LanguagePresence& present, const Settings& settings,
                               PaletteKind palette = PaletteKind::Colour);

// The commands the menu build disables: the languages whose file is missing.
std::vector<std::uint16_t> DisabledLanguageCommands(const LanguagePresence& present);

// Every command that the items of `tree` and their submenus issue.
std::vector<std::uint16_t> MenuCommands(const std::vector<MenuItem>& tree);

// The three status lines, the first whose range holds the help context in
// force wins: the hints of moving a window (1), the window keys (3-4), and
// the general line.
std::vector<StatusDef> StatusLineDefinitions();
