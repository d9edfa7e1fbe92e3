#pragma once
// The part of start-up that comes before the screen: the program's
// directory, the settings file and the language file. When it fails the
// program prints the reason on standard output and ends without touching
// the screen.

#include <string>

#include "platform/os/file_search.h"
#include "ui/settings.h"

struct StartupFiles {
  SearchPath search{{}};        // where language and help files are looked for
  std::string config_path;      // where the settings are saved
  int config_beeps = 0;         // bad numbers in the settings file, beeped once the screen is up
  // "PATH: reason" when the user's settings file exists but could not be
  // read; it is then left alone unless the settings change.
  std::string config_problem;
  std::string config_at_start;  // FormatConfiguration of the settings started with
  // Why language files found before the one in force were refused.
  std::string language_problem;
};

// Fills `settings` (ProgramDir, the settings file or the defaults, the
// language in force) and `files`; files.language_problem tells which files
// were refused before one loaded. False when no language file loads; then
// *message holds what to print on standard output and *detail the reason
// each file found was refused (empty when none was found).
bool PrepareStartup(Settings& settings, StartupFiles& files, std::string* message, std::string* detail);

// The settings file keeps Z with four decimals, so 3.29053 comes back as
// 3.2905; when the confidence settings read back are those of the row
// AlphaIndex names, up to the digits the file keeps, they take that row's
// exact values again. When the file garbled the level (Z not positive, the
// alpha risk outside (0, 1) or no label), all four settings take the row
// AlphaIndex names, or the 95% row when it names none; so they do when Z,
// the alpha risk or the caption is not the one of the row AlphaIndex names.
void RestoreConfidenceDigits(Settings& settings);
