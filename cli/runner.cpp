#include "cli/runner.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "cli/batch_run.h"
#include "cli/calc_command.h"
#include "cli/chart_export.h"
#include "cli/console_interaction.h"
#include "cli/json_report.h"
#include "cli/run_inputs.h"
#include "cli/analysis_list.h"
#include "numeric/conf_level.h"
#include "platform/help/help_topics.h"
#include "platform/os/user_directories.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/settings.h"
#include "ui/text_report.h"

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kRefused = 2;

struct Language {
  const char* name;
  const char* file;
};
constexpr Language kLanguages[] = {{"eng", "KESTENG.RES"}, {"fra", "KESTFRA.RES"}, {"spa", "KESTSPA.RES"}};
constexpr Language kHelpFiles[] = {{"eng", "KESTENG.HLP"}, {"fra", "KESTFRA.HLP"}, {"spa", "KESTSPA.HLP"}};

const char kUsage[] =
    "usage: kestravo list\n"
    "       kestravo run NAME VALUES... [ROWS...] [OPTIONS...] [--lang eng|fra|spa] [--conf 90|95|99|99.9|99.99]\n"
    "           [--json]\n"
    "       kestravo run NAME --input FILE|- [OPTIONS...] [--json|--csv] [--lang ...] [--conf ...]\n"
    "       kestravo chart NAME VALUES... [ROWS...] [OPTIONS...] --out FILE.png|FILE.svg [--lang ...] [--conf ...]\n"
    "       kestravo help NAME [--lang ...]\n"
    "A row is one argument, its values separated by commas (10,90,5,95); the\n"
    "options are the analysis's choices (--NAME VALUE), check boxes (--NAME) and\n"
    "questions (--NAME yes|no); kestravo list shows them. With --input each line\n"
    "is one analysis, its values as CSV cells, a row's values one after another\n"
    "(a first line naming the inputs is a header); --json writes one object per\n"
    "line, --csv the inputs and every recorded number; a refused line is told\n"
    "with its number and the exit code is 2.\n"
    "English and 95% unless asked otherwise. With no argument kestravo starts the\n"
    "full-screen calculator.\n";

struct Options {
  std::vector<std::string> positional;
  std::vector<std::pair<std::string, std::string>> analysis_options;  // --choice value, --check, --question yes|no
  std::string language = "eng";
  std::string confidence;  // empty: the level in force
  std::string out_file;
  std::string input;  // --input FILE, or "-" for standard input
  bool json = false;
  bool csv = false;
};

// The analysis named on the command line: the first word after the command
// that is neither an option nor the value of one of the runner's own.
const AnalysisDescriptor* Find(const std::vector<AnalysisDescriptor>& analyses, std::string_view name) {
  for (const AnalysisDescriptor& d : analyses)
    if (d.name == name) return &d;
  return nullptr;
}

const AnalysisDescriptor* NamedAnalysis(const std::vector<std::string>& args,
                                        const std::vector<AnalysisDescriptor>& analyses) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--lang" || args[i] == "--conf" || args[i] == "--out" || args[i] == "--input") {
      ++i;
    } else if (!args[i].starts_with("--")) {
      return Find(analyses, args[i]);
    }
  }
  return nullptr;
}

// Splits the arguments after the command word; false (with a message) on an
// unknown option or an option without its value. The options of `analysis`
// (its choices, check boxes and questions) are known too.
bool ParseOptions(const std::vector<std::string>& args, const AnalysisDescriptor* analysis, Options& options,
                  std::ostream& err) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        err << "kestravo: " << arg << " needs a value\n";
        return false;
      }
      into = args[++i];
      return true;
    };
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--csv") {
      options.csv = true;
    } else if (arg == "--input") {
      if (!value(options.input)) return false;
    } else if (arg == "--lang") {
      if (!value(options.language)) return false;
    } else if (arg == "--conf") {
      if (!value(options.confidence)) return false;
    } else if (arg == "--out") {
      if (!value(options.out_file)) return false;
    } else if (arg.size() > 2 && arg.starts_with("--")) {
      const std::string name = arg.substr(2);
      const OptionKind kind = analysis ? OptionKindOf(*analysis, name) : OptionKind::None;
      std::string option_value;
      if (kind == OptionKind::None) {
        err << "kestravo: unknown option " << arg << "\n" << kUsage;
        return false;
      }
      if (kind != OptionKind::Check && !value(option_value)) return false;
      options.analysis_options.emplace_back(name, option_value);
    } else {
      options.positional.push_back(arg);
    }
  }
  return true;
}

bool LoadLanguage(const std::string& name, const SearchPath& search, std::ostream& err) {
  for (const auto& language : kLanguages) {
    if (name != language.name) continue;
    const std::string path = search.Find(language.file);
    if (path.empty()) {
      err << "kestravo: cannot find the language file " << language.file << "\n";
      return false;
    }
    StringList list;
    std::string error;
    if (!list.Load(path, &error)) {
      err << "kestravo: " << error << "\n";
      return false;
    }
    SetCurrentStrings(std::move(list));
    return true;
  }
  err << "kestravo: --lang takes eng, fra or spa, not \"" << name << "\"\n";
  return false;
}

