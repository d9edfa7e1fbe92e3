/*
 * Turns the words and options of one run into numbers, choice indexes, check states and answers,
 * as the analysis's form describes them. ReadRunInputs first settles how many words go to single
 * fields, to trailing option fields and to rows, and a wrong count ends the run there through
 * CountRefusal. It then reads the words by position and lays the options over them, gathering a
 * line for each refused value. Numbers go through ParseValue, and refusals word the range with
 * RangeText from the same field limits. WriteErrorLines prints the result and relies on detail
 * lines being indented.
 */
#include "analyses/run_inputs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>

#include "ui/conversions.h"
#include "ui/settings.h"

namespace {

// Limits that are both zero mean the field has no range, so any value that parses is accepted.
bool Ranged(const FieldSpec& field) { return field.min != 0 || field.max != 0; }

// Reads one value of `field` from the whole of `text`.
std::optional<long double> ParseValue(const FieldSpec& field, const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  long double v = 0;
  if (field.integer) {
    // Parsing must use up the whole text: "12x" and "5.0" stop early and are refused, as are an
    // empty text, a leading space or plus sign, and a number too big for long long.
    long long n = 0;
    auto [end, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || end != last) return std::nullopt;
    v = static_cast<long double>(n);
  } else {
    // In extended precision, as the window's fields read it: a double would
    // put "99999999.9" above a range ending at 99999999.9L.
    long double d = 0;
    auto [end, ec] = std::from_chars(first, last, d);
    // from_chars also reads "inf" and "nan". A NaN would slip through the range check below, since
    // both of its comparisons are false.
    if (ec != std::errc() || end != last || !std::isfinite(d)) return std::nullopt;
    v = d;
  }
  // Both ends of the range are allowed values.
  if (Ranged(field) && (v < field.min || v > field.max)) return std::nullopt;
  return v;
}

// Gives one part more than there are commas and keeps empty ones: "10,,5" gives "10", "" and "5",
// and an empty text gives one empty part. A missing value therefore still counts towards the row's
// width and is then refused by ParseValue.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (true) {
    std::size_t comma = text.find(',', from);
    parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) return parts;
    from = comma + 1;
  }
}

std::string Names(const std::vector<FieldSpec>& fields, const char* separator) {
  std::string text;
  for (const auto& f : fields) text += (text.empty() ? "" : separator) + f.name;
  return text;
}

std::string Refusal(const FieldSpec& field, const std::string& text) {
  return field.name + " (" + field.description + ") must be " + RangeText(field) + ", not \"" + text + "\"";
}

// Needs both a row limit and row fields; with either missing the form is treated as having single
// fields only.
bool HasRows(const FormSpec& form) { return form.max_rows > 0 && !form.row_fields.empty(); }

// The single fields typed as values, not as options.
std::vector<FieldSpec> PositionalFields(const FormSpec& form) {
  std::vector<FieldSpec> fields;
  for (const auto& f : form.fields)
    if (f.option.empty()) fields.push_back(f);
  return fields;
}

std::string Counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What the analysis takes, said plainly, and what it was given.
std::string CountRefusal(const AnalysisDescriptor& analysis, const std::vector<FieldSpec>& positional,
                         std::size_t given) {
  const FormSpec& form = analysis.form;
  const bool rows = HasRows(form);
  const std::size_t singles = positional.size();
  std::string takes;
  if (singles > 0 || !rows) takes = Counted(singles, "value", "values");
  if (singles > 0) takes += " (" + Names(positional, " ") + ")";
  if (rows)
    takes += (singles > 0 ? " then " : "") + RowCountText(form) + " rows (each " + RowShape(analysis) + ")";
  std::string error = analysis.name + " takes " + takes;
  // Without single fields the count is given in rows alone. The last branch is reached only when
  // given is above singles, so the subtraction can't wrap round.
  if (!rows)
    error += ", not " + std::to_string(given);
  else if (given <= singles)
    error += "; it was given " + (singles > 0 ? Counted(given, "value", "values") + " and no row" : "no row");
  else
    error += "; it was given " + Counted(given - singles, "row", "rows");
  error += ":\n";
  // The two leading spaces matter: WriteErrorLines leaves the prefix off lines that start with a
  // space.
  for (const auto& f : positional) error += "  " + f.name + "  " + f.description + ", " + RangeText(f) + "\n";
  for (const auto& f : form.row_fields)
    if (rows) error += "  " + f.name + "  " + f.description + ", " + RangeText(f) + " (in each row)\n";
  return error;
}

}  // namespace

