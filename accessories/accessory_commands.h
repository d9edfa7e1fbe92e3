#pragma once
// What the notepad brings to the application at start-up, once its desktop
// exists: the hidden clipboard notepad, the editors' dialogs, the opener
// through which analysis windows reach the notepad, and the rows of the
// command table: 1040 opens a text file, 1089 shows the notepad, 1009 opens
// the calculator. Help (F1) is ShowHelp in accessories/help_command.h.

class CommandTable;

void AddAccessoryCommands(CommandTable& table);
