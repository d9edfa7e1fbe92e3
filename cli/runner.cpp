/*
 * Turns a command line into text on two streams and one exit code. The process entry wraps the
 * standard descriptors in terminal-safe buffers and hands the arguments to an overload that takes
 * plain streams; Run then picks the command, and for run and chart RunAnalysis computes a single
 * report or passes a batch to RunInput. The confidence level and the language's texts are
 * program-wide state that Prepare sets, so it has to succeed before a report is computed. Run
 * saves the settings around its epidemic-curve and analysis calls and puts them back afterwards.
 */
#include "cli/runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <thread>

#include "analyses/analysis_list.h"
#include "analyses/run_inputs.h"
#include "cli/analysis_listing.h"
#include "cli/batch_run.h"
#include "cli/calc_command.h"
#include "cli/chart_export.h"
#include "cli/console_interaction.h"
#include "cli/epicurve_command.h"
#include "cli/json_report.h"
#include "cli/json_writer.h"
#include "cli/line_list_run.h"
#include "cli/outbreak_run.h"
#include "cli/run_options.h"
#include "cli/run_schema.h"
#include "cli/terminal_safe_output.h"
#include "numeric/conf_level.h"
#include "platform/help/help_topics.h"
#include "platform/os/user_directories.h"
#include "ui/compute_report.h"
#include "ui/conversions.h"
#include "ui/help_contexts.h"
#include "ui/language_strings.h"
#include "ui/report_header.h"
#include "ui/run_command.h"
#include "ui/settings.h"
#include "ui/text_report.h"

