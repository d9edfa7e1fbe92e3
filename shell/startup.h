#pragma once
// The part of start-up that comes before the screen: the program's
// directory, the settings file and the language file. When it fails the
// program prints the reason on standard output and ends without touching
// the screen.

#include <string>
#include <vector>

#include "platform/os/file_search.h"
#include "shell/configuration.h"
#include "ui/settings.h"

struct StartupFiles {
  SearchPath search{{}};        // where language and help files are looked for
  std::string config_path;      // where the settings are saved
  int config_beeps = 0;         // bad numbers in the settings file, beeped once the screen is up
  // "PATH: reason" when the user's settings file exists but could not be
  // read; it is then left alone unless the settings change.
  std::string config_problem;
  std::string config_at_start;  // FormatConfiguration of the settings started with
  std::string config_read;      // the settings file read; empty when the defaults apply
  // Its lines that could not be read, or that were replaced to agree with
  // the others, in line order: told at start, with what is used instead.
  std::vector<ConfigurationLine> config_unread;
  // Why language files found before the one in force were refused.
  std::string language_problem;
};

// Fills `settings` (ProgramDir, the settings file or the defaults, the
// language in force) and `files`; files.language_problem tells which files
// were refused before one loaded. False when no language file loads; then
// *message holds what to print on standard output and *detail the reason
// each file found was refused (empty when none was found).
bool PrepareStartup(Settings& settings, StartupFiles& files, std::string* message, std::string* detail);

// The confidence level read from the settings file made whole. When Z, the
// alpha risk and the caption are those of one row of the confidence table,
// up to the digits the file keeps (3.29053 is written 3.2905), they take
// that row's exact values and AlphaIndex becomes that row, whatever it
// read. Otherwise, when they disagree with each other or the file garbled
// them (Z not positive, the alpha risk outside (0, 1), no label), all four
// take the row AlphaIndex names; the 95% row when it names none or could
// not be read (`index_read` false). An index past the table with a level
// that is not garbled is kept as it is.
void RestoreConfidenceDigits(Settings& settings, bool index_read = true);
