#pragma once
// Where the analysis modules and the accessories join the command table.
// Each one that has menu commands adds its rows here, with one call per
// module (for example AddCohortCommands(table)); a command that no module
// serves yet does nothing when chosen.

#include <cstdint>
#include <functional>

#include "ui/command_table.h"

// Adds the rows of every module linked into the program.
void AddModuleCommands(CommandTable& table);

// What F1 opens: the help of `help_context` from the help file of the
// settings. The help module installs it; without one, F1 does nothing.
using HelpHandler = std::function<void(std::uint16_t help_context)>;
HelpHandler& CurrentHelpHandler();
