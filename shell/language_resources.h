#pragma once
// Finding and loading the language resource files (KESTENG.RES for English,
// KESTFRA.RES for French, KESTSPA.RES for Spanish) and the language marks
// ("√" beside the language in use, a space beside the others).

#include <array>
#include <cstdint>
#include <string>

#include "platform/os/file_search.h"
#include "ui/settings.h"

struct LanguageInfo {
  const char* base_name;             // "KESTFRA"
  int label_key;                     // its menu label, GetStr(170..172)
  std::uint16_t command;             // its menu command
  std::string Settings::*mark;       // its check mark in the settings
};

// French, English, Spanish: the order of the language menu.
const std::array<LanguageInfo, 3>& Languages();

// The language of a resource file by its base name, ignoring case; null for
// a file that is none of the three.
const LanguageInfo* LanguageOfFile(const std::string& path);

// The message printed when no language file can be found.
inline constexpr const char* kNoResourceMessage = "Halting. Ressources files (*.RES) are missing. Reinstall Kestravo.";

// Finds and loads the language of the settings at start-up: the configured
// ResourceFile along `search` (a copy that is refused gives way to the next
// one along the search), else the first of French, English, Spanish found
// there. The loaded list becomes the one in force; ResourceFile,
// ResourceDir, HelpFile and the marks are set for it. *error gets the reason
// of every file that was refused on the way, so the user can be told even
// when another file loaded; false when no language could be loaded.
bool OpenStartupLanguage(Settings& settings, const SearchPath& search, std::string* error);

// Switches to the language `name` ("KESTFRA"), looking for name.RES in the
// directory of the language in force, then along `search`. On success the
// new list is in force and the marks, ResourceFile, ResourceDir and HelpFile
// follow; on failure nothing changes and *error says why.
bool LoadLanguage(const std::string& name, Settings& settings, const SearchPath& search, std::string* error);
