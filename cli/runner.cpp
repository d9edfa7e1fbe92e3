#include "cli/runner.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>

#include "cli/chart_export.h"
#include "cli/console_interaction.h"
#include "cli/json_report.h"
#include "cli/known_analyses.h"
#include "numeric/conf_level.h"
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

const char kUsage[] =
    "usage: kestravo list\n"
    "       kestravo run NAME VALUES... [--lang eng|fra|spa] [--conf 90|95|99|99.9|99.99] [--json]\n"
    "       kestravo chart NAME VALUES... --out FILE.png|FILE.svg [--lang ...] [--conf ...]\n"
    "English and 95% unless asked otherwise. With no argument kestravo starts the\n"
    "full-screen calculator.\n";

struct Options {
  std::vector<std::string> positional;
  std::string language = "eng";
  std::string confidence;  // empty: the level in force
  std::string out_file;
  bool json = false;
};

// Splits the arguments after the command word; false (with a message) on an
// unknown option or an option without its value.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::ostream& err) {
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
    } else if (arg == "--lang") {
      if (!value(options.language)) return false;
    } else if (arg == "--conf") {
      if (!value(options.confidence)) return false;
    } else if (arg == "--out") {
      if (!value(options.out_file)) return false;
    } else if (arg.size() > 2 && arg.starts_with("--")) {
      err << "kestravo: unknown option " << arg << "\n" << kUsage;
      return false;
    } else {
      options.positional.push_back(arg);
    }
  }
  return true;
}

std::string RangeText(const AnalysisInput& input) {
  std::string kind = input.integer ? "a whole number" : "a number";
  return kind + " from " + RealToStr(input.min, 0, input.integer ? 0 : 4) + " to " +
         RealToStr(input.max, 0, input.integer ? 0 : 4);
}

std::string InputsText(const Analysis& analysis) {
  std::string text;
  for (const auto& input : analysis.inputs) text += (text.empty() ? "" : " ") + input.name;
  return text;
}

// Reads one value of `input` from the whole of `text`.
std::optional<long double> ParseValue(const AnalysisInput& input, const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (input.integer) {
    long long v = 0;
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last) return std::nullopt;
    if (v < input.min || v > input.max) return std::nullopt;
    return static_cast<long double>(v);
  }
  double v = 0;
  auto [end, ec] = std::from_chars(first, last, v);
  if (ec != std::errc() || end != last || !std::isfinite(v) || v < input.min || v > input.max) return std::nullopt;
  return static_cast<long double>(v);
}

bool ParseValues(const Analysis& analysis, const std::vector<std::string>& texts, std::vector<long double>& values,
                 std::ostream& err) {
  if (texts.size() != analysis.inputs.size()) {
    err << "kestravo: " << analysis.name << " takes " << analysis.inputs.size() << " values ("
        << InputsText(analysis) << "), not " << texts.size() << ":\n";
    for (const auto& input : analysis.inputs)
      err << "  " << input.name << "  " << input.description << ", " << RangeText(input) << "\n";
    return false;
  }
  bool ok = true;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const AnalysisInput& input = analysis.inputs[i];
    auto value = ParseValue(input, texts[i]);
    if (!value) {
      err << "kestravo: " << analysis.name << ": " << input.name << " (" << input.description << ") must be "
          << RangeText(input) << ", not \"" << texts[i] << "\"\n";
      ok = false;
    } else {
      values.push_back(*value);
    }
  }
  return ok;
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

void List(std::ostream& out) {
  for (const Analysis& analysis : KnownAnalyses().All()) {
    out << analysis.name << "  " << analysis.summary << (analysis.chart ? "" : " (no chart)") << "\n";
    for (const auto& input : analysis.inputs)
      out << "    " << input.name << "  " << input.description << ", " << RangeText(input) << "\n";
  }
}

int RunAnalysis(const std::string& command, const Options& options, std::ostream& out, std::ostream& err,
                const SearchPath& search) {
  if (options.positional.empty()) {
    err << "kestravo: " << command << " needs the name of an analysis (kestravo list shows them)\n";
    return kRefused;
  }
  const std::string& name = options.positional[0];
  const Analysis* analysis = KnownAnalyses().Find(name);
  if (!analysis) {
    err << "kestravo: no analysis is called \"" << name << "\" (kestravo list shows them)\n";
    return kRefused;
  }
  std::vector<long double> values;
  if (!ParseValues(*analysis, {options.positional.begin() + 1, options.positional.end()}, values, err))
    return kRefused;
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
  if (!SetConfidence(options.confidence, err)) return kRefused;
  bool known_language = false;
  for (const auto& language : kLanguages) known_language |= options.language == language.name;
  if (!LoadLanguage(options.language, search, err)) return known_language ? kFailed : kRefused;

  TextReport report;
  GraphText graph;
  ConsoleInteraction ui(err);
  if (analysis->compute(values, report, ui, graph) != ComputeOutcome::Reported) return kRefused;

  if (command == "chart") {
    std::string error;
    if (!WriteAnalysisChart(*analysis, graph, options.out_file, &error)) {
      err << "kestravo: " << error << "\n";
      return kFailed;
    }
    return kDone;
  }
  if (options.json)
    out << ReportJson(*analysis, values, options.language, CurrentSettings().ConfidenceText, report, graph);
  else
    out << report.Text();
  return kDone;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const SearchPath& search) {
  if (args.empty()) {
    err << kUsage;
    return kRefused;
  }
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    out << kUsage;
    return kDone;
  }
  if (command == "list") {
    if (args.size() > 1) {
      err << "kestravo: list takes no arguments\n";
      return kRefused;
    }
    List(out);
    return kDone;
  }
  if (command != "run" && command != "chart") {
    err << "kestravo: unknown command \"" << command << "\"\n" << kUsage;
    return kRefused;
  }
  Options options;
  if (!ParseOptions(args, options, err)) return kRefused;
  if (command == "run" && !options.out_file.empty()) {
    err << "kestravo: --out belongs to chart\n";
    return kRefused;
  }
  // A run changes the settings in force only for its own length.
  const Settings saved = CurrentSettings();
  int code = RunAnalysis(command, options, out, err, search);
  CurrentSettings() = saved;
  return code;
}

int RunCommandLine(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunCommandLine(args, std::cout, std::cerr, SearchPath::FromEnvironment(ProgramDirectory()));
}