bool SetConfidence(const std::string& level, std::ostream& err) {
  if (level.empty()) return true;
  for (int i = 0; i < kConfLevelCount; ++i) {
    long double alpha = 0, z = 0;
    std::string caption;
    GetConfLevel(i, alpha, z, caption);
    if (caption == level + "%" || caption == level) {
      Settings& s = CurrentSettings();
      s.AlphaRisk = alpha;
      s.ZValue = z;
      s.ConfidenceText = caption;
      s.AlphaIndex = static_cast<std::uint16_t>(i);
      return true;
    }
  }
  err << "kestravo: --conf takes 90, 95, 99, 99.9 or 99.99, not \"" << level << "\"\n";
  return false;
}

void List(const std::vector<AnalysisDescriptor>& analyses, std::ostream& out) {
  for (const AnalysisDescriptor& analysis : analyses) {
    out << analysis.name << "  " << analysis.summary << (analysis.chart ? "" : " (no chart)") << "\n";
    const FormSpec& form = analysis.form;
    for (const auto& field : form.fields)
      if (field.option.empty())
        out << "    " << field.name << "  " << field.description << ", " << RangeText(field) << "\n";
    if (form.max_rows > 0 && !form.row_fields.empty()) {
      out << "    then " << RowCountText(form) << " rows, each " << RowShape(analysis) << ":\n";
      for (const auto& field : form.row_fields)
        out << "      " << field.name << "  " << field.description << ", " << RangeText(field) << "\n";
    }
    for (const auto& field : form.fields)
      if (!field.option.empty())
        out << "    --" << field.option << " " << field.name << "  " << field.description << ", " << RangeText(field)
            << " (default " << RealToStr(field.initial, 0, field.integer ? 0 : 4) << ")\n";
    for (const auto& choice : form.choices) {
      std::string values;
      for (const auto& v : choice.values) values += (values.empty() ? "" : "|") + v;
      const std::size_t d = static_cast<std::size_t>(choice.default_index);
      out << "    --" << choice.option << " " << values << "  " << choice.description << " (default "
          << (d < choice.values.size() ? choice.values[d] : std::string("?")) << ")\n";
    }
    for (const auto& check : form.checks)
      out << "    --" << check.option << "  " << check.description << " (default "
          << (check.default_on ? "on" : "off") << ")\n";
    for (const auto& question : analysis.questions)
      out << "    --" << question.option << " yes|no  " << question.description << " (default "
          << (question.default_yes ? "yes" : "no") << ")\n";
  }
}

// Sets the confidence level and loads the language file of `options`; the
// exit code of a failure, or kDone.
int Prepare(const Options& options, std::ostream& err, const SearchPath& search) {
  if (!SetConfidence(options.confidence, err)) return kRefused;
  bool known_language = false;
  for (const auto& language : kLanguages) known_language |= options.language == language.name;
  if (!LoadLanguage(options.language, search, err)) return known_language ? kFailed : kRefused;
  return kDone;
}

// run NAME --input FILE|-: one analysis per line.
int RunInput(const AnalysisDescriptor& analysis, const Options& options, std::ostream& out, std::ostream& err,
             const SearchPath& search) {
  if (options.positional.size() > 1) {
    err << "kestravo: with --input the values come from the input, not from the command line\n";
    return kRefused;
  }
  if (options.json && options.csv) {
    err << "kestravo: --json and --csv exclude each other\n";
    return kRefused;
  }
  if (int code = Prepare(options, err, search); code != kDone) return code;
  std::ifstream file;
  if (options.input != "-") {
    file.open(options.input);
    if (!file) {
      err << "kestravo: cannot read " << options.input << "\n";
      return kFailed;
    }
  }
  BatchRun run;
  run.analysis = &analysis;
  run.options = options.analysis_options;
  run.format = options.json ? BatchFormat::Json : options.csv ? BatchFormat::Csv : BatchFormat::Text;
  run.language = options.language;
  std::istream& in = options.input == "-" ? std::cin : file;
  return RunBatch(run, in, out, err) == 0 ? kDone : kRefused;
}

