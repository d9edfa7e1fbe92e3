#include "cli/batch_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <istream>
#include <ostream>

#include "cli/console_interaction.h"
#include "cli/json_report.h"
#include "cli/run_inputs.h"
#include "ui/compute_report.h"
#include "ui/settings.h"
#include "ui/text_report.h"

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The JSON object on one line: the pretty form without its line breaks and
// indentation (strings hold no raw line break).
std::string OneLine(const std::string& json) {
  std::string line;
  line.reserve(json.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (json[i] != '\n') {
      line += json[i];
      continue;
    }
    while (i + 1 < json.size() && json[i + 1] == ' ') ++i;
  }
  return line + "\n";
}

// A number at full precision; one that is not finite is an empty cell.
std::string CsvNumber(long double value) {
  if (!std::isfinite(value)) return {};
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.21Lg", value);
  return buf;
}

// The single fields a line's cells give, in order: those typed as values
// (a field with an option is given once for all lines, as --option VALUE).
std::vector<const FieldSpec*> TypedFields(const FormSpec& form) {
  std::vector<const FieldSpec*> typed;
  for (const FieldSpec& f : form.fields)
    if (f.option.empty()) typed.push_back(&f);
  return typed;
}

// The first input's name: a line starting with it is the header.
std::string FirstInputName(const AnalysisDescriptor& analysis) {
  if (const auto typed = TypedFields(analysis.form); !typed.empty()) return typed.front()->name;
  if (!analysis.form.row_fields.empty()) return analysis.form.row_fields.front().name;
  return {};
}

// How many cells a row of `rest` row cells takes: the row fields, or for a
// square table k of k x k (0 when `rest` is no square).
std::size_t RowWidth(const FormSpec& form, std::size_t rest) {
  if (!form.square) return form.row_fields.size();
  for (std::size_t k = 1; k * k <= rest; ++k)
    if (k * k == rest) return k;
  return 0;
}

// The cells of a line as the runner's words: the single fields, then one
// comma-joined word per row.
bool WordsOf(const AnalysisDescriptor& analysis, const std::vector<std::string>& cells,
             std::vector<std::string>& words, std::string& error) {
  const FormSpec& form = analysis.form;
  const std::size_t singles = TypedFields(form).size();
  if (form.max_rows == 0 || form.row_fields.empty() || cells.size() <= singles) {
    words = cells;
    return true;
  }
  const std::size_t rest = cells.size() - singles;
  const std::size_t width = RowWidth(form, rest);
  if (width == 0 || rest % width != 0) {
    error = analysis.name + ": after the " + std::to_string(singles) + " single values each row takes " +
            (form.square ? std::string("as many") : std::to_string(width)) + " cells (" + RowShape(analysis) +
            "), not " + std::to_string(rest) + " in all\n";
    return false;
  }
  words.assign(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(singles));
  for (std::size_t at = singles; at < cells.size(); at += width) {
    std::string row;
    for (std::size_t j = 0; j < width; ++j) row += (j ? "," : "") + cells[at + j];
    words.push_back(row);
  }
  return true;
}

// The CSV rows, kept until the end: the header names every number any line
// recorded (a table may record a preventive fraction where another records
// an attributable one), in the order first recorded.
class CsvOutput {
 public:
  explicit CsvOutput(const AnalysisDescriptor& analysis) : analysis_(analysis) {}

  void Add(const std::vector<std::string>& cells, const TextReport& report) {
    std::map<std::string, long double, std::less<>> numbers;
    for (const auto& [name, value] : report.Numbers()) {
      if (!numbers.count(name)) {
        bool known = false;
        for (const auto& n : names_) known |= n == name;
        if (!known) names_.push_back(name);
      }
      numbers[name] = value;  // the last one recorded, as TextReport::Find gives it
    }
    widest_ = std::max(widest_, cells.size());
    lines_.push_back({cells, std::move(numbers)});
  }

  void Write(std::ostream& out) const {
    if (lines_.empty()) return;
    const FormSpec& form = analysis_.form;
    const auto typed = TypedFields(form);
    std::string header;
    for (std::size_t i = 0; i < widest_; ++i) {
      if (i < typed.size()) {
        header += typed[i]->name;
      } else {
        const std::size_t k = i - typed.size();
        const std::size_t width = std::max<std::size_t>(1, RowWidth(form, widest_ - typed.size()));
        header += form.row_fields[k % width % form.row_fields.size()].name + std::to_string(k / width + 1);
      }
      header += ",";
    }
    for (std::size_t i = 0; i < names_.size(); ++i) header += names_[i] + (i + 1 < names_.size() ? "," : "");
    out << header << "\n";
    for (const auto& line : lines_) {
      std::string text;
      for (std::size_t i = 0; i < widest_; ++i) text += (i < line.cells.size() ? line.cells[i] : "") + ",";
      for (std::size_t i = 0; i < names_.size(); ++i) {
        auto it = line.numbers.find(names_[i]);
        if (it != line.numbers.end()) text += CsvNumber(it->second);
        if (i + 1 < names_.size()) text += ",";
      }
      out << text << "\n";
    }
  }

 private:
  struct Line {
    std::vector<std::string> cells;
    std::map<std::string, long double, std::less<>> numbers;
  };
  const AnalysisDescriptor& analysis_;
  std::vector<std::string> names_;
  std::vector<Line> lines_;
  std::size_t widest_ = 0;
};

}  // namespace

std::vector<std::string> CsvCells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.push_back(Trimmed(cell));
      cell.clear();
    } else {
      cell += c;
    }
  }
  cells.push_back(Trimmed(cell));
  return cells;
}

int RunBatch(const BatchRun& run, std::istream& in, std::ostream& out, std::ostream& err) {
  const AnalysisDescriptor& analysis = *run.analysis;
  const std::string header = FirstInputName(analysis);
  CsvOutput csv(analysis);
  int refused = 0;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (Trimmed(line).empty()) continue;
    const std::vector<std::string> cells = CsvCells(line);
    if (number == 1 && !header.empty() && cells.front() == header) continue;

    const std::string where = "kestravo: line " + std::to_string(number) + ": ";
    std::vector<std::string> words;
    RunInputs inputs;
    std::string error;
    if (!WordsOf(analysis, cells, words, error) || !ReadRunInputs(analysis, words, run.options, inputs, error)) {
      WriteErrorLines(error, where, err);
      ++refused;
      continue;
    }
    TextReport report;
    GraphText graph;
    ConsoleInteraction ui(err, inputs.answers, where);
    if (ComputeReport(analysis, inputs.values, report, ui, graph) != ComputeOutcome::Reported) {
      ++refused;
      continue;
    }
    switch (run.format) {
      case BatchFormat::Text: out << report.Text(); break;
      case BatchFormat::Json:
        out << OneLine(ReportJson(analysis, inputs, run.language, CurrentSettings().ConfidenceText, report, graph));
        break;
      case BatchFormat::Csv: csv.Add(cells, report); break;
    }
  }
  csv.Write(out);
  return refused;
}