void WriteErrorLines(const std::string& error, const std::string& prefix, std::ostream& err) {
  std::size_t from = 0;
  // A newline at the end adds no blank line, and an empty error writes nothing.
  while (from < error.size()) {
    std::size_t end = error.find('\n', from);
    if (end == std::string::npos) end = error.size();
    const std::string line = error.substr(from, end - from);
    err << (line.starts_with(" ") ? "" : prefix) << line << "\n";
    from = end + 1;
  }
}

std::string RangeText(const FieldSpec& field) {
  std::string kind = field.integer ? "a whole number" : "a number";
  if (!Ranged(field)) return field.integer ? "any whole number" : "any number";
  const int decimals = field.integer ? 0 : 4;
  return kind + " from " + RealToStr(field.min, 0, decimals) + " to " + RealToStr(field.max, 0, decimals);
}

std::string RowShape(const AnalysisDescriptor& analysis) {
  const FormSpec& form = analysis.form;
  std::string shape = Names(form.row_fields, ",");
  if (form.square) return "as many values as rows, of " + shape;
  if (form.max_columns > 0)
    shape += " (the first " + std::to_string(form.min_columns) + " to " + std::to_string(form.max_columns) +
             ", as many in every row)";
  return shape;
}

std::string RowCountText(const FormSpec& form) {
  if (form.min_rows == form.max_rows) return std::to_string(form.max_rows);
  return std::to_string(form.min_rows) + " to " + std::to_string(form.max_rows);
}

// Fields are searched first, then choices, checks and questions, and the first match decides. A
// field without an option name is skipped, so an empty name can't match a positional field.
OptionKind OptionKindOf(const AnalysisDescriptor& analysis, const std::string& option) {
  for (const auto& f : analysis.form.fields)
    if (!f.option.empty() && f.option == option) return OptionKind::Field;
  for (const auto& c : analysis.form.choices)
    if (c.option == option) return OptionKind::Choice;
  for (const auto& c : analysis.form.checks)
    if (c.option == option) return OptionKind::Check;
  for (const auto& q : analysis.questions)
    if (q.option == option) return OptionKind::Question;
  return OptionKind::None;
}

