#pragma once
// The command-line runner: runs one analysis without the screen, through
// the same computation as its window, and prints its report.
//
//   kestravo list
//   kestravo run NAME VALUES... [ROWS...] [OPTIONS...] [--lang eng|fra|spa] [--conf 90|95|99|99.9|99.99] [--json]
//   kestravo chart NAME VALUES... [ROWS...] [OPTIONS...] --out FILE.png|FILE.svg [--lang ...] [--conf ...]
//   kestravo run NAME --input FILE|- [OPTIONS...] [--json|--csv] [--jobs N] [--first-line N] [--lang ...]
//   kestravo schema NAME
//   kestravo help NAME [--lang eng|fra|spa]
//
// The analyses are those of the one list (analyses/analysis_list.h); the values,
// rows and options are read as analyses/run_inputs.h says, the input lines as
// cli/batch_run.h says; schema prints cli/run_schema.h's schema.
//
// help prints the help topic of the analysis's window, as plain text.
//
// The language and help files are searched as the full-screen program searches them:
// the current directory, PATH, the program's directory, the installed data
// directory.
//
// Exit codes: 0 done; 1 the language file, the input file (a directory, a
// device), the chart file or the output failed; 2 the command line or the
// data were refused (the message says which input and its range), with
// --input: some line was refused.
//
// The program's own output is written as it comes (cli/terminal_safe_output.h),
// so that a batch streams.

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/os/file_search.h"
#include "ui/analysis_descriptor.h"

int RunCommandLine(int argc, char** argv);

// The same with the arguments after the program name, the streams to write
// to and the folders searched for the language files.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const SearchPath& search);
// The same over `analyses` instead of the list.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const SearchPath& search, const std::vector<AnalysisDescriptor>& analyses);

// Loads the language file of `name` (eng, fra, spa) as the runner searches
// for it; false, with the message written to `err`, when the name is none
// of those or no copy can be read.
bool LoadLanguage(const std::string& name, const SearchPath& search, std::ostream& err);
// Sets the confidence level in force from "90", "95", "99", "99.9" or
// "99.99" (with or without "%"); empty keeps it. False, with the message,
// for another text.
bool SetConfidence(const std::string& level, std::ostream& err);
