// The names of the numbers an analysis can record (its descriptor's
// `numbers`) are the columns of --csv and the members of its schema: a name
// a computation records that the list lacks would be lost from the CSV and
// break the schema. Every analysis computed over inputs drawn across its
// ranges must record only listed names.

#include "cli/recorded_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

#include "analyses/analysis_list.h"
#include "analyses/run_inputs.h"
#include "tests/support/english_test.h"
#include "ui/compute_report.h"
#include "ui/quiet_interaction.h"
#include "ui/text_report.h"

namespace {

// A value of `field` as typed: mostly within `span` of the low end of its
// range (where exact methods stay quick), now and then the low end itself
// or the next whole number up.
std::string Draw(const FieldSpec& field, long double span, std::mt19937& gen) {
  const bool ranged = field.min != 0 || field.max != 0;
  const long double low = ranged ? field.min : -50, high = ranged ? field.max : 50;
  const auto pick = gen() % 16;
  const long double v = pick == 0   ? low
                        : pick == 1 ? std::min(high, low + 1)
                                    : low + (gen() % 1000) / 1000.0L * std::min(high - low, span);
  if (field.integer) return std::to_string(static_cast<long long>(v));
  return std::to_string(static_cast<double>(v));
}

}  // namespace

TEST(RecordedNumbers, RowMarksStandForEachRow) {
  AnalysisDescriptor d;
  d.form.max_rows = 3;
  d.numbers = {"chi_square", "stratum_#_ratio", "ridit_@", "residual_#_#", "chi_square"};
  const std::vector<std::string> expected = {
      "chi_square",   "stratum_1_ratio", "stratum_2_ratio", "stratum_3_ratio", "ridit_A",      "ridit_B",
      "ridit_C",      "residual_1_1",    "residual_1_2",    "residual_1_3",    "residual_2_1", "residual_2_2",
      "residual_2_3", "residual_3_1",    "residual_3_2",    "residual_3_3"};
  EXPECT_EQ(RecordedNumbers(d), expected);
}

class RecordedNumbersOfTheList : public EnglishTest {};

TEST_F(RecordedNumbersOfTheList, EveryNumberAComputationRecordsIsListed) {
  std::mt19937 gen(2027);
  for (const AnalysisDescriptor& analysis : AllAnalyses()) {
    const std::vector<std::string> list = RecordedNumbers(analysis);
    const std::set<std::string> names(list.begin(), list.end());
    std::set<std::string> missing;
    const FormSpec& form = analysis.form;
    int computed = 0;
    for (int trial = 0; trial < 96; ++trial) {
      std::vector<std::string> words;
      for (const FieldSpec& f : form.fields)
        if (f.option.empty()) words.push_back(Draw(f, 60, gen));
      if (form.max_rows > 0 && !form.row_fields.empty()) {
        const int rows = form.min_rows + static_cast<int>(gen() % static_cast<unsigned>(form.max_rows - form.min_rows + 1));
        std::size_t width = form.row_fields.size();
        if (form.square) width = static_cast<std::size_t>(rows);
        if (form.max_columns > 0)
          width = static_cast<std::size_t>(form.min_columns) + gen() % static_cast<unsigned>(form.max_columns - form.min_columns + 1);
        // Small or larger counts, the row's values as drawn, rising (a
        // numerator under its denominator), falling (the common part of
        // two counts last) or each row the first one turned (rows of one
        // total: raters per subject). An r x c table's exact test walks
        // every table of its margins: small counts keep it quick.
        static constexpr long double kSpans[] = {15, 200, 60};
        const long double span = form.max_columns > 0 ? 4 : kSpans[trial % 3];
        const int order = trial / 3 % 4;
        std::vector<long double> first;
        for (int r = 0; r < rows; ++r) {
          std::vector<long double> cells;
          for (std::size_t j = 0; j < width; ++j) cells.push_back(std::stold(Draw(form.row_fields[j], span, gen)));
          if (order == 1) std::sort(cells.begin(), cells.end());
          if (order == 2) std::sort(cells.rbegin(), cells.rend());
          if (order == 3 && r == 0) first = cells;
          if (order == 3 && r > 0) {
            cells = first;
            std::rotate(cells.begin(), cells.begin() + r % static_cast<int>(width), cells.end());
          }
          std::string row;
          for (std::size_t j = 0; j < width; ++j)
            row += (j ? "," : "") + (form.row_fields[j].integer ? std::to_string(static_cast<long long>(cells[j]))
                                                                : std::to_string(static_cast<double>(cells[j])));
          words.push_back(row);
        }
      }
      std::vector<std::pair<std::string, std::string>> options;
      for (const ChoiceSpec& c : form.choices)
        if (gen() % 2) options.emplace_back(c.option, c.values[gen() % c.values.size()]);
      for (const CheckSpec& c : form.checks)
        if (gen() % 2) options.emplace_back(c.option, "");
      for (const QuestionSpec& q : analysis.questions) options.emplace_back(q.option, gen() % 2 ? "yes" : "no");
      RunInputs inputs;
      std::string error;
      if (!ReadRunInputs(analysis, words, options, inputs, error)) continue;
      TextReport report;
      QuietInteraction ui;
      GraphText graph;
      if (ComputeReport(analysis, inputs.values, report, ui, graph) != ComputeOutcome::Reported) continue;
      ++computed;
      for (const auto& [name, value] : report.Numbers())
        if (!names.count(name)) missing.insert(name);
    }
    EXPECT_GT(computed, 0) << analysis.name;
    std::string text;
    for (const std::string& name : missing) text += " " + name;
    EXPECT_TRUE(missing.empty()) << analysis.name << " records, unlisted:" << text
                                 << "\n(name them in its Recording(...) of cli/analysis_list.cpp)";
  }
}
