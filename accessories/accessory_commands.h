#pragma once
// The rows the notepad adds to the application's command table: 1040 opens
// a text file, 1089 shows the notepad. Both act on the desktop of the
// running application.

class CommandTable;

void AddNotepadCommands(CommandTable& table);
