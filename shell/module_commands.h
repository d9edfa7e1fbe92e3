#pragma once
// Where the analysis modules and the accessories join the application.
// Each module with menu commands adds its rows to the command table here; a
// command that no module serves yet does nothing when chosen.

#include <cstdint>
#include <functional>

#include "ui/command_table.h"

class Desktop;

// Adds the rows of every module linked into the program.
void AddModuleCommands(CommandTable& table);

// What the modules set up once the desktop exists (the hidden notepad that
// serves as the clipboard).
void StartModules(Desktop& desktop);

// What F1 opens: the help of `help_context` from the help file of the
// settings (the program installs the help window). Without a handler, F1
// only reports a missing help file.
using HelpHandler = std::function<void(std::uint16_t help_context)>;
HelpHandler& CurrentHelpHandler();
