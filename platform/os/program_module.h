#pragma once
// The program's loadable modules (the chart writer, the terminal, the data
// set readers): each is looked for in the program's own directory (a build
// tree), then in the library directory beside it (an installation moved
// under another root), then in the one the program was installed with, so
// that its libraries are loaded only by the runs that need them.

#include <string>

// The address of `entry` in the first of those places that holds a module
// `file` exporting it, loaded for the rest of the run; nullptr when none
// does, with *failure set to `what` followed by one line per place tried.
void* ProgramModuleEntry(const char* file, const char* entry, const std::string& what, std::string* failure);