bool ReadRunInputs(const AnalysisDescriptor& analysis, const std::vector<std::string>& words,
                   const std::vector<std::pair<std::string, std::string>>& options, RunInputs& inputs,
                   std::string& error) {
  const FormSpec& form = analysis.form;
  std::vector<FieldSpec> positional = PositionalFields(form);
  const bool rows = HasRows(form);
  // Option fields typed as values after the others, as an older command
  // line gives them.
  std::vector<const FieldSpec*> trailing;
  // Takes only as many such fields as there are surplus words. With 4 positional fields and 5
  // words, the first marked field is taken (5 > 4) and the next is not (5 > 5 fails).
  if (!rows)
    for (const auto& f : form.fields)
      if (f.also_positional && words.size() > positional.size() + trailing.size()) trailing.push_back(&f);
  const std::size_t singles = positional.size();
  const std::size_t row_words = words.size() > singles ? words.size() - singles : 0;
  // Everything below indexes words without a bounds check and depends on this count being right. A
  // refusal here replaces error and leaves inputs untouched, while later refusals are appended to
  // error.
  const bool count_ok = rows ? words.size() >= singles && row_words >= static_cast<std::size_t>(form.min_rows) &&
                                   row_words <= static_cast<std::size_t>(form.max_rows)
                             : words.size() == singles + trailing.size();
  if (!count_ok) {
    error = CountRefusal(analysis, positional, words.size());
    return false;
  }

  inputs = RunInputs();
  bool ok = true;
  auto refuse = [&](const std::string& line) {
    error += analysis.name + ": " + line + "\n";
    ok = false;
  };
  std::size_t next_word = 0;
  for (const FieldSpec& field : form.fields) {
    // A refused value keeps its place (at the field's initial value), so
    // that an option naming a later field finds it.
    inputs.values.fields.push_back(field.initial);
    if (!field.option.empty()) continue;
    if (auto value = ParseValue(field, words[next_word]))
      inputs.values.fields.back() = *value;
    else
      refuse(Refusal(field, words[next_word]));
    ++next_word;
  }
  for (const FieldSpec* field : trailing) {
    // The pointer points into form.fields, so its distance from the start is also the index in
    // inputs.values.fields, which got one entry per form field above.
    const std::size_t i = static_cast<std::size_t>(field - form.fields.data());
    if (auto value = ParseValue(*field, words[next_word]))
      inputs.values.fields[i] = *value;
    else
      refuse(Refusal(*field, words[next_word]));
    ++next_word;
  }
  // The test of rows is needed because row_words also counts trailing values: without it, a fifth
  // word after 4 single fields would be read as a row.
  for (std::size_t r = 0; rows && r < row_words; ++r) {
    const std::string& word = words[singles + r];
    const std::string row = "row " + std::to_string(r + 1);
    std::vector<std::string> parts = SplitCommas(word);
    // A square table's rows hold as many values as there are rows; a table
    // whose columns are chosen takes them from its first row.
    std::size_t width = form.row_fields.size();
    if (form.square) {
      // Three rows need three values each, read against the first three row fields. The minimum
      // keeps the index into row_fields within bounds.
      width = std::min(row_words, form.row_fields.size());
    } else if (form.max_columns > 0) {
      const std::size_t first = SplitCommas(words[singles]).size();
      if (first >= static_cast<std::size_t>(form.min_columns) && first <= static_cast<std::size_t>(form.max_columns))
        width = first;
    }
    if (parts.size() != width) {
      refuse(row + " takes " + std::to_string(width) + " values (" + RowShape(analysis) + "), not " +
             std::to_string(parts.size()) + ": \"" + word + "\"");
      // A row of the wrong width is left out entirely, and a refused value is left out of its row,
      // so the rows are complete only when the function returns true.
      continue;
    }
    std::vector<long double> values;
    for (std::size_t j = 0; j < parts.size(); ++j) {
      auto value = ParseValue(form.row_fields[j], parts[j]);
      if (value)
        values.push_back(*value);
      else
        refuse(row + ": " + Refusal(form.row_fields[j], parts[j]));
    }
    inputs.values.rows.push_back(std::move(values));
  }

  // A confidence level starts from the user's current setting instead of the form's default.
  for (const auto& c : form.choices)
    inputs.values.choices.push_back(c.confidence_level ? CurrentSettings().AlphaIndex : c.default_index);
  for (const auto& c : form.checks) inputs.values.checks.push_back(c.default_on);
  // Options come after the words, so one naming a field already filled by a trailing word
  // overrides it, and the last of a repeated option wins. A name that matches nothing is passed
  // over without a refusal; OptionKindOf tells a caller beforehand.
  for (const auto& [option, value] : options) {
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
      const FieldSpec& field = form.fields[i];
      if (field.option.empty() || field.option != option) continue;
      auto parsed = ParseValue(field, value);
      if (parsed && i < inputs.values.fields.size())
        inputs.values.fields[i] = *parsed;
      else
        refuse("--" + Refusal(field, value));
    }
    for (std::size_t i = 0; i < form.choices.size(); ++i) {
      const ChoiceSpec& c = form.choices[i];
      if (c.option != option) continue;
      // The text must match exactly, and the position found is what gets stored: "90" among "80",
      // "90", "95" gives 1. Reaching the end means no match.
      std::size_t k = 0;
      while (k < c.values.size() && c.values[k] != value) ++k;
      if (k < c.values.size()) {
        inputs.values.choices[i] = static_cast<int>(k);
      } else {
        std::string allowed;
        // Three values read "80, 90 or 95"; testing for the first one first keeps a lone value
        // free of " or ".
        for (std::size_t j = 0; j < c.values.size(); ++j)
          allowed += (j == 0 ? "" : j + 1 == c.values.size() ? " or " : ", ") + c.values[j];
        refuse("--" + option + " takes " + allowed + ", not \"" + value + "\"");
      }
    }
    // The option's value is ignored, and its presence can only turn a box on.
    for (std::size_t i = 0; i < form.checks.size(); ++i)
      if (form.checks[i].option == option) inputs.values.checks[i] = true;
    // Only questions answered by an option get an entry, so a missing key means no answer was
    // given, which differs from "no".
    for (const auto& q : analysis.questions) {
      if (q.option != option) continue;
      if (value == "yes" || value == "no")
        inputs.answers[option] = value == "yes";
      else
        refuse("--" + option + " takes yes or no, not \"" + value + "\"");
    }
  }
  return ok;
}
