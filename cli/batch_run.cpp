#include "cli/batch_run.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <unordered_map>

#include "analyses/run_inputs.h"
#include "cli/console_interaction.h"
#include "cli/json_report.h"
#include "cli/json_writer.h"
#include "cli/line_pipeline.h"
#include "cli/recorded_numbers.h"
#include "cli/terminal_safe_output.h"
#include "cli/terminal_safe_text.h"
#include "ui/compute_report.h"
#include "ui/text_report.h"

namespace {

constexpr int kRefusedCode = 2;

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// The first input's name: a line starting with it is the header.
std::string FirstInputName(const AnalysisDescriptor& analysis) {
  for (const FieldSpec& f : analysis.form.fields)
    if (f.option.empty()) return f.name;
  if (!analysis.form.row_fields.empty()) return analysis.form.row_fields.front().name;
  return {};
}

std::size_t PositionalCount(const FormSpec& form) {
  return static_cast<std::size_t>(
      std::count_if(form.fields.begin(), form.fields.end(), [](const FieldSpec& f) { return f.option.empty(); }));
}

bool HasRows(const FormSpec& form) { return form.max_rows > 0 && !form.row_fields.empty(); }

// How many cells a row of `rest` row cells takes: the row fields, or for a
// square table k of k x k (0 when `rest` is no square).
std::size_t RowWidth(const FormSpec& form, std::size_t rest) {
  if (!form.square) return form.row_fields.size();
  for (std::size_t k = 1; k * k <= rest; ++k)
    if (k * k == rest) return k;
  return 0;
}

// The cells of a line as the runner's words: the single values, then one
// comma-joined word per row.
bool WordsOf(const AnalysisDescriptor& analysis, const std::vector<std::string>& cells,
             std::vector<std::string>& words, std::string& error) {
  const FormSpec& form = analysis.form;
  const std::size_t singles = PositionalCount(form);
  if (!HasRows(form) || cells.size() <= singles) {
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

// A CSV field: quoted when it holds a separator, a quote, a line end or
// spaces at its ends.
void AppendCsvField(std::string& out, std::string_view text) {
  const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// The columns of --csv, fixed before the first line so that the header can
// be written first: the line, the inputs laid out for the most rows, every
// number the analysis can record, the error.
class CsvLayout {
 public:
  explicit CsvLayout(const AnalysisDescriptor& analysis) : form_(analysis.form) {
    // The single values, then those of options a line may also give as
    // values (the screening test's prevalence).
    for (const FieldSpec& f : form_.fields)
      if (f.option.empty()) single_names_.push_back(f.name);
    for (const FieldSpec& f : form_.fields)
      if (f.also_positional && !HasRows(form_)) single_names_.push_back(f.name);
    singles_ = single_names_.size();
    numbers_ = RecordedNumbers(analysis);
    for (std::size_t i = 0; i < numbers_.size(); ++i) column_.emplace(numbers_[i], i);
    row_width_ = HasRows(form_) ? form_.row_fields.size() : 0;
    rows_ = HasRows(form_) ? static_cast<std::size_t>(form_.max_rows) : 0;
  }

  std::string Header() const {
    std::string header = "line";
    for (const std::string& name : single_names_) header += "," + name;
    for (std::size_t r = 0; r < rows_; ++r)
      for (std::size_t j = 0; j < row_width_; ++j) header += "," + form_.row_fields[j].name + std::to_string(r + 1);
    for (const std::string& name : numbers_) header += "," + name;
    return header + ",error\n";
  }

  // The row of input line `number`: its cells, the numbers `report`
  // recorded (none when refused) and the error.
  std::string Row(long long number, const std::vector<std::string>& cells, const TextReport* report,
                  std::string_view error) const {
    std::vector<const std::string*> inputs(singles_ + rows_ * row_width_, nullptr);
    const std::size_t rest = cells.size() > singles_ ? cells.size() - singles_ : 0;
    const std::size_t width = row_width_ ? RowWidth(form_, rest) : 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      std::size_t at = i;
      if (i >= singles_ && width > 0 && rest % width == 0) at = singles_ + (i - singles_) / width * row_width_ + (i - singles_) % width;
      if (at < inputs.size()) inputs[at] = &cells[i];
    }
    std::vector<std::optional<long double>> values(numbers_.size());
    if (report)
      for (const auto& [name, value] : report->Numbers())
        if (auto it = column_.find(name); it != column_.end()) values[it->second] = value;
    std::string row = std::to_string(number);
    for (const std::string* cell : inputs) {
      row += ',';
      if (cell) AppendCsvField(row, *cell);
    }
    for (const auto& value : values) {
      row += ',';
      // A number that is not finite is an empty cell, as one not recorded.
      if (value && std::isfinite(static_cast<double>(*value))) row += JsonWriter::NumberText(*value);
    }
    row += ',';
    AppendCsvField(row, error);
    return row + '\n';
  }

 private:
  const FormSpec& form_;
  std::vector<std::string> single_names_;
  std::size_t singles_ = 0;
  std::size_t row_width_ = 0, rows_ = 0;
  std::vector<std::string> numbers_;
  std::unordered_map<std::string, std::size_t> column_;
};

// The message of a refusal on one line, from what was written to the error
// stream after `where`.
std::string OneLineMessage(const std::string& err, const std::string& where) {
  std::string message;
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(where)) line.erase(0, where.size());
    line = Trimmed(line);
    if (!line.empty()) message += (message.empty() ? "" : " ") + line;
  }
  return message;
}

class LineRunner {
 public:
  LineRunner(const BatchRun& run, long long first)
      : run_(run), first_(first), header_name_(FirstInputName(*run.analysis)), csv_(*run.analysis) {}