namespace {

// These values leave the process as its exit code, so scripts depend on them. A failure concerns
// something outside the request, such as a file; a refusal concerns the command line or the data.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kRefused = 2;

// Pairs the text given to --lang with the file looked up along the search path.
struct Language {
  const char* name;
  const char* file;
};
// The two tables are searched separately by name, so a language needs a row in both to serve
// reports and help alike. The messages that refuse a --lang value spell the names out and have to
// follow a change here.
constexpr Language kLanguages[] = {{"eng", "KESTENG.RES"}, {"fra", "KESTFRA.RES"}, {"spa", "KESTSPA.RES"}};
constexpr Language kHelpFiles[] = {{"eng", "KESTENG.HLP"}, {"fra", "KESTFRA.HLP"}, {"spa", "KESTSPA.HLP"}};

// Goes to standard output with exit code 0 when asked for, and to standard error with exit code 2
// when there is no command or an unknown one. ParseOptions receives it as well.
const char kUsage[] =
    "usage: kestravo list\n"
    "       kestravo run NAME VALUES... [ROWS...] [OPTIONS...] [--lang eng|fra|spa] [--conf 90|95|99|99.9|99.99]\n"
    "           [--json|--header]\n"
    "       kestravo run NAME --input FILE|- [OPTIONS...] [--json|--csv] [--jobs N] [--lang ...] [--conf ...]\n"
    "       kestravo schema NAME\n"
    "       kestravo outbreak FILE --outcome COL[=VALUE] [--exposures COL[=VALUE],...] [--by COL]\n"
    "           [--design cohort|case-control] [--json|--csv] [--lang ...] [--conf ...]\n"
    "       kestravo chart NAME VALUES... [ROWS...] [OPTIONS...] --out FILE.png|FILE.svg|FILE.pdf\n"
    "           [--style report|screen] [--size WIDTHxHEIGHT] [--lang ...] [--conf ...]\n"
    "       kestravo epicurve FILE --onset COL [--by COL] [--interval auto|hour|6h|12h|day|week] [--out FILE.png|...]\n"
    "           (kestravo epicurve --help tells the rest; kestravo chart epicurve is the same)\n"
    "       kestravo help NAME [--lang ...]\n"
    "A row is one argument, its values separated by commas (10,90,5,95); the\n"
    "options are the analysis's choices (--NAME VALUE), check boxes (--NAME) and\n"
    "questions (--NAME yes|no); kestravo list shows them. With --input each line\n"
    "is one analysis, its values as CSV cells, a row's values one after another\n"
    "(a first line naming the inputs is a header); --json writes one object per\n"
    "line, --csv the inputs and every recorded number, each with its line\n"
    "number; a refused line is told with its number and the exit code is 2.\n"
    "schema prints the JSON Schema of run NAME --json. outbreak gives the\n"
    "attack-rate table of a line list, one row per exposure.\n"
    "English and 95% unless asked otherwise. With no argument kestravo starts the\n"
    "full-screen calculator.\n";

// Shown when --help or -h stands anywhere after run, even behind a complete set of values; nothing
// is computed then.
const char kRunUsage[] =
    "usage: kestravo run NAME VALUES... [ROWS...] [OPTIONS...] [--lang eng|fra|spa] [--conf 90|95|99|99.9|99.99]\n"
    "           [--json|--header]\n"
    "       kestravo run NAME --input FILE|- [OPTIONS...] [--json|--csv] [--jobs N] [--lang ...] [--conf ...]\n"
    "Runs the analysis NAME and prints its report. VALUES are the analysis's\n"
    "values in the order kestravo list gives; a row is one argument, its values\n"
    "separated by commas (10,90,5,95). OPTIONS are the analysis's own choices\n"
    "(--NAME VALUE), check boxes (--NAME) and questions (--NAME yes|no).\n"
    "  --lang eng|fra|spa   the language of the report (eng)\n"
    "  --conf LEVEL         the confidence level of the limits (95)\n"
    "  --json               the report, its numbers and chart texts as JSON\n"
    "  --header             the report after the header of a printout: version,\n"
    "                       date and time, title, level and this command line\n"
    "  --input FILE|-       one analysis per CSV line of FILE (- for standard input)\n"
    "  --csv                with --input: the inputs and every number, one CSV row a line\n"
    "  --jobs N             with --input: compute on N threads (0: every core), output in input order\n"
    "  --first-line N       with --input: the number of the input's first line (a chunk of a larger batch)\n"
    "Exit codes: 0 the report was written; 1 a language, input or output file\n"
    "failed; 2 the command line or the data were refused.\n";

const char kChartUsage[] =
    "usage: kestravo chart NAME VALUES... [ROWS...] [OPTIONS...] --out FILE.png|FILE.svg|FILE.pdf\n"
    "           [--style report|screen] [--size WIDTHxHEIGHT] [--lang eng|fra|spa] [--conf 90|95|99|99.9|99.99]\n"
    "Computes the analysis NAME as kestravo run does and writes its chart to a\n"
    "PNG, SVG or PDF file chosen by the ending of FILE.\n"
    "  --style report|screen  a white page with axes, ticks and numbers, for a\n"
    "                         report (the default), or the chart screen's look\n"
    "  --size WxH             pixels for PNG, points for SVG and PDF; 1500x1000\n"
    "                         by default, and 7 x 4.7 inches (504x338) for PDF\n"
    "Exit codes: 0 the chart was written; 1 a language file or the chart file\n"
    "failed (the message names the file and why); 2 refused.\n";

const char kListUsage[] =
    "usage: kestravo list [--json]\n"
    "Lists every analysis in the order of the menus, under their names (# ...):\n"
    "its name, what it computes, its values with their ranges, its rows and its\n"
    "options with their values and defaults; with --json the same as one JSON\n"
    "array, for scripts.\n";

const char kSchemaUsage[] =
    "usage: kestravo schema NAME\n"
    "Prints the JSON Schema (draft 2020-12) of what kestravo run NAME --json\n"
    "writes: the report object, or the error object of a refusal; kestravo\n"
    "schema outbreak that of kestravo outbreak --json.\n";

}  // namespace