int RunAnalysis(const std::string& command, const std::vector<AnalysisDescriptor>& analyses, const Options& options,
                std::ostream& out, std::ostream& err, const SearchPath& search) {
  if (options.positional.empty()) {
    err << "kestravo: " << command << " needs the name of an analysis (kestravo list shows them)\n";
    return kRefused;
  }
  const std::string& name = options.positional[0];
  const AnalysisDescriptor* analysis = Find(analyses, name);
  if (!analysis) {
    err << "kestravo: no analysis is called \"" << name << "\" (kestravo list shows them)\n";
    return kRefused;
  }
  if (!options.input.empty()) return RunInput(*analysis, options, out, err, search);
  if (options.csv) {
    err << "kestravo: --csv belongs to --input\n";
    return kRefused;
  }
  // The level first: a choice of confidence level starts at it.
  if (!SetConfidence(options.confidence, err)) return kRefused;
  RunInputs inputs;
  std::string error;
  if (!ReadRunInputs(*analysis, {options.positional.begin() + 1, options.positional.end()},
                     options.analysis_options, inputs, error)) {
    WriteErrorLines(error, "kestravo: ", err);
    return kRefused;
  }
  if (command == "chart") {
    if (!analysis->chart) {
      err << "kestravo: " << name << " has no chart\n";
      return kRefused;
    }
    if (options.out_file.empty()) {
      err << "kestravo: chart needs --out FILE.png or --out FILE.svg\n";
      return kRefused;
    }
    if (!ChartFormatOf(options.out_file)) {
      err << "kestravo: --out takes a file name ending in .png or .svg, not \"" << options.out_file << "\"\n";
      return kRefused;
    }
  }
  if (int code = Prepare(options, err, search); code != kDone) return code;

  TextReport report;
  GraphText graph;
  ConsoleInteraction ui(err, inputs.answers);
  if (analysis->compute(inputs.values, report, ui, graph) != ComputeOutcome::Reported) return kRefused;

  if (command == "chart") {
    error.clear();
    if (!WriteAnalysisChart(*analysis, graph, options.out_file, &error)) {
      err << "kestravo: " << error << "\n";
      return kFailed;
    }
    return kDone;
  }
  if (options.json)
    out << ReportJson(*analysis, inputs, options.language, CurrentSettings().ConfidenceText, report, graph);
  else
    out << report.Text();
  return kDone;
}

// help NAME [--lang L]: the help topic of analysis NAME, as plain text.
int Help(const std::vector<std::string>& args, const std::vector<AnalysisDescriptor>& analyses, std::ostream& out,
         std::ostream& err, const SearchPath& search) {
  std::string name, language = "eng";
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--lang" && i + 1 < args.size()) {
      language = args[++i];
    } else if (args[i].starts_with("--") || !name.empty()) {
      err << "kestravo: help takes the name of an analysis and --lang, not \"" << args[i] << "\"\n";
      return kRefused;
    } else {
      name = args[i];
    }
  }
  if (name.empty()) {
    err << "kestravo: help needs the name of an analysis (kestravo list shows them)\n";
    return kRefused;
  }
  const AnalysisDescriptor* analysis = Find(analyses, name);
  if (!analysis) {
    err << "kestravo: no analysis is called \"" << name << "\" (kestravo list shows them)\n";
    return kRefused;
  }
  const Language* file = nullptr;
  for (const auto& help : kHelpFiles)
    if (language == help.name) file = &help;
  if (!file) {
    err << "kestravo: --lang takes eng, fra or spa, not \"" << language << "\"\n";
    return kRefused;
  }
  const std::string path = search.Find(file->file);
  HelpTopics topics;
  std::vector<std::string> problems;
  if (path.empty() || !topics.Load(path, &problems)) {
    err << "kestravo: cannot read the help file " << file->file << "\n";
    return kFailed;
  }
  const HelpTopic& topic = topics.Topic(topics.TopicForContext(analysis->help_context));
  if (std::find(topic.contexts.begin(), topic.contexts.end(), analysis->help_context) == topic.contexts.end()) {
    err << "kestravo: " << file->file << " has no topic for " << name << "\n";
    return kFailed;
  }
  for (const std::string& line : topic.lines) out << line << "\n";
  return kDone;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const SearchPath& search) {
  // The program's runner knows the desk calculator beside the analyses.
  if (args.size() > 1 && args[0] == "run" && args[1] == "calc")
    return RunCalculator({args.begin() + 2, args.end()}, out, err);
  const int code = RunCommandLine(args, out, err, search, AllAnalyses());
  if (code == kDone && args.size() == 1 && args[0] == "list") out << kCalculatorListing;
  return code;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const SearchPath& search, const std::vector<AnalysisDescriptor>& analyses) {
  if (args.empty()) {
    err << kUsage;
    return kRefused;
  }
  const std::string& command = args[0];
  if (command == "help" && args.size() > 1) return Help(args, analyses, out, err, search);
  if (command == "--help" || command == "-h" || command == "help") {
    out << kUsage;
    return kDone;
  }
  if (command == "list") {
    if (args.size() > 1) {
      err << "kestravo: list takes no arguments\n";
      return kRefused;
    }
    List(analyses, out);
    return kDone;
  }
  if (command != "run" && command != "chart") {
    err << "kestravo: unknown command \"" << command << "\"\n" << kUsage;
    return kRefused;
  }
  Options options;
  if (!ParseOptions(args, NamedAnalysis(args, analyses), options, err)) return kRefused;
  if (command == "run" && !options.out_file.empty()) {
    err << "kestravo: --out belongs to chart\n";
    return kRefused;
  }
  if (command == "chart" && (!options.input.empty() || options.csv)) {
    err << "kestravo: --input and --csv belong to run\n";
    return kRefused;
  }
  // A run changes the settings in force only for its own length.
  const Settings saved = CurrentSettings();
  int code = RunAnalysis(command, analyses, options, out, err, search);
  CurrentSettings() = saved;
  return code;
}

int RunCommandLine(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunCommandLine(args, std::cout, std::cerr, SearchPath::FromEnvironment(ProgramDirectory()));
}
