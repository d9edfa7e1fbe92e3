#pragma once
// The printer as the operating system offers it: the print spooler "lp",
// which takes a job's text on its standard input, or a plain file that
// printouts are appended to.

#include <string>
#include <string_view>

// The full path of the first executable called `name` in the directories of
// `path_list` (a PATH-style list), or an empty text.
std::string FindProgramOnPath(const std::string& name, const std::string& path_list);

// The spooler of this process's PATH, or an empty text when none is found.
std::string FindSpooler();

// Starts the spooler at `spooler` (no shell, no arguments of outside origin)
// and writes `bytes` to it as one print job. True when the spooler took the
// whole job and ended with status 0; otherwise *error says what failed.
bool SendToSpooler(const std::string& spooler, std::string_view bytes, std::string* error);

// Appends `bytes` to the file at `path`, creating it when missing. Never
// blocks for long: a FIFO that no program reads is refused at once, and one
// whose reader stops taking bytes fails after about two seconds; *error
// names the file and the reason.
bool AppendToFile(const std::string& path, std::string_view bytes, std::string* error);
