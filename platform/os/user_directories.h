#pragma once
// The directories the program works with besides the search path.

#include <string>

// The directory of the running program (from /proc/self/exe), ending in "/";
// empty when it cannot be read.
std::string ProgramDirectory();

// Where the user's settings live: $XDG_CONFIG_HOME/kestravo, or
// $HOME/.config/kestravo when XDG_CONFIG_HOME is unset or not absolute.
// Ends in "/"; empty when neither variable gives a place.
std::string ConfigDirectory();

// Where the program keeps what it must not lose between runs (text rescued
// from a session ended by a signal): $XDG_STATE_HOME/kestravo, or
// $HOME/.local/state/kestravo. Ends in "/"; empty when neither gives a place.
std::string StateDirectory();

// Creates `dir` and its missing parents (mode 0700 for the ones it makes).
// True when the directory exists afterwards; otherwise *error says why.
bool MakeDirectories(const std::string& dir, std::string* error);
