#pragma once
// The contract between the program and its terminal module: ncursesw and
// tinfo are loaded only when the full-screen program starts, from the
// module kNcursesModuleFile, so that the command-line runner, which never
// draws, does not load them. The module's one entry point kNcursesModuleEntry
// has the type NcursesModuleEntry and returns the backend's functions.

#include <string>

#include "platform/terminal/terminal.h"

inline constexpr char kNcursesModuleFile[] = "kestravo-terminal.so";
inline constexpr char kNcursesModuleEntry[] = "KestravoNcursesTerminal";

struct NcursesModuleFunctions {
  // NcursesTerminal::Usable.
  bool (*usable)(std::string* why);
  // A new NcursesTerminal, which takes over standard input and output; the
  // caller deletes it through Terminal's virtual destructor.
  Terminal* (*open)();
  // NcursesTerminal::EndSignal of a terminal `open` returned.
  int (*end_signal)(const Terminal& terminal);
};

using NcursesModuleEntry = const NcursesModuleFunctions* (*)();
