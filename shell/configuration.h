#pragma once
// The settings file KESTRAVO.CFG: eleven text lines, each a value followed
// directly by a comment in square brackets, CR LF line ends. On reading,
// everything from a line's first "[" on is dropped, and a line without "["
// reads as empty (a number as 0, a text as nothing).
//
// The file lives in the user's configuration directory. A user who has none
// there yet starts from the one beside the program, if any, as a shared
// default; saving always goes to the user's own.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/settings.h"

inline constexpr const char* kConfigurationFileName = "KESTRAVO.CFG";

// The eleven lines for `settings`, in file order. PaletteChoice is written
// as it stands: the caller sets it from the palette in use first. A "[" in
// the printer initialisation string is written as its escape "\091".
std::string FormatConfiguration(const Settings& settings);

// A line (1 to 11) of the settings file that could not be read as written:
// missing, without its "[" comment, or a number that does not convert; or
// one whose value start-up replaced to agree with the others. `text` is the
// line as it stands, without its line end (for a replaced line, the value
// read).
struct ConfigurationLine {
  int line = 0;
  std::string text;
  bool missing = false;
  bool operator==(const ConfigurationLine&) const = default;
};

// Reads the eleven lines of `text` into the matching fields of `settings`
// (the other fields are left alone). Missing lines read as empty; a bad
// number sounds the error beep and reads as 0. The language marks may be
// written as byte 251 or as the UTF-8 "√". The resource file name keeps
// only its last path component, so the file cannot point the search for
// language files elsewhere. The lines that could not be read, in order, go
// to *unread when given.
void ParseConfiguration(std::string_view text, Settings& settings, std::vector<ConfigurationLine>* unread = nullptr);

// Where the settings are saved: ConfigDirectory() + KESTRAVO.CFG, or empty
// when the user has no home.
std::string UserConfigurationPath();

// Which file LoadConfiguration read.
enum class ConfigurationSource { Defaults, User, Program };

// The largest settings file read (eleven short lines).
inline constexpr std::size_t kMaxConfigurationBytes = 64 * 1024;

// Resets `settings` to the defaults, then reads `user_path` when it can be
// read, else `program_dir` + KESTRAVO.CFG when that can; with neither the
// defaults stay. Only regular files of at most kMaxConfigurationBytes are
// read (a FIFO or device never blocks start-up). When `user_path` exists but
// cannot be read, *problem says why ("PATH: reason"). The lines of the file
// read that could not be read go to *unread (ParseConfiguration).
ConfigurationSource LoadConfiguration(Settings& settings, const std::string& user_path,
                                      const std::string& program_dir, std::string* problem = nullptr,
                                      std::vector<ConfigurationLine>* unread = nullptr);

// Writes `settings` to `path`, creating its directory when needed. False with
// *error naming the file and the reason when it cannot be written; a file
// that existed before is then left as it was.
bool WriteConfiguration(const std::string& path, const Settings& settings, std::string* error);
