/*
 * Turns a form's values back into command-line text. Positional fields and table rows go into
 * `line`, options into `options`, and the two are joined at the end, so options follow the
 * positional words whatever the form's order. Values are walked in step with the form's specs,
 * stopping at the shorter list. Passing the values through ChosenValues first makes a number the
 * computation picked appear as an ordinary option.
 */
#include "ui/run_command.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The fewest decimals that read back to `value` exactly (a field of the
// window holds at most the decimals of its mask).
std::string ValueText(const FieldSpec& field, long double value) {
  char buf[64];
  if (field.integer) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
    return buf;
  }
  // 2.75 prints as "3", then "2.8", then "2.75", which reads back equal and ends the loop; after
  // 20 decimals the last text stands.
  for (int decimals = 0; decimals < 21; ++decimals) {
    std::snprintf(buf, sizeof buf, "%.*Lf", decimals, value);
    if (std::strtold(buf, nullptr) == value) break;
  }
  return buf;
}

}  // namespace

std::string ReproducingCommand(const AnalysisDescriptor& analysis, const AnalysisValues& values,
                               const QuestionAnswers& answers, std::string_view language,
                               std::string_view confidence) {
  const FormSpec& form = analysis.form;
  std::string line = "kestravo run " + analysis.name;
  std::string options;
  for (std::size_t i = 0; i < form.fields.size() && i < values.fields.size(); ++i) {
    const FieldSpec& field = form.fields[i];
    if (field.option.empty())
      line += " " + ValueText(field, values.fields[i]);
    else if (values.fields[i] != field.initial)
      options += " --" + field.option + " " + ValueText(field, values.fields[i]);
  }
  for (const auto& row : values.rows) {
    std::string word;
    for (std::size_t j = 0; j < row.size() && j < form.row_fields.size(); ++j)
      word += (j ? "," : "") + ValueText(form.row_fields[j], row[j]);
    line += " " + word;
  }
  std::string conf(confidence);
  if (conf.ends_with("%")) conf.pop_back();
  for (std::size_t i = 0; i < form.choices.size() && i < values.choices.size(); ++i) {
    const ChoiceSpec& choice = form.choices[i];
    // A negative index becomes a huge unsigned number, so the one range test below skips it too.
    const auto k = static_cast<std::size_t>(values.choices[i]);
    if (k >= choice.values.size()) continue;
    // A confidence-level choice is what the runner's --conf sets.
    if (choice.confidence_level)
      conf = choice.values[k];
    else if (values.choices[i] != choice.default_index)
      options += " --" + choice.option + " " + choice.values[k];
  }
  for (std::size_t i = 0; i < form.checks.size() && i < values.checks.size(); ++i)
    if (values.checks[i]) options += " --" + form.checks[i].option;
  // Walking the questions, not the answers, keeps the descriptor's order and passes over answers
  // to questions it does not have.
  for (const QuestionSpec& q : analysis.questions) {
    auto it = answers.find(q.option);
    if (it != answers.end() && it->second != q.default_yes) options += " --" + q.option + (it->second ? " yes" : " no");
  }
  if (language != "eng") options += " --lang " + std::string(language);
  return line + options + " --conf " + conf;
}

AnalysisValues ChosenValues(const AnalysisDescriptor& analysis, AnalysisValues values, const TextReport& report) {
  const auto& fields = analysis.form.fields;
  // Positional fields stay as entered, and an option with no recorded number keeps its value.
  for (std::size_t i = 0; i < fields.size() && i < values.fields.size(); ++i)
    if (!fields[i].option.empty())
      if (const long double* chosen = report.Find(fields[i].name)) values.fields[i] = *chosen;
  return values;
}

std::string LanguageOfResource(std::string_view resource_file) {
  // Only the ending is compared, so a directory in front does not matter; case does.
  if (resource_file.ends_with("KESTFRA.RES")) return "fra";
  if (resource_file.ends_with("KESTSPA.RES")) return "spa";
  return "eng";
}
