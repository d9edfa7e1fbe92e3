/*
 * Reads a command line in two passes over the same words. NamedAnalysis finds the analysis first,
 * because ParseOptions needs its descriptor to tell which further options exist and which of them
 * take a value. Both start at index 1, past the command word.
 */
#include "cli/run_options.h"

#include <ostream>

#include "analyses/run_inputs.h"

const AnalysisDescriptor* NamedAnalysis(const std::vector<std::string>& args, const CommandAnalyses& analyses) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    // Each runner option that takes a value in ParseOptions must be listed here too; otherwise, in
    // `--jobs 4 NAME`, the 4 would be looked up as the analysis.
    if (args[i] == "--lang" || args[i] == "--conf" || args[i] == "--out" || args[i] == "--input" ||
        args[i] == "--jobs" || args[i] == "--first-line" || args[i] == "--style" || args[i] == "--size") {
      ++i;
    } else if (!args[i].starts_with("--")) {
      return analyses.Find(args[i]);
    }
  }
  return nullptr;
}

bool ParseOptions(const std::vector<std::string>& args, const AnalysisDescriptor* analysis, RunOptions& options,
                  std::ostream& err, const char* usage) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        err << "kestravo: " << arg << " needs a value\n";
        return false;
      }
      // Moves the loop's own index, so the value is not read again as an option; the next word is
      // taken even if it begins with --.
      into = args[++i];
      return true;
    };
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--csv") {
      options.csv = true;
    } else if (arg == "--header") {
      options.header = true;
    } else if (arg == "--input") {
      if (!value(options.input)) return false;
    } else if (arg == "--jobs") {
      if (!value(options.jobs)) return false;
    } else if (arg == "--first-line") {
      if (!value(options.first_line)) return false;
    } else if (arg == "--lang") {
      if (!value(options.language)) return false;
    } else if (arg == "--conf") {
      if (!value(options.confidence)) return false;
    } else if (arg == "--out") {
      if (!value(options.out_file)) return false;
    } else if (arg == "--style") {
      if (!value(options.style)) return false;
    } else if (arg == "--size") {
      if (!value(options.size)) return false;
    } else if (arg.size() > 2 && arg.starts_with("--")) {
      const std::string name = arg.substr(2);
      const OptionKind kind = analysis ? OptionKindOf(*analysis, name) : OptionKind::None;
      std::string option_value;
      if (kind == OptionKind::None) {
        err << "kestravo: unknown option " << arg << "\n" << usage;
        return false;
      }
      // A check box takes no value and is stored with an empty one.
      if (kind != OptionKind::Check && !value(option_value)) return false;
      options.analysis_options.emplace_back(name, option_value);
    } else {
      // The analysis's name lands here too, as do a bare -- and negative numbers such as -5.
      options.positional.push_back(arg);
    }
  }
  return true;
}
