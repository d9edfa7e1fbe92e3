#pragma once
// The full-screen program's line list: Open line list on the ≡ menu reads
// a file (through the file dialog, filtered to the kinds read) and keeps
// its columns for the session; the From line list button of an analysis
// window asks for the columns its analysis needs, fills the window's cells
// from the file and writes the rows read, used and left out, and the table
// built, in its pane. The file is only ever read.

#include "linelist/column_profile.h"
#include "linelist/line_list_file.h"

class CommandTable;

// The line list open in the session and its columns; nullptr until one
// has been read.
struct LineListSession {
  LineListFile file;
  LineListProfile profile;
};
const LineListSession* CurrentLineList();

// Adds cmOpenLineList and sets the analysis windows' line-list hook.
void AddLineListCommands(CommandTable& table);