// The texts in force are replaced only after a copy has loaded, so a failure leaves the former
// ones in place. Each refused copy leaves its message on err, even when a later copy is taken and
// the result is true; err having text is therefore no sign of failure.
bool LoadLanguage(const std::string& name, const SearchPath& search, std::ostream& err) {
  for (const auto& language : kLanguages) {
    if (name != language.name) continue;
    auto load = [&err](const std::string& path) {
      StringList list;
      std::string error;
      if (!list.Load(path, &error)) {
        err << "kestravo: " << error << "\n";
        return false;
      }
      SetCurrentStrings(std::move(list));
      return true;
    };
    // The search stops at the first copy; only when it is refused (one in
    // the current directory that lacks the program's texts, say) are the
    // others looked for, and the next one along the search taken.
    const std::string first = search.Find(language.file);
    if (first.empty()) {
      err << "kestravo: cannot find the language file " << language.file << "\n";
      return false;
    }
    if (load(first)) return true;
    // The first copy was refused above; skipping it here keeps its message from being written a
    // second time.
    for (const std::string& path : FindEvery(search, language.file))
      if (path != first && load(path)) return true;
    return false;
  }
  err << "kestravo: --lang takes eng, fra or spa, not \"" << name << "\"\n";
  return false;
}

// Walks the table of levels and compares captions as text, so 95 and 95% both find the caption
// 95%, while 95.0 finds nothing. An unknown level leaves the settings untouched.
bool SetConfidence(const std::string& level, std::ostream& err) {
  if (level.empty()) return true;
  for (int i = 0; i < kConfLevelCount; ++i) {
    long double alpha = 0, z = 0;
    std::string caption;
    GetConfLevel(i, alpha, z, caption);
    if (caption == level + "%" || caption == level) {
      // The four fields describe one level and change together: the risk, its z value, the caption
      // printed in reports and the position in the table. Setting one alone would let a report's
      // limits and its caption disagree.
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

namespace {

// The heading of the menu an analysis sits in: "Surveys / Proportions".
// Sets the confidence level and loads the language file of `options`; the
// exit code of a failure, or kDone.
int Prepare(const RunOptions& options, std::ostream& err, const SearchPath& search) {
  // The level comes before the language, so a wrong level is refused without a file being read.
  if (!SetConfidence(options.confidence, err)) return kRefused;
  // LoadLanguage answers false for two different reasons, and this flag tells them apart: an
  // unknown name such as deu is a refusal (2), while fra with no readable file is a failure (1).
  bool known_language = false;
  for (const auto& language : kLanguages) known_language |= options.language == language.name;
  if (!LoadLanguage(options.language, search, err)) return known_language ? kFailed : kRefused;
  return kDone;
}

// --jobs N: from 1 to 1024 threads, 0 for one a core.
bool ReadJobs(const std::string& text, unsigned& jobs, std::ostream& err) {
  if (text.empty()) return true;
  unsigned n = 0;
  // Reading into an unsigned number refuses a minus sign, and comparing end with the end of the
  // text refuses trailing characters: 8x stops at x and is turned down. A number too large for the
  // type comes back as an error in ec.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n > 1024) {
    err << "kestravo: --jobs takes a number of threads from 0 (every core) to 1024, not \"" << text << "\"\n";
    return false;
  }
  // hardware_concurrency may return 0 when the number of cores is unknown; the maximum keeps at
  // least one thread.
  jobs = n != 0 ? n : std::max(1u, std::thread::hardware_concurrency());
  return true;
}

// run NAME --input FILE|-: one analysis per line.
int RunInput(const AnalysisDescriptor& analysis, const RunOptions& options, std::ostream& out, std::ostream& err,
             const SearchPath& search) {
  // The first positional argument is the analysis's name, so anything beyond one is a value.
  if (options.positional.size() > 1) {
    err << "kestravo: with --input the values come from the input, not from the command line\n";
    return kRefused;
  }
  if (options.json && options.csv) {
    err << "kestravo: --json and --csv exclude each other\n";
    return kRefused;
  }
  if (options.header) {
    err << "kestravo: --header belongs to one report, not to --input\n";
    return kRefused;
  }
  BatchRun run;
  if (!ReadJobs(options.jobs, run.jobs, err)) return kRefused;
  // Counting starts at 1 unless --first-line says otherwise. With 501 the first line read is
  // numbered 501, so messages for a chunk match the lines of the larger batch.
  long long first = 1;
  if (!options.first_line.empty()) {
    const char* end = options.first_line.data() + options.first_line.size();
    auto [at, ec] = std::from_chars(options.first_line.data(), end, first);
    if (ec != std::errc() || at != end || first < 1) {
      err << "kestravo: --first-line takes the number of the input's first line, from 1, not \""
          << options.first_line << "\"\n";
      return kRefused;
    }
  }
  if (int code = Prepare(options, err, search); code != kDone) return code;
  const bool standard_input = options.input == "-";
  // O_CLOEXEC keeps the descriptor from passing to a program started by this process.
  const int fd = standard_input ? STDIN_FILENO : open(options.input.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    err << "kestravo: cannot read " << options.input << ": " << std::strerror(errno) << "\n";
    return kFailed;
  }
  // Closes the file on each return below. Standard input was not opened here, so it is left open
  // for its owner.
  struct Closer {
    int fd;
    bool owned;
    ~Closer() {
      if (owned) close(fd);
    }
  } closer{fd, !standard_input};
  // Asked before the batch starts, so an input that cannot serve is reported before a result is
  // written.
  if (const std::string refusal = BatchInput::Refusal(fd); !refusal.empty()) {
    err << "kestravo: cannot read " << (standard_input ? "the standard input" : options.input) << ": " << refusal
        << "\n";
    return kFailed;
  }
  run.analysis = &analysis;
  run.options = options.analysis_options;
  run.format = options.json ? BatchFormat::Json : options.csv ? BatchFormat::Csv : BatchFormat::Text;
  run.language = options.language;
  // Read after Prepare, which has put the table's caption in the settings. The batch thus carries
  // the caption in force, whether the level was typed with or without the percent sign or not
  // given at all.
  run.confidence = CurrentSettings().ConfidenceText;
  BatchInput in(fd, first);
  const long long refused = RunBatch(run, in, out, err);
  // A read error outranks refused lines: an input that breaks off gives 1 even if some lines were
  // refused before. Otherwise a single refused line among a thousand is enough for 2.
  if (!in.Error().empty()) {
    err << "kestravo: cannot read " << options.input << ": " << in.Error() << "\n";
    return kFailed;
  }
  return refused == 0 ? kDone : kRefused;
}

// Runs in a fixed order: find the analysis, check the options, set the level, read the values,
// load the language, compute, write. The caller restores the settings, as this function changes
// them and returns from many places.
int RunAnalysis(const std::string& command, const CommandAnalyses& analyses, const RunOptions& options,
                std::ostream& out, std::ostream& err, const SearchPath& search) {
  if (options.positional.empty()) {
    err << "kestravo: " << command << " needs the name of an analysis (kestravo list shows them)\n";
    return kRefused;
  }
  const std::string& name = options.positional[0];
  const AnalysisDescriptor* analysis = analyses.Find(name);
  if (!analysis) {
    err << "kestravo: no analysis is called \"" << name << "\" (kestravo list shows them)\n";
    return kRefused;
  }
  // A batch leaves here, before values are expected on the command line. Run has already refused
  // --input for chart, so only run takes this way.
  if (!options.input.empty()) return RunInput(*analysis, options, out, err, search);
  // These options have a meaning only for a batch. When several are given the message names one,
  // in the order --csv, --jobs, --first-line.
  if (options.csv || !options.jobs.empty() || !options.first_line.empty()) {
    err << "kestravo: " << (options.csv ? "--csv" : !options.jobs.empty() ? "--jobs" : "--first-line")
        << " belongs to --input\n";
    return kRefused;
  }
  if (options.header && (options.json || command == "chart")) {
    err << "kestravo: --header belongs to the text report of run\n";
    return kRefused;
  }
  // The level first: a choice of confidence level starts at it.
  if (!SetConfidence(options.confidence, err)) return kRefused;
  RunInputs inputs;
  std::string error;
  // The name is dropped and the rest handed on as values and rows. Wrong values are refused before
  // the language file is looked for, so they give 2 even where that file is missing.
  if (!ReadRunInputs(*analysis, {options.positional.begin() + 1, options.positional.end()},
                     options.analysis_options, inputs, error)) {
    WriteErrorLines(error, "kestravo: ", err);
    return kRefused;
  }
  // Whatever the options leave out keeps the defaults of ChartFileOptions. The checks below all
  // come before the computation, so a mistyped file ending costs no work and writes no file.
  ChartFileOptions chart_file;
  if (command == "chart") {
    // Either kind of chart is enough to go on; an analysis with only a report chart is turned down
    // further below if the screen style is asked for.
    if (!analysis->chart && !analysis->report_chart) {
      err << "kestravo: " << name << " has no chart\n";
      return kRefused;
    }
    if (options.out_file.empty()) {
      err << "kestravo: chart needs --out FILE.png, FILE.svg or FILE.pdf\n";
      return kRefused;
    }
    if (!ImageFormatOf(options.out_file)) {
      err << "kestravo: --out takes a file name ending in .png, .svg or .pdf, not \"" << options.out_file << "\"\n";
      return kRefused;
    }
    chart_file.path = options.out_file;
    if (!options.style.empty()) {
      const std::optional<ChartStyle> style = ChartStyleOf(options.style);
      if (!style) {
        err << "kestravo: --style takes report or screen, not \"" << options.style << "\"\n";
        return kRefused;
      }
      chart_file.style = *style;
    }
    // Has to follow the reading of --style, since it tests the style finally chosen, not the text
    // of the option.
    if (chart_file.style == ChartStyle::Screen && !analysis->chart) {
      err << "kestravo: " << name << " has no chart on the screen; its chart is drawn in the report style only\n";
      return kRefused;
    }
    if (!options.size.empty() && !ParseChartSize(options.size, chart_file.width, chart_file.height)) {
      err << "kestravo: --size takes WIDTHxHEIGHT, each a whole number from 10 to " << kMaxChartSide << ", not \""
          << options.size << "\"\n";
      return kRefused;
    }
  }
  // Sets the level a second time, to the same value, and loads the language, so that the report is
  // computed with its texts in place.
  if (int code = Prepare(options, err, search); code != kDone) return code;

  TextReport report;
  GraphText graph;
  // Questions that come up during the computation are met with the answers read from the command
  // line; err takes the interaction's messages, which keeps them out of the report on standard
  // output.
  ConsoleInteraction ui(err, inputs.answers);
  // Each outcome but Reported counts as a refusal, and nothing has been written to out by this
  // function at that point.
  if (ComputeReport(*analysis, inputs.values, report, ui, graph) != ComputeOutcome::Reported) return kRefused;

  // The chart is drawn from the same values, report and graph texts the computation has just
  // filled, so it cannot come before it.
  if (command == "chart") {
    error.clear();
    if (!WriteAnalysisChart({inputs.values, report, graph, *analysis}, chart_file, &error)) {
      err << "kestravo: " << error << "\n";
      return kFailed;
    }
    return kDone;
  }
  if (options.json) {
    JsonWriter json(2);
    WriteReportJson(json, {analysis, options.language, CurrentSettings().ConfidenceText}, inputs, report, graph);
    out << json.Text() << "\n";
  } else if (options.header) {
    // An analysis without a title function appears under its name. The command in the header is
    // rebuilt from the values chosen and the answers, not copied from the arguments typed. JSON
    // and header never meet here, as that pair was refused above.
    out << ReportHeader(analysis->title ? analysis->title() : analysis->name, CurrentSettings().ConfidenceText,
                        ReproducingCommand(*analysis, ChosenValues(*analysis, inputs.values, report), inputs.answers,
                                           options.language, CurrentSettings().ConfidenceText),
                        ReportClock())
        << report.Text();
  } else
    out << report.Text();
  return kDone;
}

// help NAME [--lang L]: the help topic of analysis NAME, as plain text.
int Help(const std::vector<std::string>& args, const CommandAnalyses& analyses, std::ostream& out,
         std::ostream& err, const SearchPath& search) {
  std::string name, language = "eng";
  for (std::size_t i = 1; i < args.size(); ++i) {
    // A --lang with nothing after it fails this test and falls into the refusal below, as does a
    // second name. When --lang is given twice the last one counts.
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
  // The line-list commands and the desk calculator of `kestravo run calc`
  // have topics of their own.
  static constexpr std::pair<std::string_view, std::uint16_t> kCommandTopics[] = {
      {"calc", hcCalculator}, {"outbreak", hcAttackRateTable}, {"epicurve", hcEpidemicCurve}};
  const AnalysisDescriptor* analysis = analyses.Find(name);
  // Context 0 stands for no topic. The commands' own topics are tried only when no analysis has
  // the name, so an analysis called calc would win over the calculator.
  std::uint16_t context = analysis ? analysis->help_context : 0;
  for (const auto& [command, topic] : kCommandTopics)
    if (!analysis && name == command) context = topic;
  if (context == 0) {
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
  const HelpTopic& topic = topics.Topic(topics.TopicForContext(context));
  // The topic returned is used only if it lists the context asked for; otherwise a topic on
  // another subject could be printed under this name.
  if (std::find(topic.contexts.begin(), topic.contexts.end(), context) == topic.contexts.end()) {
    err << "kestravo: " << file->file << " has no topic for " << name << "\n";
    return kFailed;
  }
  for (const std::string& line : topic.lines) out << line << "\n";
  return kDone;
}

// The command line `args` over `analyses`.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const SearchPath& search,
        const CommandAnalyses& analyses) {
  if (args.empty()) {
    err << kUsage;
    return kRefused;
  }
  const std::string& command = args[0];
  // With a name this is the help command proper; help alone, or help followed by --help or -h,
  // falls through to the general usage.
  if (command == "help" && args.size() > 1 && args[1] != "--help" && args[1] != "-h")
    return Help(args, analyses, out, err, search);
  if (command == "--help" || command == "-h" || command == "help") {
    out << kUsage;
    return kDone;
  }
  if (command == "--version" || command == "-V") {
    out << "kestravo " KESTRAVO_VERSION "\n";
    return kDone;
  }
  // Stands before the handling of --help below, so that chart epicurve --help reaches the epidemic
  // curve's own usage and not that of chart.
  if (command == "epicurve" || (command == "chart" && args.size() > 1 && args[1] == "epicurve")) {
    const Settings saved = CurrentSettings();
    // Drops the words that named the command: chart epicurve cases.csv loses two, epicurve
    // cases.csv one, and both hand on cases.csv. The callback lets the command set level and
    // language once it has read them from its own arguments.
    const int code = RunEpidemicCurve({args.begin() + (command == "chart" ? 2 : 1), args.end()}, out, err,
                                      [&](const std::string& language, const std::string& level) {
                                        RunOptions options;
                                        options.language = language;
                                        options.confidence = level;
                                        return Prepare(options, err, search);
                                      });
    CurrentSettings() = saved;
    return code;
  }
  // Each command's own usage.
  const bool asks_help = std::find(args.begin() + 1, args.end(), "--help") != args.end() ||
                         std::find(args.begin() + 1, args.end(), "-h") != args.end();
  // Other commands get their arguments whole, --help included, and deal with it themselves.
  if (asks_help && (command == "run" || command == "chart" || command == "list" || command == "schema")) {
    out << (command == "run"      ? kRunUsage
            : command == "chart"  ? kChartUsage
            : command == "schema" ? kSchemaUsage
                                  : kListUsage);
    return kDone;
  }
  if (command == "list") {
    if (args.size() > 2 || (args.size() == 2 && args[1] != "--json")) {
      err << "kestravo: list takes no arguments but --json\n";
      return kRefused;
    }
    // The menus' names are texts of the language file; without one the
    // list goes without its headings.
    std::ostringstream ignored;
    // The result is not looked at, and the message goes to a stream nobody reads: a missing
    // language file must not make the list fail.
    LoadLanguage("eng", search, ignored);
    if (args.size() == 2)
      WriteAnalysisListJson(analyses.All(), AnalysisMenus(), out);
    else
      WriteAnalysisList(analyses.All(), AnalysisMenus(), out);
    return kDone;
  }
  if (command == "schema") {
    // A leading dash is caught here so that an option in place of the name is not reported as an
    // unknown analysis.
    if (args.size() != 2 || args[1].starts_with("-")) {
      err << "kestravo: schema takes the name of an analysis (kestravo list shows them)\n";
      return kRefused;
    }
    // The attack-rate table's command has its own.
    if (args[1] == "outbreak") {
      out << OutbreakSchema();
      return kDone;
    }
    const AnalysisDescriptor* analysis = analyses.Find(args[1]);
    if (!analysis) {
      err << "kestravo: no analysis is called \"" << args[1] << "\" (kestravo list shows them)\n";
      return kRefused;
    }
    out << RunSchema(*analysis);
    return kDone;
  }
  if (command == "tabulate") return Tabulate(args, out, err);
  if (command == "outbreak") return OutbreakTable(args, out, err, search, analyses.All());
  // Has to be tested before the general options are parsed, since a run over a line list also
  // begins with run but takes its own path.
  if (IsLineListRun(args)) return RunFromLineList(args, out, err, search, analyses.All());
  if (command != "run" && command != "chart") {
    err << "kestravo: unknown command \"" << command << "\"\n" << kUsage;
    return kRefused;
  }
  RunOptions options;
  // The analysis is looked up first because its choices, check boxes and questions are options
  // too, and differ from one analysis to the next.
  if (!ParseOptions(args, NamedAnalysis(args, analyses), options, err, kUsage)) return kRefused;
  if (command == "run" && !options.out_file.empty()) {
    err << "kestravo: --out belongs to chart\n";
    return kRefused;
  }
  if (command == "run" && (!options.style.empty() || !options.size.empty())) {
    err << "kestravo: --style and --size belong to chart\n";
    return kRefused;
  }
  if (command == "chart" &&
      (!options.input.empty() || options.csv || !options.jobs.empty() || !options.first_line.empty())) {
    err << "kestravo: --input, --csv, --jobs and --first-line belong to run\n";
    return kRefused;
  }
  // A run changes the settings in force only for its own length.
  const Settings saved = CurrentSettings();
  // Its code is kept in a variable so that the settings are put back on refusals and failures too.
  // The language texts that were loaded stay in force.
  int code = RunAnalysis(command, analyses, options, out, err, search);
  CurrentSettings() = saved;
  return code;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const SearchPath& search) {
  // The program's runner knows the desk calculator beside the analyses.
  if (args.size() > 1 && args[0] == "run" && args[1] == "calc")
    return RunCalculator({args.begin() + 2, args.end()}, out, err);
  const int code = Run(args, out, err, search, CommandAnalyses(nullptr));
  // Added only to the plain list. With --json there are two arguments, and text after the closing
  // bracket would spoil the array.
  if (code == kDone && args.size() == 1 && args[0] == "list") out << kCalculatorListing;
  return code;
}

// The caller's analyses are passed by address, so they have to live until the call returns.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const SearchPath& search, const std::vector<AnalysisDescriptor>& analyses) {
  return Run(args, out, err, search, CommandAnalyses(&analyses));
}

int RunCommandLine(int argc, char** argv) {
  // A file-size limit makes a write fail (and the run exit 1) instead of
  // killing the program half-way through its output.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  // Written as it comes, so that a batch streams; what reaches the
  // terminal is made safe on the way.
  TerminalSafeOutput out_buffer(STDOUT_FILENO), err_buffer(STDERR_FILENO, 64 * 1024);
  std::ostream out(&out_buffer), err(&err_buffer);
  const int code = RunCommandLine(args, out, err, SearchPath::FromEnvironment(ProgramDirectory()));
  err.flush();
  // With --json a refusal is a JSON object too, so a script reads one kind
  // of output; the message also goes to standard error.
  if (code != kDone && !out_buffer.Wrote() && std::find(args.begin(), args.end(), "--json") != args.end()) {
    JsonWriter json;
    json.BeginObject().Key("error").String(err_buffer.Kept()).Key("exit_code").Integer(code).EndObject();
    out << json.Text() << "\n";
  }
  // Text still held in the buffer has not met the descriptor yet, so the test for a failed write
  // is worth something only after this flush.
  out.flush();
  // Exit 0 says the report was written: a full disk, a closed output or a
  // file-size limit is a failure.
  if (out_buffer.Failed() || !out) {
    std::fprintf(stderr, "kestravo: the output could not be written: %s\n",
                 std::strerror(out_buffer.Error() ? out_buffer.Error() : errno));
    return kFailed;
  }
  return code;
}
