#pragma once
// The words of a runner command line after the command: the runner's own
// options, the analysis's options and the values, and the analyses a
// command line may name.

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "cli/command_analyses.h"
#include "ui/analysis_descriptor.h"

struct RunOptions {
  std::vector<std::string> positional;
  std::vector<std::pair<std::string, std::string>> analysis_options;  // --choice value, --check, --question yes|no
  std::string language = "eng";
  std::string confidence;  // empty: the level in force
  std::string out_file;
  std::string style;  // --style, empty when not given
  std::string size;   // --size, empty when not given
  std::string input;  // --input FILE, or "-" for standard input
  std::string jobs;        // --jobs N, empty: one thread
  std::string first_line;  // --first-line N, empty: 1
  bool json = false;
  bool csv = false;
  bool header = false;
};

// The analysis named on the command line: the first word after the command
// that is neither an option nor the value of one of the runner's own.
const AnalysisDescriptor* NamedAnalysis(const std::vector<std::string>& args, const CommandAnalyses& analyses);

// Splits the arguments after the command word; false (with a message, and
// `usage` after an unknown option) on an unknown option or an option without
// its value. The options of `analysis` (its choices, check boxes and
// questions) are known too.
bool ParseOptions(const std::vector<std::string>& args, const AnalysisDescriptor* analysis, RunOptions& options,
                  std::ostream& err, const char* usage);
