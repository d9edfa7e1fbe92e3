#pragma once
// Where the analyses and the accessories join the application. Every
// analysis of the one list (analyses/analysis_list.h) with a menu command opens
// its window from the command table; a command that nothing serves yet is
// greyed.

#include <cstdint>
#include <functional>

#include "ui/command_table.h"

// Adds the rows of the accessories and of every analysis of the list; the
// accessories set up the hidden clipboard notepad and the notepad opener of
// the analysis windows, once.
void AddModuleCommands(CommandTable& table);

// What F1 opens: the help of `help_context` from the help file of the
// settings (the program installs the help window). Without a handler, F1
// only reports a missing help file.
using HelpHandler = std::function<void(std::uint16_t help_context)>;
HelpHandler& CurrentHelpHandler();