  const CsvLayout& Csv() const { return csv_; }

  LineOutput Run(const BatchInput::Line& line) const {
    LineOutput result;
    const AnalysisDescriptor& analysis = *run_.analysis;
    const std::string where = "kestravo: line " + std::to_string(line.number) + ": ";
    std::vector<std::string> cells;
    if (line.problem.empty()) {
      if (Trimmed(line.text).empty()) return result;
      cells = CsvCells(line.text);
      if (line.number == first_ && !header_name_.empty() && cells.front() == header_name_) return result;
    }
    std::ostringstream err;
    std::vector<std::string> words;
    RunInputs inputs;
    std::string error = line.problem.empty() ? "" : line.problem + "\n";
    TextReport report;
    GraphText graph;
    bool computed = false;
    if (error.empty() && WordsOf(analysis, cells, words, error) &&
        ReadRunInputs(analysis, words, run_.options, inputs, error)) {
      ConsoleInteraction ui(err, inputs.answers, where);
      computed = ComputeReport(analysis, inputs.values, report, ui, graph) == ComputeOutcome::Reported;
    } else {
      WriteErrorLines(error, where, err);
    }
    result.err = err.str();
    result.refused = !computed;
    const std::string message = computed ? std::string() : OneLineMessage(result.err, where);
    switch (run_.format) {
      case BatchFormat::Text:
        if (computed) result.out = report.Text();
        break;
      case BatchFormat::Json: {
        JsonWriter json;
        if (computed) {
          WriteReportJson(json, {run_.analysis, run_.language, run_.confidence}, inputs, report, graph, line.number);
        } else {
          json.BeginObject().Key("line").Integer(line.number).Key("error").String(message);
          json.Key("exit_code").Integer(kRefusedCode).EndObject();
        }
        result.out = json.TakeLine();
        break;
      }
      case BatchFormat::Csv:
        result.out = csv_.Row(line.number, cells, computed ? &report : nullptr, message);
        break;
    }
    return result;
  }

 private:
  const BatchRun& run_;
  long long first_;
  std::string header_name_;
  CsvLayout csv_;
};

}  // namespace

std::vector<std::string> CsvCells(const std::string& line) {
  // RFC 4180 with spaces around cells allowed: a quoted cell runs to its
  // closing quote, "" inside it being one quote. A cell with more after
  // its closing quote is kept as it stands, quotes and all, so that "1"0
  // is refused as a number rather than read as 10.
  std::vector<std::string> cells;
  std::string cell;
  std::size_t start = 0;
  bool quoted = false, was_quoted = false, malformed = false;
  auto end_cell = [&](std::size_t at) {
    cells.push_back(Trimmed(malformed ? std::string_view(line).substr(start, at - start) : std::string_view(cell)));
    cell.clear();
    start = at + 1;
    was_quoted = malformed = false;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        cell += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        cell += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == ',') {
      end_cell(i);
    } else if (c == '"' && !was_quoted && Trimmed(cell).empty()) {
      cell.clear();
      quoted = was_quoted = true;
    } else if (was_quoted) {
      malformed |= c != ' ' && c != '\t' && c != '\r';
    } else {
      cell += c;
    }
  }
  end_cell(line.size());
  return cells;
}

long long RunBatch(const BatchRun& run, BatchInput& in, std::ostream& out, std::ostream& err) {
  const LineRunner runner(run, in.First());
  if (run.format == BatchFormat::Csv) out << runner.Csv().Header();
  // The program's own output: each result is made safe for the terminal
  // on the thread that computed it, and only copied by the one that writes.
  auto* safe = dynamic_cast<TerminalSafeOutput*>(out.rdbuf());
  long long refused = 0;
  LinePipeline pipeline(
      run.jobs,
      [&](const BatchInput::Line& line) {
        LineOutput result = runner.Run(line);
        if (safe) result.out = TerminalSafeText(result.out);
        return result;
      },
      [&](const LineOutput& result) {
        err << result.err;
        if (!safe)
          out << result.out;
        else if (!safe->WriteSafe(result.out))
          out.setstate(std::ios::badbit);
        refused += result.refused;
        return static_cast<bool>(out);
      },
      [&] { out.flush(), err.flush(); });
  pipeline.Run(in);
  return refused;
}
